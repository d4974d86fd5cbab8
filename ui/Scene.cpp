#include "ui/Scene.h"

#include "app/Window.h"
#include "platform/Log.h"
#include "platform/SoundEffect.h"

SoundEffect* Scene::warpInSound = nullptr;
SoundEffect* Scene::warpOutSound = nullptr;
int Scene::completedTransitionsIn = 0;

Scene::Scene(const std::string& name) : sceneName(name) {
    addTransitionStep(steps::StepHudFadeOut, outSequences, 0);
    addTransitionStep(steps::StepHudHiddenShort, outSequences, 0);
    addTransitionStep(steps::StepHudFadeIn, inSequences, 0);
}

Scene::~Scene() = default;

void Scene::addTransitionStep(const TransitionStep& step, std::vector<Sequence>& list, int index) {
    if (static_cast<int>(list.size()) < index + 1)
        list.resize(static_cast<std::size_t>(index) + 1);
    list[static_cast<std::size_t>(index)].push_back(step);
}

void Scene::logLoaded() { logLine("Finished loading Scene ", quoted(sceneName)); }

void Scene::startTransition(int index, int state) {
    std::vector<Sequence>& list = state == In ? inSequences : outSequences;
    if (list.empty())
        return;
    if (index < 0 || index >= static_cast<int>(list.size()))
        index = 0;
    sequenceIndex = index;
    nextStep = 0;
    transitionState = state;
    currentStep = nullptr;
    stepElapsed = 0.0f;
    update(0.0f);
}

void Scene::startTransitionIn(int index) { startTransition(index, In); }
void Scene::startTransitionOut(int index) { startTransition(index, Out); }

bool Scene::loadNextStep() {
    std::vector<Sequence>& list = transitionState == In ? inSequences : outSequences;
    if (sequenceIndex < 0 || sequenceIndex >= static_cast<int>(list.size()))
        return false;
    Sequence& sequence = list[static_cast<std::size_t>(sequenceIndex)];
    if (nextStep < 0 || nextStep >= static_cast<int>(sequence.size()))
        return false;
    currentStep = &sequence[static_cast<std::size_t>(nextStep)];
    stepElapsed = 0.0f;
    nextStep += 1;
    if (currentStep->sound == TransitionStep::WarpInSound && warpInSound)
        warpInSound->play();
    if (currentStep->sound == TransitionStep::WarpOutSound && warpOutSound)
        warpOutSound->play();
    if (currentStep->action == TransitionStep::SceneEvent)
        onTransitionEvent();
    return true;
}

bool Scene::finishTransition() {
    bool wasOut = transitionState == Out;
    currentStep = nullptr;
    nextStep = 0;
    transitionState = None;
    if (wasOut) {
        clearHover();
        onTransitionedOut();
        logLine("Finished transitioning out for Scene ", quoted(sceneName));
        return true;
    }
    window::setCursorVisible(true);
    logLine("Finished transitioning in for Scene ", quoted(sceneName));
    if (completedTransitionsIn < 2)
        completedTransitionsIn += 1;
    return false;
}

bool Scene::advanceTransition(float dt) {
    if (transitionState != In && transitionState != Out)
        return false;
    if (!currentStep && !loadNextStep())
        return finishTransition();
    stepElapsed += dt;
    if (stepElapsed > currentStep->duration) {
        currentStep = nullptr;
        stepElapsed = 0.0f;
        if (!loadNextStep())
            return finishTransition();
    }
    float duration = currentStep->duration;
    float t = duration <= 0.0f ? 0.0f : stepElapsed / duration;
    currentStep->evaluate(t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    return false;
}

void Scene::applyTransition() {
    if (currentStep) {
        hudAlpha = currentStep->out0;
        backdropAlpha = currentStep->out1;
        contentAlpha = currentStep->out2;
    } else {
        hudAlpha = backdropAlpha = contentAlpha = 1.0f;
    }
}

bool Scene::update(float dt) {
    bool finishedOut = advanceTransition(dt);
    applyTransition();
    updateBackdrop(dt, false);
    return finishedOut;
}

void Scene::draw() {}

void Scene::clearHover() { onMouse(-10000.0f, -10000.0f, Move); }

int Scene::onMouse(float, float, int) {
    if (transitionState != None)
        return 0;
    return 0;
}

void Scene::updateBackdrop(float, bool) {}
