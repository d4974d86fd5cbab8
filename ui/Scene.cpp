/*
 * Runs a scene's frame: update advances the timed transition, turns the current step into three
 * alphas, then moves the backdrop and the widgets; draw uses those alphas. A transition is a walk
 * through one sequence, with nextStep naming the step to load and currentStep the one playing.
 * While it runs, onMouse reports nothing. The backdrop, warp sounds and count of finished
 * transitions in are shared by the scenes, so releasing them affects every scene still alive.
 */
#include "ui/Scene.h"

#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "platform/SoundEffect.h"
#include "render/Coordinates.h"
#include "render/SpaceBackdrop.h"
#include "ui/PointerState.h"
#include "ui/SystemCursor.h"

SoundEffect* Scene::warpInSound = nullptr;
SoundEffect* Scene::warpOutSound = nullptr;
int Scene::completedTransitionsIn = 0;

namespace {
std::unique_ptr<SpaceBackdrop>& sharedBackdrop() { return processWide<std::unique_ptr<SpaceBackdrop>>(); }
}

SpaceBackdrop* Scene::backdrop() { return sharedBackdrop().get(); }

// Only the backdrop is owned here; the sounds are borrowed pointers and are just forgotten. Later
// calls cope with a null backdrop, and the next scene constructed makes a new one.
void Scene::releaseShared() {
    sharedBackdrop().reset();
    warpInSound = nullptr;
    warpOutSound = nullptr;
    completedTransitionsIn = 0;
}

Scene::Scene(const std::string& name) : sceneName(name) {
    if (!sharedBackdrop())
        sharedBackdrop() = std::make_unique<SpaceBackdrop>();
    // Default sequences, both at index 0: 0.2 s of fading out plus 0.1 s hidden, then 0.2 s of
    // fading in. Steps a subclass adds at index 0 play after these unless it clears the lists
    // first.
    addTransitionStep(steps::StepHudFadeOut, outSequences, 0);
    addTransitionStep(steps::StepHudHiddenShort, outSequences, 0);
    addTransitionStep(steps::StepHudFadeIn, inSequences, 0);
}

// The first scene destroyed takes the shared backdrop with it.
Scene::~Scene() { sharedBackdrop().reset(); }

HudPanel* Scene::addPanel(std::unique_ptr<HudPanel> panel) {
    panels.push_back(std::move(panel));
    return panels.back().get();
}

void Scene::placePanel(HudPanel& panel, int x, int y) {
    panel.x = coords::toGL(static_cast<float>(x));
    panel.y = coords::toGL(static_cast<float>(y));
}

// Screen coordinates start at the centre with y pointing up, so the top-left corner lies half a
// width left and half a height up: 800 by 601 gives (-400, 300). Without a background the corner
// itself goes to the centre.
void Scene::centrePanel(HudPanel& panel) {
    int width = panel.background ? static_cast<int>(panel.background->width) : 0;
    int height = panel.background ? static_cast<int>(panel.background->height) : 0;
    placePanel(panel, -(width / 2), height / 2);
}

// Adding at index 2 to an empty list creates sequences 0 and 1 empty. Appending can move the steps
// currentStep points into, so a sequence must not grow while it is playing.
void Scene::addTransitionStep(const TransitionStep& step, std::vector<Sequence>& list, int index) {
    if (static_cast<int>(list.size()) < index + 1)
        list.resize(static_cast<std::size_t>(index) + 1);
    list[static_cast<std::size_t>(index)].push_back(step);
}

void Scene::logLoaded() { logLine("Finished loading Scene ", quoted(sceneName)); }

void Scene::startTransition(int index, int state) {
    std::vector<Sequence>& list = state == In ? inSequences : outSequences;
    // With no sequences the call changes nothing, not even transitionState.
    if (list.empty())
        return;
    if (index < 0 || index >= static_cast<int>(list.size()))
        index = 0;
    // The index kept is the one after the fallback to 0, and it outlives the transition: the
    // registry reads it to pick the next scene's matching sequence.
    sequenceIndex = index;
    nextStep = 0;
    transitionState = state;
    currentStep = nullptr;
    stepElapsed = 0.0f;
    // Only the transition part, so that the first step's values hold from the first frame: a
    // scene's own update (a combat round's frame) never runs nested inside a scene change.
    Scene::update(0.0f);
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
    // Advanced before the action runs, so nextStep already names the following step when
    // onTransitionEvent is called.
    nextStep += 1;
    // Quiet and Silent play nothing here, and a warp step stays mute until its sound has been set.
    if (currentStep->sound == TransitionStep::WarpIn && warpInSound)
        warpInSound->play();
    if (currentStep->sound == TransitionStep::WarpOut && warpOutSound)
        warpOutSound->play();
    runStepAction(currentStep->action);
    return true;
}

