/*
 * Turns the script rows into steps with ready-made message panels and stores them in the shared
 * tutorial state. buildTutorials() walks the rows of each script, addRow() resolves their hint
 * points, and addTutorialStep() takes ownership of the step and appends it, so steps run in row
 * order. currentTutorial points into the vector that is cleared here, so building and releasing
 * both set it to null first.
 */
#include "tutorial/TutorialSteps.h"

#include "platform/Log.h"
#include "render/Coordinates.h"
#include "render/ImageHudLoading.h"
#include "tutorial/TutorialHints.h"
#include "tutorial/TutorialScripts.h"
#include "ui/HudPanel.h"
#include "ui/HudTextStatic.h"

#include <algorithm>

namespace {
const int messageFontSize = 26;
const Color messageColour{0.61f, 0.78f, 0.99f, 1.0f};
const float panelRightEdgePx = 928.0f;
const float panelTopPx = 450.0f;
const Vec2 group1Keys{-1.45f, 0.525f}, group2Keys{-1.45f, -0.525f};

Vec2 pointOf(HintPoint point, const TutorialHints& hints) {
    switch (point) {
    case HintPoint::Group1Keys: return group1Keys;
    case HintPoint::Group2Keys: return group2Keys;
    case HintPoint::Group1LineStart: return hints.group1LineStart;
    case HintPoint::Group1LineEnd: return hints.group1LineEnd;
    case HintPoint::Group2LineStart: return hints.group2LineStart;
    case HintPoint::Group2LineEnd: return hints.group2LineEnd;
    case HintPoint::OutPoint: return hints.outPoint;
    case HintPoint::BackPoint: return hints.backPoint;
    case HintPoint::Unset: break;
    }
    // Unset gives the origin; selection steps and clicks that follow a ship get their real points
    // when they show.
    return Vec2{};
}

void addRow(const TutorialScriptRow& row, int script) {
    const TutorialHints& hints = TutorialHints::make();
    auto step = std::make_unique<TutorialStep>();
    step->delay = row.delay;
    step->pointA = pointOf(row.pointA, hints);
    step->pointB = pointOf(row.pointB, hints);
    step->followGroup = row.followGroup;
    step->followIndex = row.followIndex;
    step->followAngleSteps = row.followAngleSteps;
    addTutorialStep(std::move(step), row.trigger, row.task, row.message, script);
}
}

void buildTutorials() {
    TutorialState& tutorial = TutorialState::shared();
    tutorial.tutorialRunning = false;
    tutorial.currentTutorial = nullptr;
    tutorial.tutorials.clear();
    for (int script = 0; script < tutorialScriptCount; ++script)
        for (const TutorialScriptRow* row : scriptRows(script))
            addRow(*row, script);
}

void addTutorialStep(std::unique_ptr<TutorialStep> step, int trigger, int task, const std::string& message,
                     int tutorialIndex) {
    TutorialHints::make();
    if (!step || tutorialIndex < 0) {
        logLine("ERROR: Tutorial step not added, tutorial index = ", std::to_string(tutorialIndex));
        return;
    }
    step->trigger = trigger;
    step->task = task;
    step->messagePanel = makeMessagePanel(message);
    std::vector<Tutorial>& tutorials = TutorialState::shared().tutorials;
    // Index 3 on an empty list makes four scripts, 0 to 3. Growing may move the Tutorial objects,
    // so a pointer to one taken earlier must not be used afterwards.
    if (static_cast<int>(tutorials.size()) <= tutorialIndex)
        tutorials.resize(static_cast<std::size_t>(tutorialIndex) + 1);
    tutorials[static_cast<std::size_t>(tutorialIndex)].steps.push_back(std::move(step));
}

// Step pointers obtained from currentStep() dangle after this call.
void releaseTutorials() {
    TutorialState& tutorial = TutorialState::shared();
    tutorial.tutorialRunning = false;
    tutorial.currentTutorial = nullptr;
    for (Tutorial& script : tutorial.tutorials) {
        for (std::unique_ptr<TutorialStep>& step : script.steps) {
            step->messagePanel.reset();
            step.reset();
        }
        script.steps.clear();
    }
    tutorial.tutorials.clear();
    logLine("Deallocated tutorial");
}

// The last term adds 4, 2 or 0 as lineCount % 3 is 0, 1 or 2, which keeps the height one less than
// a multiple of 6: two lines give 52 + 19 + 0 = 71, three give 78 + 19 + 4 = 101.
int messageFrameHeight(int lineCount) { return 26 * lineCount + 19 + 2 * (2 - lineCount % 3); }

std::unique_ptr<HudPanel> makeMessagePanel(const std::string& message) {
    // Blank lines count too: two adjacent line feeds between words make three lines, and an empty
    // message makes one.
    int lines = static_cast<int>(std::count(message.begin(), message.end(), '\n')) + 1;
    auto background = std::make_unique<ImageHudLoading>(HudFrameFit{525, messageFrameHeight(lines), 108, 107});
    // The width must be read before the move below, which leaves background null.
    float backgroundWidth = background->width;
    auto panel = std::make_unique<HudPanel>(std::move(background), HitShape{});
    auto text = std::make_unique<ImageTextStatic>(messageFontSize, message, 38.0f, -19.0f, messageColour);
    panel->add(std::make_unique<HudTextStatic>(std::move(text)), 0);
    panel->x = coords::toGL(panelRightEdgePx - backgroundWidth);
    panel->y = coords::toGL(panelTopPx);
    return panel;
}
