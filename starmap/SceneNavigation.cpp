#include "starmap/SceneNavigation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "combat/CombatRound.h"
#include "render/Coordinates.h"
#include "render/ImageHudLoading.h"
#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "starmap/GameResults.h"
#include "starmap/GameRun.h"
#include "starmap/PointLabel.h"
#include "starmap/StarMap.h"
#include "tutorial/TutorialState.h"
#include "ui/CommandId.h"
#include "ui/HudButtonSmall.h"
#include "ui/HudColors.h"
#include "ui/HudLabelSmallWithQty.h"

namespace {
// A point opens its card when the pointer is within 10 reference pixels of it; the
// thousandth of a pixel absorbs the rounding of positions converted between units.
const double hoverReachPixels = 10.001;
// The popups' outlines lie this far inside their pictures' top-left corners.
const int popupShapeInset = 7;
// The label text of the point popup is centred in this field.
const int labelTextLeft = 117, labelTextWidth = 170;

const char* const rewardRowSymbols[rewardKindCount] = {
    "Symbol Label Small Reveal.png", "Symbol Label Small Swap.png",   "Symbol Label Small - Life.png",
    "Symbol Label Small + Life.png", "Symbol Label Small - Coin.png", "Symbol Label Small + Coin.png",
    "Symbol Label Small Shop.png",   "Symbol Label Small Random.png"};

std::unique_ptr<ImageRect> picture(const std::string& name, float offsetXPx, float offsetYPx, Color color) {
    return std::make_unique<ImageRect>(name, 0.0f, 0.0f, AnchorMode::TopLeft, coords::toGL(offsetXPx),
                                       coords::toGL(offsetYPx), color, 0.0f);
}

// The outline of a popup picture, inset on every side.
HitShape popupShape(const Image& background) {
    HitShape shape;
    shape.width = std::max(0, static_cast<int>(background.width) - 2 * popupShapeInset);
    shape.height = -std::max(0, static_cast<int>(background.height) - 2 * popupShapeInset);
    return shape;
}

void setModes(std::initializer_list<HudButtonSmall*> buttons, HudComponent::Mode mode) {
    for (HudButtonSmall* button : buttons)
        button->setMode(mode);
}
}

SceneNavigation::SceneNavigation() : SceneWithTopHud("Navigation", GameRun::topHudLabels()) {
    buildRewardsHud();
    buildPointPopup();
    buildShopPopup();
    addTransitions();
    rewardQuantities.reserve(rewardKindCount);
    logLoaded();
}

// Bottom left, its left column and bottom row folded away against the screen's edges.
void SceneNavigation::buildRewardsHud() {
    auto background = std::make_unique<ImageHudLoading>(HudFrameFit{316, 389, 118, 87, true});
    int height = static_cast<int>(background->height);
    rewardsHud = addPanel(std::make_unique<HudPanel>(std::move(background), HitShape()));
    placePanel(*rewardsHud, -960, height - 540);
    for (int i = 0; i < rewardKindCount; ++i)
        rewardsHud->addComponent(std::make_unique<HudLabelSmallWithQty>(rewardRowSymbols[i], pointLabelText(i), 0,
                                                                        18.0f, static_cast<float>(-13 - 47 * i)),
                                 0);
}

// One page per label: the symbol (none for Empty) and the text centred in its field.
void SceneNavigation::buildPointPopup() {
    auto background = picture("Image Hud Star Map Popup.png", 0, 0, hudColors::white);
    HitShape shape = popupShape(*background);
    pointPopup = std::make_unique<HudPanel>(std::move(background), shape);
    for (int i = 0; i < pointLabelSymbolCount; ++i)
        pointPopup->pageImages.push_back(picture(pointLabelSymbol(i), 48, -14, hudColors::blue));
    for (int i = 0; i < pointLabelCount; ++i) {
        auto text = std::make_unique<ImageTextStatic>(26, pointLabelText(i), 0.0f, -17.0f, hudColors::blue);
        int spare = labelTextWidth - text->textWidth;
        text->offsetX = coords::toGL(static_cast<float>(labelTextLeft + spare / 2 + spare % 2));
        pointPopup->pageTexts.push_back(std::move(text));
    }
    playButton = pointPopup->add(
        std::make_unique<HudButtonSmall>("Play", cmdPlayPoint, "Symbol Button Small Play.png", 38.0f, -57.0f), 0);
    backButton = pointPopup->add(
        std::make_unique<HudButtonSmall>("Back", cmdPopupBack, "Symbol Button Small Back.png", 38.0f, -57.0f), 0);
    shopButton = pointPopup->add(
        std::make_unique<HudButtonSmall>("Shop", cmdOpenShop, "Symbol Button Small Shop.png", 38.0f, -57.0f), 0);
    setModes({backButton, shopButton}, HudComponent::Hidden);
}

