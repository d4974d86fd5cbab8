#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/HudPanel.h"
#include "ui/TransitionStep.h"

class SoundEffect;
class SpaceBackdrop;

// A screen of the game. Every scene is made once at start-up and kept until exit; exactly one
// is active. A scene draws the shared space backdrop and its HUD panels, routes the mouse to
// them, and plays timed transitions: the old scene plays a sequence out, then the new one the
// sequence in with the same index, so paired animations line up.
class Scene {
public:
    enum TransitionState { None = 0, In = 1, Out = 2 };
    using Sequence = std::vector<TransitionStep>;

    explicit Scene(const std::string& name);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Advances the transition, the backdrop and the widgets; true exactly when a transition
    // out has just finished.
    virtual bool update(float dt);
    // Draws the backdrop and the panels, back to front.
    virtual void draw();
    // Copies the current step's outputs to the three alphas (all 1 without a step).
    virtual void applyTransition();
    // Leaves nothing hilighted.
    virtual void clearHover();
    // Mouse at (x, y) reference pixels; returns the id a HUD component reports, or 0.
    virtual int onMouse(float x, float y, MouseAction action);
    // Whether the pointer (reference pixels) is over one of the scene's HUD panels: a press
    // there belongs to the HUD, never to what lies under it.
    virtual bool pointerOnHud(float x, float y) const;
    // Run by a transition step whose action is SceneEvent.
    virtual void onTransitionEvent() {}
    virtual void updateBackdrop(float dt, bool drifting);
    // Run when a transition out finishes.
    virtual void onTransitionedOut() {}

    void addTransitionStep(const TransitionStep& step, std::vector<Sequence>& list, int index);
    // "Finished loading Scene ..."; each scene's constructor calls it last.
    void logLoaded();
    void startTransitionIn(int index);
    void startTransitionOut(int index);

    const std::string& name() const { return sceneName; }
    const TransitionStep* current() const { return currentStep; }

    // The two warp sounds played by transition steps; set once the ships have loaded them.
    static SoundEffect* warpInSound;
    static SoundEffect* warpOutSound;
    // Finished transitions in, counted up to 2 (the title furniture fades with the backdrop until then).
    static int completedTransitionsIn;
    // The one backdrop behind every scene, made by the first scene constructed.
    static SpaceBackdrop* backdrop();
    // Forgets what the scenes share (the backdrop, the warp sounds, the count of finished
    // transitions in), as a new process starts.
    static void releaseShared();

    float hudAlpha = 1.0f, backdropAlpha = 1.0f, contentAlpha = 1.0f;
    int transitionState = None;
    float stepElapsed = 0.0f;
    std::vector<std::unique_ptr<HudPanel>> panels;  // draw and hit-test order
    std::vector<Sequence> inSequences, outSequences;
    int sequenceIndex = 0;
    int nextStep = 0;

protected:
    // Starts the next step of the running sequence; false when there is none.
    bool loadNextStep();
    // Appends a panel and returns it.
    HudPanel* addPanel(std::unique_ptr<HudPanel> panel);
    // Places a panel with its top-left corner at (x, y) reference pixels.
    static void placePanel(HudPanel& panel, int x, int y);
    // Places a panel centred on the screen by its background's size.
    static void centrePanel(HudPanel& panel);

private:
    void startTransition(int index, int state);
    void runStepAction(int action);
    bool advanceTransition(float dt);
    bool finishTransition();

    TransitionStep* currentStep = nullptr;
    std::string sceneName;
};
