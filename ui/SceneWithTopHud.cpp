/*
 * Keeps one HUD strip for all the scenes derived from this class, outside their own panel lists.
 * The first constructor builds it and works out the play area, and a count of living scenes
 * decides when it goes. Because the base class does not know the strip, drawing, hover clearing
 * and hit tests each handle it here separately.
 */
#include "ui/SceneWithTopHud.h"

#include "platform/ProcessWide.h"
#include "render/Coordinates.h"
#include "render/ImageHudTop.h"
#include "ui/CommandId.h"
#include "ui/HudButtonSmall.h"
#include "ui/HudLabelSmall.h"
#include "ui/HudLabelSmallWithQty.h"

float SceneWithTopHud::topHudOffsetY = 0.0f;
float SceneWithTopHud::playAreaLeft = 0.0f;
float SceneWithTopHud::playAreaRight = 0.0f;
float SceneWithTopHud::playAreaTop = 0.0f;
float SceneWithTopHud::playAreaBottom = 0.0f;

namespace {
// 36 reference pixels of margin around the play area.
const float playAreaMargin = 0.06666667f;

// The panel owns the labels; the four plain pointers are borrowed from it, so all of them are
// replaced together.
struct TopHudParts {
    std::unique_ptr<HudPanel> panel;
    HudLabelSmall* difficulty = nullptr;
    HudLabelSmallWithQty* rounds = nullptr;
    HudLabelSmallWithQty* lives = nullptr;
    HudLabelSmallWithQty* coins = nullptr;
    int scenes = 0;  // the scenes sharing the strip
};

TopHudParts& parts() { return processWide<TopHudParts>(); }
}

HudPanel* SceneWithTopHud::topHud() { return parts().panel.get(); }

void SceneWithTopHud::releaseTopHud() {
    // Also sets the scene count to 0, which the destructors of scenes still alive rely on.
    parts() = TopHudParts();
    topHudOffsetY = playAreaLeft = playAreaRight = playAreaTop = playAreaBottom = 0.0f;
}

void SceneWithTopHud::buildTopHud(const TopHudLabels& labels) {
    TopHudParts& p = parts();
    p.panel = std::make_unique<HudPanel>(std::make_unique<ImageHudTop>(), HitShape());
    // The strip's origin is the top-left corner of the screen, and widget offsets run from there.
    p.panel->x = -coords::aspectRatio;
    p.panel->y = 1.0f;
    p.difficulty = p.panel->add(std::make_unique<HudLabelSmall>(labels.difficultyIcons, labels.difficultyNames), 0);
    p.rounds = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Rounds.png", "Rounds", 0, 1025.0f, -6.0f), 0);
    p.lives = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Lives.png", "Lives", 1, 1322.0f, -6.0f), 0);
    p.coins = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Coins.png", "Coins", 2, 1619.0f, -6.0f), 0);
    p.panel->addComponent(
        std::make_unique<HudButtonSmall>("Menu", cmdOpenInGameMenu, "Symbol Button Small Menu.png", 18.0f, -2.0f), 0);
    p.panel->addComponent(
        std::make_unique<HudButtonSmall>("Guide", cmdOpenGuide, "Symbol Button Small Help.png", 294.0f, -2.0f), 0);

    float stripHeight = p.panel->background ? coords::toGL(p.panel->background->height) : 0.0f;
    // Half the strip's height down is also the vertical middle of the play area. For a strip 0.1
    // high, the top is 0.8333 and the bottom -0.9333, whose midpoint is -0.05.
    topHudOffsetY = -stripHeight / 2;
    playAreaLeft = playAreaMargin - coords::aspectRatio;
    playAreaRight = coords::aspectRatio - playAreaMargin;
    playAreaTop = 1.0f - playAreaMargin - stripHeight;
    playAreaBottom = playAreaMargin - 1.0f;
}

SceneWithTopHud::SceneWithTopHud(const std::string& name, const TopHudLabels& labels) : Scene(name) {
    // Labels passed by later scenes are ignored while the strip exists.
    if (!parts().panel)
        buildTopHud(labels);
    parts().scenes += 1;
}

SceneWithTopHud::~SceneWithTopHud() {
    // After a process reset the strip is gone already and the count starts from 0 again.
    TopHudParts& p = parts();
    // The first test keeps the count from going below 0. With three scenes, only the third
    // destructor releases the strip.
    if (p.scenes > 0 && --p.scenes == 0)
        p = TopHudParts();
}

void SceneWithTopHud::showGameRun(const TopHudValues& values) {
    TopHudParts& p = parts();
    // Static, so it can be called before any scene has built the strip; the values are then
    // dropped, not stored.
    if (!p.panel)
        return;
    p.difficulty->showEntry(values.difficultyIndex);
    p.rounds->setValue(static_cast<float>(values.roundsPlayed));
    p.lives->setValue(static_cast<float>(values.lives));
    p.coins->setValue(static_cast<float>(values.coins));
}

// Draws the strip alone. It does not call Scene::draw, so a subclass that wants the backdrop and
// its own panels drawn has to call that too.
void SceneWithTopHud::draw() {
    if (HudPanel* panel = topHud())
        panel->draw(hudAlpha);
}

void SceneWithTopHud::clearHover() {
    Scene::clearHover();
    if (HudPanel* panel = topHud())
        panel->onMouse(-10000.0f, -10000.0f, MouseAction::Move);
}

bool SceneWithTopHud::pointerOnHud(float x, float y) const {
    const HudPanel* strip = topHud();
    return Scene::pointerOnHud(x, y) || (strip && strip->coversScreenPoint(x, y));
}

int SceneWithTopHud::onMouse(float x, float y, MouseAction action) {
    // The scene's own panels come first; the strip sees the event only if none of them reported an
    // id.
    int id = Scene::onMouse(x, y, action);
    HudPanel* panel = topHud();
    // The state is tested again because the base returns 0 during a transition as well as for a
    // miss.
    if (id != 0 || transitionState != None || !panel)
        return id;
    int topId = panel->onScreenMouse(x, y, action);
    return topId > 0 ? topId : 0;
}