// Centred on the screen; each item slot has a Reveal and a Life button in the same place,
// of which the item's type shows one.
void SceneNavigation::buildShopPopup() {
    auto background = picture("Image Hud Star Map Popup Shop.png", 0, 0, hudColors::white);
    HitShape shape = popupShape(*background);
    shopPopup = std::make_unique<HudPanel>(
        std::move(background), picture("Symbol Label Small Shop.png", 248, -17, hudColors::blue),
        std::make_unique<ImageTextStatic>(26, "Shop", 336.0f, -21.0f, hudColors::blue), shape);
    const char* reveal = "Symbol Button Small Reveal.png";
    const char* life = "Symbol Button Small + Life.png";
    buyRevealButton1 =
        shopPopup->add(std::make_unique<HudButtonSmall>("Reveal", cmdBuyRevealFirst, reveal, 38.0f, -57.0f), 0);
    buyLifeButton1 = shopPopup->add(std::make_unique<HudButtonSmall>("Life", cmdBuyLifeFirst, life, 38.0f, -57.0f), 0);
    buyRevealButton2 =
        shopPopup->add(std::make_unique<HudButtonSmall>("Reveal", cmdBuyRevealSecond, reveal, 336.0f, -57.0f), 0);
    buyLifeButton2 =
        shopPopup->add(std::make_unique<HudButtonSmall>("Life", cmdBuyLifeSecond, life, 336.0f, -57.0f), 0);
    shopPopup->addComponent(
        std::make_unique<HudButtonSmall>("Back", cmdShopBack, "Symbol Button Small Back.png", 187.0f, -112.0f), 0);
    setModes({buyRevealButton1, buyLifeButton1, buyRevealButton2, buyLifeButton2}, HudComponent::Hidden);
    centrePanel(*shopPopup);
}

// 1: to and from a combat round, the saved backdrop coming back; 2: the start of a game,
// with new backdrop colours. Both run the round-won action on a black screen.
void SceneNavigation::addTransitions() {
    for (const TransitionStep& step :
         {steps::StepBlackRestoreBackdrop, steps::StepBlackSceneEvent, steps::StepFadeFromBlack, steps::StepHudFadeIn})
        addTransitionStep(step, inSequences, 1);
    for (const TransitionStep& step :
         {steps::StepBlackNewBackdropKept, steps::StepBlackSceneEvent, steps::StepFadeFromBlack, steps::StepHudFadeIn})
        addTransitionStep(step, inSequences, 2);
    for (int index : {1, 2})
        for (const TransitionStep& step : {steps::StepHudFadeOut, steps::StepHudHiddenShort, steps::StepFadeToBlack})
            addTransitionStep(step, outSequences, index);
}

bool SceneNavigation::update(float dt) {
    frameDt = dt;
    bool finishedOut = Scene::update(dt);
    frameDt = 0.0f;
    return finishedOut;
}

// A triangle wave from 1 down to 0 and back once a period.
void SceneNavigation::applyTransition() {
    Scene::applyTransition();
    pulseTimer += frameDt;
    if (pulseTimer > pulsePeriod)
        pulseTimer = 0.0f;
    if (pulsePeriod > 0.0f)
        pulse = std::fabs(2.0f * pulseTimer / pulsePeriod - 1.0f);
}

float SceneNavigation::mapPulse() const {
    bool resultShown = popupState == PointPopupShown && !popupDismissable;
    return popupState == ShopPopupShown || resultShown ? 1.0f : pulse;
}

HudPanel* SceneNavigation::shownPopup() const {
    if (popupState == PointPopupShown)
        return pointPopup.get();
    if (popupState == ShopPopupShown)
        return shopPopup.get();
    return nullptr;
}

