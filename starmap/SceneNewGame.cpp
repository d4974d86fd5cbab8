/*
 * Builds the new-game panel and keeps the run's difficulty in step with the chosen map. The
 * buttons only carry command ids, so the scene changes when its two refresh methods are called.
 * showChosenMap updates the preview, then switches the level through GameRun and calls
 * refreshNewGameLabels, which reads the level back from there. The level put aside for the
 * beginner map is held in savedDifficulty between calls.
 */
#include "starmap/SceneNewGame.h"

#include "render/ImageHudNewGame.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "starmap/HudLabelLargeMap.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudLabelLarge.h"

SceneNewGame::SceneNewGame() : Scene("New Game") {
    auto panel = std::make_unique<HudPanel>(std::make_unique<ImageHudNewGame>(), "Symbol Button Large Play.png",
                                            "New Game", HitShape());
    auto difficulty = std::make_unique<HudButtonLargeLong>("Difficulty", cmdChooseDifficulty,
                                                           "Symbol Button Large Difficulty.png", 55.0f, -102.0f);
    auto mapSelect = std::make_unique<HudButtonLargeLong>("Map Select", cmdChooseMap,
                                                          "Symbol Button Large Map Select.png", 55.0f, -180.0f);
    auto play =
        std::make_unique<HudButtonLargeShort>("Play", cmdStartGame, "Symbol Button Large Play.png", 698.0f, -510.0f, 2);
    auto back = std::make_unique<HudButtonLargeShort>("Back", cmdNewGameBack, "Symbol Button Large Back.png", 55.0f,
                                                      -510.0f, 2);
    auto level =
        std::make_unique<HudLabelLarge>(DifficultyLevel::buttonIcons(), DifficultyLevel::names(), 535.0f, -108.0f, 2);
    // The panel takes ownership here; the pointer kept is for later updates and must not be
    // deleted.
    difficultyButton = panel->add(std::move(difficulty), 0);
    panel->addComponent(std::move(mapSelect), 0);
    panel->addComponent(std::move(play), 0);
    panel->addComponent(std::move(back), 0);
    difficultyLabel = panel->add(std::move(level), 0);
    mapPreview = panel->add(std::make_unique<HudLabelLargeMap>(535.0f, -186.0f), 0);
    centrePanel(*addPanel(std::move(panel)));
    // The start of a game fades the screen to black on the way out.
    addTransitionStep(steps::StepHudFadeIn, inSequences, 2);
    addTransitionStep(steps::StepHudFadeOut, outSequences, 2);
    addTransitionStep(steps::StepHudHiddenShort, outSequences, 2);
    // Ends on black, where SceneNavigation's in sequence 2 starts.
    addTransitionStep(steps::StepFadeToBlack, outSequences, 2);
    refreshNewGameLabels();
    logLoaded();
}

void SceneNewGame::refreshNewGameLabels() { difficultyLabel->showEntry(GameRun::shared().difficultyIndex); }

// Preview and button modes are set before the early return, so they are right even when the result
// is false. With level 3 chosen, picking map 0 saves 3 and selects 0; picking map 4 next selects 3
// again and clears the save.
bool SceneNewGame::showChosenMap(StarMap* map, int registryIndex) {
    GameRun& run = GameRun::shared();
    bool beginner = registryIndex == beginnerMapIndex;
    mapPreview->setMap(map);
    HudComponent::Mode mode = beginner ? HudComponent::Disabled : HudComponent::Normal;
    difficultyButton->setMode(mode);
    difficultyLabel->setMode(mode);
    if (!beginner && savedDifficulty >= 0) {
        run.selectDifficulty(savedDifficulty);
        savedDifficulty = -1;
    } else if (beginner && run.difficultyIndex != 0) {
        // Choosing the beginner map twice cannot overwrite the saved level, since the level is
        // already 0 the second time.
        savedDifficulty = run.difficultyIndex;
        run.selectDifficulty(0);
    } else {
        return false;
    }
    refreshNewGameLabels();
    return true;
}
