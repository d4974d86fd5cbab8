/*
 * Builds the end-of-game screen from a look and fills its numbers on request. The constructor
 * creates the labels and keeps plain pointers to them while the panel owns them; showSummary then
 * writes the run's values through those pointers. It has to be called for each finished game, as
 * the labels do not follow the run by themselves.
 */
#include "starmap/SceneGameResult.h"

#include "render/ImageHudGenericV2.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudLabelLargeWithQty.h"

SceneGameResult::SceneGameResult(const Look& look) : Scene(look.name) {
    auto background = std::make_unique<ImageHudGenericV2>(look.background, HudFrameFit{64, 343, -2, 313});
    auto panel = std::make_unique<HudPanel>(std::move(background), look.titleIcon, look.title, HitShape());
    int style = look.style;
    // Both lists are in level order, so showSummary can pass the difficulty index straight on as
    // the entry number.
    auto level = std::make_unique<HudLabelLarge>(DifficultyLevel::buttonIcons(), DifficultyLevel::names(), 56.0f,
                                                 -106.0f, style);
    difficultyLabel = panel->add(std::move(level), 0);
    roundsLabel = panel->add(
        std::make_unique<HudLabelLargeWithQty>("Symbol Button Large Rounds.png", "Rounds", 56.0f, -184.0f, style), 0);
    livesLabel = panel->add(
        std::make_unique<HudLabelLargeWithQty>("Symbol Button Large Life.png", "Lives", 56.0f, -262.0f, style), 0);
    coinsLabel = panel->add(
        std::make_unique<HudLabelLargeWithQty>("Symbol Button Large Coin.png", "Coins", 56.0f, -340.0f, style), 0);
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Next", look.nextId, "Symbol Button Large Next.png",
                                                              55.0f, -411.0f, style),
                        0);
    // Moving the panel hands over its ownership but leaves the widgets where they are, so the
    // label pointers stay valid.
    centrePanel(*addPanel(std::move(panel)));
    logLoaded();
}

void SceneGameResult::showSummary(const GameRun& run) {
    difficultyLabel->showEntry(run.difficultyIndex);
    roundsLabel->setValue(static_cast<float>(run.roundsPlayed));
    livesLabel->setValue(static_cast<float>(run.lives));
    coinsLabel->setValue(static_cast<float>(run.coins));
}