void SceneNavigation::draw() {
    Scene::draw();
    SceneWithTopHud::draw();
    if (StarMap* map = GameRun::shared().currentMap)
        map->draw(0.0f, 0.0f, hudAlpha, 1.0f, 1.0f, 1.0f, mapPulse());
    if (HudPanel* popup = shownPopup())
        popup->draw(hudAlpha);
}

bool SceneNavigation::pointerOnPointPopup(float x, float y) const {
    float left = pointPopup->x * coords::pixelsPerUnit + popupShapeInset,
          top = pointPopup->y * coords::pixelsPerUnit - popupShapeInset;
    return pointPopup->shape.contains(left, top, x, y);
}

// Moving over the map opens and closes hover cards; a press on Play records the point the
// round is fought for and has the round built afresh.
int SceneNavigation::onMouse(float x, float y, MouseAction action) {
    if (popupState == PointPopupShown && popupDismissable && !pointerOnPointPopup(x, y))
        popupState = NoPopup;
    if (popupState == NoPopup && !pointerOnHud(x, y))
        hoverPoint(x, y);
    int id = SceneWithTopHud::onMouse(x, y, action);
    HudPanel* popup = shownPopup();
    if (id == 0 && transitionState == None && popup)
        id = popup->onScreenMouse(x, y, action);
    if (id == cmdPlayPoint && action == MouseAction::Press) {
        GameRun::shared().currentPoint = hoveredPoint;
        CombatRound::shared().combatState = CombatState::Setup;
    }
    return id;
}

int SceneNavigation::escapeCommand() const {
    if (popupState == ShopPopupShown)
        return cmdShopBack;
    if (popupState == PointPopupShown && !popupDismissable && backButton && backButton->mode == HudComponent::Normal)
        return cmdPopupBack;
    return cmdOpenInGameMenu;
}

StarMapPoint* SceneNavigation::pointWithinReach(float x, float y) const {
    StarMap* map = GameRun::shared().currentMap;
    if (!map)
        return nullptr;
    for (const std::unique_ptr<StarMapPoint>& point : map->points) {
        double dx = static_cast<double>(x) - static_cast<double>(point->x) * coords::pixelsPerUnit;
        double dy = static_cast<double>(y) - static_cast<double>(point->y) * coords::pixelsPerUnit;
        if (dx * dx + dy * dy <= hoverReachPixels * hoverReachPixels)
            return point.get();
    }
    return nullptr;
}

// The card centred on the point. A point can be entered only while it is reachable, a
// possible exit only when it holds the exit; the shop the player stands on offers its shop
// again instead.
void SceneNavigation::hoverPoint(float x, float y) {
    StarMapPoint* point = pointWithinReach(x, y);
    if (!point)
        return;
    int width = pointPopup->background ? static_cast<int>(pointPopup->background->width) : 0;
    int height = pointPopup->background ? static_cast<int>(pointPopup->background->height) : 0;
    placePanel(*pointPopup, static_cast<int>(point->x * coords::pixelsPerUnit) - width / 2,
               height / 2 - static_cast<int>(-point->y * coords::pixelsPerUnit));
    popupState = PointPopupShown;
    pointPopup->shownPage = static_cast<int>(point->pointLabel());
    if (point == GameRun::shared().currentPoint && point->content == PointContent::Shop) {
        playButton->setMode(HudComponent::Hidden);
        shopButton->setMode(HudComponent::Normal);
    } else {
        shopButton->setMode(HudComponent::Hidden);
        bool enterable = point->kind != PointKind::PossibleExit || point->content == PointContent::Exit;
        bool open = enterable && point->access == PointAccess::Reachable;
        playButton->setMode(open ? HudComponent::Normal : HudComponent::Disabled);
    }
    backButton->setMode(HudComponent::Hidden);
    hoveredPoint = point;
    popupDismissable = true;
}

// The point is won: it unlocks and its neighbours come into view and into reach. The screen
// is black while this runs, so the result popup is there when the picture fades in.
void SceneNavigation::onTransitionEvent() {
    StarMapPoint* point = GameRun::shared().currentPoint;
    if (!point)
        return;
    point->access = PointAccess::Unlocked;
    for (StarMapPoint* neighbour : point->neighbours) {
        neighbour->discovered = true;
        if (neighbour->access == PointAccess::Hidden)
            neighbour->access = PointAccess::Reachable;
    }
    if (point->content == PointContent::Shop) {
        openShopPopup();
        return;
    }
    showRoundResult(*point);
}