void Scene::runStepAction(int action) {
    SpaceBackdrop* space = backdrop();
    // A scene event needs no backdrop; the other actions are skipped when there is none.
    if (action == TransitionStep::SceneEvent)
        onTransitionEvent();
    else if (space && action == TransitionStep::NewBackdrop)
        space->recolor(false, true);
    else if (space && action == TransitionStep::NewBackdropSaveGas)
        space->recolor(true, true);
    else if (space && action == TransitionStep::RestoreBackdrop)
        space->restoreSaved();
}

bool Scene::finishTransition() {
    // Read before the state is cleared, because the direction decides both the work below and the
    // result. The hooks therefore run with transitionState already None.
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
    systemCursor::setVisible(true);
    logLine("Finished transitioning in for Scene ", quoted(sceneName));
    // Stops at 2 because draw only asks whether two transitions in have finished.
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
    // The comparison is strict, and time left over is dropped: a 0.2 s step at 0.19 s plus a 0.03
    // s frame starts the next step at 0, not 0.02. At most one step ends here per call, however
    // long the frame.
    if (stepElapsed > currentStep->duration) {
        currentStep = nullptr;
        stepElapsed = 0.0f;
        if (!loadNextStep())
            return finishTransition();
    }
    float duration = currentStep->duration;
    // A step without a duration shows its starting values instead of dividing by zero. Otherwise,
    // 0.05 s into the 0.2 s HUD fade-out t is 0.25, which makes the HUD alpha 0.75.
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

// The alphas are set after the step advances, so draw shows this frame's values. The result is
// passed on only after the backdrop and widgets have had their update; components in disabled rows
// get none.
bool Scene::update(float dt) {
    bool finishedOut = advanceTransition(dt);
    applyTransition();
    updateBackdrop(dt, false);
    for (std::unique_ptr<HudPanel>& panel : panels)
        for (HudPanel::Row& row : panel->rows)
            if (row.enabled)
                for (std::unique_ptr<HudComponent>& component : row.components)
                    component->update(dt);
    return finishedOut;
}

void Scene::draw() {
    if (SpaceBackdrop* space = backdrop())
        space->draw(backdropAlpha);
    // Flagged panels follow the backdrop until two transitions in have finished, and the HUD alpha
    // from then on.
    for (std::unique_ptr<HudPanel>& panel : panels)
        panel->draw(panel->fadeWithBackdrop && completedTransitionsIn < 2 ? backdropAlpha : hudAlpha);
}

void Scene::clearHover() {
    // A move to a point far outside the panels makes their widgets drop the hilight through the
    // normal mouse path.
    for (std::unique_ptr<HudPanel>& panel : panels)
        panel->onMouse(-10000.0f, -10000.0f, MouseAction::Move);
}

// Panel positions are GL units; the panel sees the pointer relative to its origin in
// reference pixels. The first panel that reports an id gets the event.
int Scene::onMouse(float x, float y, MouseAction action) {
    // Ids are positive, so 0 means both "nothing hit" and "transition running".
    if (transitionState != None)
        return 0;
    for (std::unique_ptr<HudPanel>& panel : panels) {
        int id = panel->onScreenMouse(x, y, action);
        if (id > 0)
            return id;
    }
    return 0;
}

// Unlike onMouse, this ignores transitionState, so a panel still covers what lies under it during
// a transition.
bool Scene::pointerOnHud(float x, float y) const {
    for (const std::unique_ptr<HudPanel>& panel : panels)
        if (panel->coversScreenPoint(x, y))
            return true;
    return false;
}

void Scene::updateBackdrop(float dt, bool drifting) {
    if (SpaceBackdrop* space = backdrop())
        space->update(dt, drifting, PointerState::shared().x, PointerState::shared().y);
}
