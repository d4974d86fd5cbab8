#include "ui/SceneWithTopHud.h"

#include "render/Coordinates.h"
#include "render/ImageHudTop.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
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

struct TopHudParts {
    std::unique_ptr<HudPanel> panel;
    HudLabelSmall* difficulty = nullptr;
    HudLabelSmallWithQty* rounds = nullptr;
    HudLabelSmallWithQty* lives = nullptr;
    HudLabelSmallWithQty* coins = nullptr;
};

TopHudParts& parts() {
    static TopHudParts instance;
    return instance;
}
}

HudPanel* SceneWithTopHud::topHud() { return parts().panel.get(); }

void SceneWithTopHud::buildTopHud() {
    TopHudParts& p = parts();
    p.panel = std::make_unique<HudPanel>(std::make_unique<ImageHudTop>(), HitShape());
    p.panel->x = -coords::aspectRatio;
    p.panel->y = 1.0f;
    std::vector<std::string> icons, names;
    for (int i = 0; i < DifficultyLevel::count; ++i) {
        icons.push_back(DifficultyLevel::at(i).labelIcon());
        names.push_back(DifficultyLevel::at(i).difficultyName);
    }
    p.difficulty = p.panel->add(std::make_unique<HudLabelSmall>(icons, names), 0);
    p.rounds = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Rounds.png", "Rounds", 0, 1025.0f, -6.0f), 0);
    p.lives = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Lives.png", "Lives", 1, 1322.0f, -6.0f), 0);
    p.coins = p.panel->add(
        std::make_unique<HudLabelSmallWithQty>("Symbol Label Small Coins.png", "Coins", 2, 1619.0f, -6.0f), 0);
    p.panel->addComponent(std::make_unique<HudButtonSmall>("Menu", 201, "Symbol Button Small Menu.png", 18.0f, -2.0f), 0);
    p.panel->addComponent(std::make_unique<HudButtonSmall>("Guide", 202, "Symbol Button Small Help.png", 294.0f, -2.0f), 0);

    float stripHeight = p.panel->background ? coords::toGL(p.panel->background->height) : 0.0f;
    topHudOffsetY = -stripHeight / 2;
    playAreaLeft = playAreaMargin - coords::aspectRatio;
    playAreaRight = coords::aspectRatio - playAreaMargin;
    playAreaTop = 1.0f - playAreaMargin - stripHeight;
    playAreaBottom = playAreaMargin - 1.0f;
}

SceneWithTopHud::SceneWithTopHud(const std::string& name) : Scene(name) {
    if (!parts().panel)
        buildTopHud();
}

void SceneWithTopHud::refreshTopHud() {
    TopHudParts& p = parts();
    if (!p.panel)
        return;
    const GameRun& run = GameRun::shared();
    p.difficulty->showEntry(run.difficultyIndex);
    p.rounds->setValue(static_cast<float>(run.roundsPlayed));
    p.lives->setValue(static_cast<float>(run.lives));
    p.coins->setValue(static_cast<float>(run.coins));
}

void SceneWithTopHud::draw() {
    if (HudPanel* panel = topHud())
        panel->draw(hudAlpha);
}

void SceneWithTopHud::clearHover() {
    Scene::clearHover();
    if (HudPanel* panel = topHud())
        panel->onMouse(-10000.0f, -10000.0f, Move);
}

int SceneWithTopHud::onMouse(float x, float y, int action) {
    int id = Scene::onMouse(x, y, action);
    HudPanel* panel = topHud();
    if (id != 0 || transitionState != None || !panel)
        return id;
    int topId = panel->onMouse(x - panel->x * 540.0f, y - panel->y * 540.0f, action);
    return topId > 0 ? topId : 0;
}