// A Random point now shows the reward it hid. Only Back leaves this popup.
void SceneNavigation::showRoundResult(const StarMapPoint& point) {
    centrePanel(*pointPopup);
    pointPopup->onMouse(-10000.0f, -10000.0f, MouseAction::Move);
    popupState = PointPopupShown;
    pointPopup->shownPage = static_cast<int>(point.pointLabel());
    setModes({playButton, shopButton}, HudComponent::Hidden);
    backButton->setMode(point.content == PointContent::Exit ? HudComponent::Hidden : HudComponent::Normal);
    popupDismissable = false;
}

void SceneNavigation::onTransitionedOut() { chooseTutorial(); }

void SceneNavigation::closePopupAndCollect() {
    GameRun& run = GameRun::shared();
    StarMapPoint* point = run.currentPoint;
    if (point && (point->content == PointContent::Reward || point->content == PointContent::Random))
        applyReward(point->primaryReward);
    popupDismissable = true;
    popupState = NoPopup;
    run.refreshTopHud();
    refreshRewardsHud();
    pulseTimer = 0.0f;
}

// An item costs one coin: one already bought or without coins to pay shows inactive.
void SceneNavigation::setShopSlotButtons(const Reward& reward, HudButtonSmall* revealButton,
                                         HudButtonSmall* lifeButton) const {
    HudComponent::Mode mode =
        reward.collected || GameRun::shared().coins < 1 ? HudComponent::Disabled : HudComponent::Normal;
    if (reward.type == RewardType::Life)
        lifeButton->setMode(mode);
    else if (reward.type == RewardType::Reveal)
        revealButton->setMode(mode);
}

void SceneNavigation::openShopPopup() {
    StarMapPoint* point = GameRun::shared().currentPoint;
    if (!point || !shopPopup)
        return;
    shopPopup->onMouse(-10000.0f, -10000.0f, MouseAction::Move);
    popupState = ShopPopupShown;
    setModes({buyRevealButton1, buyLifeButton1, buyRevealButton2, buyLifeButton2}, HudComponent::Hidden);
    setShopSlotButtons(point->primaryReward, buyRevealButton1, buyLifeButton1);
    setShopSlotButtons(point->secondaryReward, buyRevealButton2, buyLifeButton2);
}

// Only the shop the player stands on sells. An empty slot has no button and costs nothing.
void SceneNavigation::buyShopItem(ShopSlot slot) {
    GameRun& run = GameRun::shared();
    StarMapPoint* point = run.currentPoint;
    if (!point || point->content != PointContent::Shop)
        return;
    Reward& item = slot == ShopSlot::First ? point->primaryReward : point->secondaryReward;
    if (run.coins > 0 && !item.collected && !item.isNone()) {
        run.coins -= 1;
        applyReward(item);
    }
    openShopPopup();
}

void SceneNavigation::applyReward(Reward& reward) {
    GameRun& run = GameRun::shared();
    if (reward.collected || !run.currentMap)
        return;
    bool lost = false;
    switch (reward.type) {
    case RewardType::Coin: run.coins = std::max(0, run.coins + reward.amount); break;
    case RewardType::Life:
        run.lives = std::max(0, run.lives + reward.amount);
        lost = run.lives <= 0;
        break;
    case RewardType::Reveal: run.currentMap->revealExit(); break;
    case RewardType::Swap: run.currentMap->swapExit(); break;
    case RewardType::None: break;
    }
    reward.collected = true;
    run.refreshTopHud();
    refreshRewardsHud();
    if (lost)
        gameResults::showDefeat();
}

void SceneNavigation::refreshRewardsHud() {
    StarMap* map = GameRun::shared().currentMap;
    if (!map || !rewardsHud)
        return;
    std::array<std::int32_t, rewardKindCount> counts = map->countRemainingRewards();
    rewardQuantities.assign(counts.begin(), counts.end());
    rewardsHud->setQuantities(rewardQuantities);
}

void SceneNavigation::resetForNewGame() {
    hoveredPoint = nullptr;
    GameRun::shared().currentPoint = nullptr;
    popupState = NoPopup;
    popupDismissable = true;
    refreshRewardsHud();
}
