/*
 * Plays short stretches of a game on the star-map screen and compares three things: the shared run
 * state, the widgets' modes and texts, and in places the drawn pixels. A typical test starts a
 * named map, hovers a point or wins a round there, and then presses a button or sends its command.
 * Pressing goes through the button and so respects its mode, while a command sent directly reaches
 * the handler even when the button is inactive. Winning a round only brings up its result, and the
 * Back command then collects the reward, so that order matters throughout.
 */
#include "starmap/NavigationFixture.h"

#include <functional>
#include <glad/gl.h>

#include "ui/HudLabel.h"

// The star-map screen driven through its onMouse and the command handler: hover cards,
// Play, the round's result, the shop, the rewards panel, the rewards themselves and the
// map's pulse.
namespace {
const int popupWidth = 344, popupHeight = 132;  // "Image Hud Star Map Popup.png"

// A point of the map being played, by index.
StarMapPoint& point(int index) { return *GameRun::shared().currentMap->points[static_cast<std::size_t>(index)]; }

// The helpers find widgets by their row and position in a panel, so reordering the rewards panel
// or the top HUD means changing them too.
class SceneNavigationTest : public NavigationFixture {
protected:
    // The first point of the map holding this content, or with a primary reward of this kind.
    StarMapPoint& pointWith(PointContent content, std::optional<RewardKind> kind = std::nullopt) {
        // The kind is compared with the primary reward alone; a shop's second item is not looked
        // at.
        for (auto& candidate : GameRun::shared().currentMap->points)
            if (candidate->content == content && (!kind || candidate->primaryReward.kind() == kind))
                return *candidate;
        // ADD_FAILURE marks the test as failed but lets it run on, so a valid point still has to
        // be returned.
        ADD_FAILURE() << "no such point";
        return point(0);
    }
    // The item buttons of the shop's two slots, the one matching each item's type.
    HudButtonSmall* itemButton(const Reward& item, HudButtonSmall* reveal, HudButtonSmall* life) {
        // Each slot has one button per item type, and anything that is not a Life counts as a
        // Reveal.
        return item.type == RewardType::Life ? life : reveal;
    }
    static int modeOf(const HudComponent* component) { return component->mode; }
    static HudLabel& rewardsRow(SceneNavigation& scene, RewardKind kind) {
        // The RewardKind's number is also the position of its label in the panel's first row.
        return *static_cast<HudLabel*>(scene.rewardsHud->rows[0].components[static_cast<std::size_t>(kind)].get());
    }
    static std::string topHudValue(int counter) {  // 1 rounds, 2 lives, 3 coins
        return static_cast<HudLabel*>(
                   SceneWithTopHud::topHud()->rows[0].components[static_cast<std::size_t>(counter)].get())
            ->value.text;
    }
    // The red channel added up over a square around a screen point.
    long redAround(int cx, int cy, int half) {
        // Red is the top byte of a pixel, hence the shift by 24. A half of 14 covers 29 by 29
        // pixels. The sum shows that something in the square changed, not what or where.
        long sum = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x)
                sum += static_cast<long>(gl.pixelAt(x, y) >> 24);
        return sum;
    }
    // The scene drawn over nothing, the backdrop left out, so only the map and HUD show.
    void drawWithoutBackdrop() {
        // Clearing first keeps an earlier frame out of the pixels, and the alpha is set on each
        // call, whatever an update did to it in between.
        gl.clear();
        navigation->backdropAlpha = 0.0f;
        navigation->draw();
    }
};

// Beginner 1's start point sits at (-162, 0); its card is centred on it.
TEST_F(SceneNavigationTest, ACardOpensWithinTenPixelsOfAPointAndNotAtEleven) {
    startGame("Beginner 1", 0);
    const StarMapPoint& start = point(0);
    ScreenPoint at = onScreen(start);
    struct Row {
        float dx, dy;
        bool opens;
    };
    // The reach is a circle and not a square: (-6, 8) is exactly 10 pixels away and opens the
    // card, while (-8, 8) is about 11.3 away and does not, though both its offsets are below 10.
    const Row rows[] = {{10, 0, true}, {0, -10, true}, {-6, 8, true}, {11, 0, false}, {0, 11, false}, {-8, 8, false}};
    for (const Row& row : rows) {
        // Each row must begin with the card closed, because an open card stays up while the
        // pointer is over it and would hide the row's own result.
        moveTo(awayFromTheMap());
        ASSERT_EQ(navigation->popupState, SceneNavigation::NoPopup);
        moveTo({at.x + row.dx, at.y + row.dy});
        SCOPED_TRACE(testing::Message() << "offset " << row.dx << ", " << row.dy);
        EXPECT_EQ(navigation->popupState, row.opens ? SceneNavigation::PointPopupShown : SceneNavigation::NoPopup);
        EXPECT_EQ(navigation->hoveredPoint, row.opens ? &start : nullptr);
        // Cleared by hand so that a row which opens nothing is not compared with the point left by
        // the row before.
        navigation->hoveredPoint = nullptr;
    }
    hover(start);
    // The panel's position is its top left corner and y grows upwards, so the corner lies 172
    // pixels left of the point and 66 above it.
    EXPECT_EQ(HudComponent::wholePixels(navigation->pointPopup->x), static_cast<int>(at.x) - popupWidth / 2);
    EXPECT_EQ(HudComponent::wholePixels(navigation->pointPopup->y), popupHeight / 2 + static_cast<int>(at.y));
    EXPECT_TRUE(navigation->popupDismissable);
    // Once open, the card itself holds the hover: 150 pixels is far outside the point's reach but
    // within the card's half width of 172, while 180 is beyond it.
    moveTo({at.x + 150, at.y});
    EXPECT_EQ(navigation->popupState, SceneNavigation::PointPopupShown) << "the pointer is still on the card";
    moveTo({at.x + 180, at.y});
    EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup) << "off the card it closes";
}

// Two points 12 pixels apart: a pointer 3 pixels from the second is 9 from the first.
TEST_F(SceneNavigationTest, OfTwoPointsInReachTheLowerIndexWins) {
    // Map coordinates are in units of 540 pixels, so 12 / 540 puts the second point 12 pixels to
    // the right.
    StarMap close("Close", {{0.0f, 0.0f}, {12.0f / 540.0f, 0.0f}}, {0, 1}, {0, 1}, {});
    GameRun::shared().currentMap = &close;
    moveTo({3.0f, 0.0f});
    EXPECT_EQ(navigation->hoveredPoint, close.points[0].get());
    // The map is a local of this test, so the shared run must let go of it before it is destroyed.
    GameRun::shared().currentMap = nullptr;
}

// Beginner 2: start 0 (always Reveal), middle 1 (always Swap), possible exits 2 and 3.
TEST_F(SceneNavigationTest, TheCardShowsWhatThePointHoldsAndWhetherItCanBeEntered) {
    using Setup = std::function<StarMapPoint&()>;
    // The set-up is a function because it has to change the map after the row's game has started.
    // It returns the point to hover, and play and shop are the button modes expected on its card.
    struct Row {
        const char* name;
        Setup setUp;
        PointLabel label;
        int play, shop;
    };
    // Either point 2 or point 3 holds the exit, so the empty one is looked up when the row runs.
    // The written return type matters: without it the lambda would return a copy and not the map's
    // point.
    auto emptyExit = []() -> StarMapPoint& { return point(2).content == PointContent::Exit ? point(3) : point(2); };
    auto theExit = []() -> StarMapPoint& { return *GameRun::shared().currentMap->exitPoint(); };
    // Play follows what the point holds and not what the card says. Both undiscovered possible
    // exits read PossibleExit, yet Play is active only on the real exit.
    const Row rows[] = {
        {"reachable start point", []() -> StarMapPoint& { return point(0); }, PointLabel::Reveal, HudComponent::Normal,
         HudComponent::Hidden},
        {"hidden point", []() -> StarMapPoint& { return point(1); }, PointLabel::Unknown, HudComponent::Disabled,
         HudComponent::Hidden},
        {"empty possible exit, discovered",
         [&]() -> StarMapPoint& {
             StarMapPoint& p = emptyExit();
             p.discovered = true;
             p.access = PointAccess::Reachable;
             return p;
         },
         PointLabel::Empty, HudComponent::Disabled, HudComponent::Hidden},
        {"empty possible exit, not discovered",
         [&]() -> StarMapPoint& {
             StarMapPoint& p = emptyExit();
             p.access = PointAccess::Reachable;
             return p;
         },
         PointLabel::PossibleExit, HudComponent::Disabled, HudComponent::Hidden},
        {"the exit, not discovered",
         [&]() -> StarMapPoint& {
             StarMapPoint& p = theExit();
             p.access = PointAccess::Reachable;
             return p;
         },
         PointLabel::PossibleExit, HudComponent::Normal, HudComponent::Hidden},
        {"the exit, revealed",
         [&]() -> StarMapPoint& {
             StarMapPoint& p = theExit();
             p.discovered = true;
             p.access = PointAccess::Reachable;
             return p;
         },
         PointLabel::Exit, HudComponent::Normal, HudComponent::Hidden},
        {"unlocked point",
         []() -> StarMapPoint& {
             point(0).access = PointAccess::Unlocked;
             return point(0);
         },
         PointLabel::Reveal, HudComponent::Disabled, HudComponent::Hidden},
        {"the shop the player stands on",
         []() -> StarMapPoint& {
             StarMapPoint& p = point(1);
             p.content = PointContent::Shop;
             p.discovered = true;
             p.access = PointAccess::Unlocked;
             // Standing on the shop is what swaps Play for the Shop button. The next row differs
             // only in currentPoint, and there Play is back but disabled and the Shop button is
             // hidden.
             GameRun::shared().currentPoint = &p;
             return p;
         },
         PointLabel::Shop, HudComponent::Hidden, HudComponent::Normal},
        {"a shop left behind",
         []() -> StarMapPoint& {
             StarMapPoint& p = point(1);
             p.content = PointContent::Shop;
             p.discovered = true;
             p.access = PointAccess::Unlocked;
             GameRun::shared().currentPoint = &point(0);
             return p;
         },
         PointLabel::Shop, HudComponent::Disabled, HudComponent::Hidden},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startGame("Beginner 2", 0);
        StarMapPoint& shown = row.setUp();
        hover(shown);
        ASSERT_EQ(navigation->hoveredPoint, &shown);
        // The card's pages are numbered by PointLabel, so the label's value is the page index.
        EXPECT_EQ(navigation->pointPopup->shownPage, static_cast<int>(row.label));
        EXPECT_EQ(modeOf(navigation->playButton), row.play);
        EXPECT_EQ(modeOf(navigation->shopButton), row.shop);
        EXPECT_EQ(modeOf(navigation->backButton), HudComponent::Hidden);
        // The pointer leaves before the map is reset, so the card is closed by then. The reset
        // undoes the row's changes to the points, which the next row on the same map must not
        // inherit.
        moveTo(awayFromTheMap());
        GameRun::shared().currentMap->resetMap();
    }
}

TEST_F(SceneNavigationTest, PlayRecordsThePointAndLeavesForTheRoundWhileAnInactivePlayDoesNothing) {
    startGame("Beginner 2", 0);
    hover(point(1));
    // pressButton gives the command the press produced, and 0 when the button did not take it.
    EXPECT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), 0) << "a hidden point cannot be entered";
    EXPECT_EQ(GameRun::shared().currentPoint, nullptr);
    EXPECT_EQ(scenes.pendingScene, nullptr);

    hover(point(0));
    EXPECT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), cmdPlayPoint);
    EXPECT_EQ(GameRun::shared().currentPoint, &point(0));
    EXPECT_EQ(CombatRound::shared().combatState, CombatState::Setup);
    EXPECT_EQ(scenes.pendingScene, scenes.get(SceneId::Combat));
    EXPECT_EQ(navigation->transitionState, Scene::Out);
    // The random point test comes back to this screen with the same number to bring up the round's
    // result.
    EXPECT_EQ(navigation->sequenceIndex, 1);
    // A second press during the fade must not start the round again.
    EXPECT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), 0) << "no input while leaving";
}

// The result of a round comes up on a black screen, centred, and only Back leaves it.
TEST_F(SceneNavigationTest, ARandomPointWonShowsTheRewardItHidAndBackCollectsIt) {
    startGame("Crossing 1", 0);
    StarMapPoint& start = point(0);
    start.content = PointContent::Random;
    start.primaryReward = Reward::of(RewardKind::GainCoin);
    // The point was changed after the game started, so the panel has to be recounted before its
    // numbers can serve as a starting value.
    navigation->refreshRewardsHud();
    const std::string coinsLeft = rewardsRow(*navigation, RewardKind::GainCoin).value.text;
    const std::string randomsLeft = rewardsRow(*navigation, RewardKind::Random).value.text;
    hover(start);
    EXPECT_EQ(navigation->pointPopup->shownPage, static_cast<int>(PointLabel::Random));
    ASSERT_EQ(pressButton(*navigation->pointPopup, *navigation->playButton), cmdPlayPoint);
    settle();
    // The round is not played here: asking for the screen with sequence 1 stands for coming back
    // from a won one.
    requestScene(navigation, 1);
    // -1 is no real alpha, so a popup that never appears fails the check below instead of passing
    // as black.
    float backdropWhenShown = -1.0f;
    // Stepping frame by frame catches the backdrop on the very frame the popup appears. The limit
    // of 400 frames of 0.02 seconds, 8 seconds in all, keeps a missing popup from looping for
    // good.
    for (int frame = 0; frame < 400 && backdropWhenShown < 0.0f; ++frame) {
        if (scenes.activeScene->update(0.02f))
            scenes.handOver();
        if (scenes.activeScene == navigation && navigation->popupState == SceneNavigation::PointPopupShown)
            backdropWhenShown = navigation->backdropAlpha;
    }
    EXPECT_EQ(backdropWhenShown, 0.0f) << "the result is set up while the screen is black";
    settle();

    EXPECT_EQ(start.access, PointAccess::Unlocked);
    // Winning a point opens up the map around it, so its neighbours become known and none stays
    // hidden.
    for (StarMapPoint* neighbour : start.neighbours) {
        EXPECT_TRUE(neighbour->discovered);
        EXPECT_NE(neighbour->access, PointAccess::Hidden);
    }
    EXPECT_EQ(navigation->pointPopup->shownPage, static_cast<int>(PointLabel::GainCoin)) << "\"+ Coin\"";
    EXPECT_FALSE(navigation->popupDismissable);
    EXPECT_EQ(modeOf(navigation->backButton), HudComponent::Normal);
    EXPECT_EQ(modeOf(navigation->playButton), HudComponent::Hidden);
    // The screen's origin is its centre, so a centred card has its corner at (-172, 66).
    EXPECT_EQ(HudComponent::wholePixels(navigation->pointPopup->x), -popupWidth / 2);
    EXPECT_EQ(HudComponent::wholePixels(navigation->pointPopup->y), popupHeight / 2);
    moveTo(awayFromTheMap());
    EXPECT_EQ(navigation->popupState, SceneNavigation::PointPopupShown) << "not a hover card";

    EXPECT_EQ(pressButton(*navigation->pointPopup, *navigation->backButton), cmdPopupBack);
    EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup);
    EXPECT_EQ(GameRun::shared().coins, 1);
    EXPECT_EQ(topHudValue(3), "1");
    EXPECT_TRUE(start.primaryReward.collected);
    // A Random point counts in two rows, its own and that of the reward it hides, so collecting it
    // takes one off each.
    EXPECT_EQ(rewardsRow(*navigation, RewardKind::GainCoin).value.text, std::to_string(std::stoi(coinsLeft) - 1));
    EXPECT_EQ(rewardsRow(*navigation, RewardKind::Random).value.text, std::to_string(std::stoi(randomsLeft) - 1));
    // Sent directly because the popup is gone; the collected reward must not pay out again.
    handleCommand(cmdPopupBack);
    EXPECT_EQ(GameRun::shared().coins, 1) << "a reward is collected once";
}

// Beginner 3: start points 0 and 1 hold +1 Coin and -1 Coin, the middle point 2 is a shop
// selling one Reveal and one +1 Life.
TEST_F(SceneNavigationTest, AShopWonWithoutCoinsSellsNothingAndReopensFromItsCardUntilPlayElsewhere) {
    startGame("Beginner 3", 0);
    StarMapPoint& loseCoin = pointWith(PointContent::Reward, RewardKind::LoseCoin);
    StarMapPoint& gainCoin = pointWith(PointContent::Reward, RewardKind::GainCoin);
    StarMapPoint& shop = point(2);
    ASSERT_EQ(shop.content, PointContent::Shop);
    // The losing point comes first so that the shop is reached with no coins at all.
    winRoundAt(loseCoin);
    handleCommand(cmdPopupBack);
    EXPECT_EQ(GameRun::shared().coins, 0) << "coins never go below 0";

    winRoundAt(shop);
    ASSERT_EQ(navigation->popupState, SceneNavigation::ShopPopupShown);
    // Either item can be in either slot, so the buttons are found by item type and not assumed.
    HudButtonSmall* first = itemButton(shop.primaryReward, navigation->buyRevealButton1, navigation->buyLifeButton1);
    HudButtonSmall* second = itemButton(shop.secondaryReward, navigation->buyRevealButton2, navigation->buyLifeButton2);
    // Only the button matching a slot's item is shown, and it is disabled for lack of coins; its
    // twin for the other type stays hidden.
    for (HudButtonSmall* button : {navigation->buyRevealButton1, navigation->buyLifeButton1,
                                   navigation->buyRevealButton2, navigation->buyLifeButton2})
        EXPECT_EQ(modeOf(button), button == first || button == second ? HudComponent::Disabled : HudComponent::Hidden);
    EXPECT_EQ(pressButton(*navigation->shopPopup, *first), 0);
    // Goes past the disabled button, so the purchase itself has to refuse when there are no coins.
    handleCommand(first->id);
    EXPECT_EQ(GameRun::shared().coins, 0);
    EXPECT_FALSE(shop.primaryReward.collected) << "nothing bought without coins";

    handleCommand(cmdShopBack);
    EXPECT_EQ(navigation->popupState, SceneNavigation::NoPopup);
    hover(shop);
    EXPECT_EQ(modeOf(navigation->shopButton), HudComponent::Normal);
    EXPECT_EQ(modeOf(navigation->playButton), HudComponent::Hidden);
    EXPECT_EQ(pressButton(*navigation->pointPopup, *navigation->shopButton), cmdOpenShop);
    EXPECT_EQ(navigation->popupState, SceneNavigation::ShopPopupShown);
    handleCommand(cmdShopBack);

    // Winning elsewhere moves the player off the shop and also brings in a coin, so lack of money
    // is not what stops the purchases below.
    winRoundAt(gainCoin);
    handleCommand(cmdPopupBack);
    ASSERT_EQ(GameRun::shared().coins, 1);
    hover(shop);
    EXPECT_EQ(modeOf(navigation->shopButton), HudComponent::Hidden) << "the shop is left behind";
    EXPECT_EQ(modeOf(navigation->playButton), HudComponent::Disabled);
    handleCommand(cmdBuyLifeFirst);
    handleCommand(cmdBuyRevealSecond);
    EXPECT_EQ(GameRun::shared().coins, 1) << "only the shop the player stands on sells";
}

TEST_F(SceneNavigationTest, BuyingTheLastAffordableItemLeavesNoCoinsAndTheOtherItemInactive) {
    startGame("Beginner 3", 0);
    winRoundAt(pointWith(PointContent::Reward, RewardKind::GainCoin));
    handleCommand(cmdPopupBack);
    StarMapPoint& shop = point(2);
    winRoundAt(shop);
    // Held by reference so that the purchase shows in its collected flag further down.
    Reward& lifeItem = shop.primaryReward.type == RewardType::Life ? shop.primaryReward : shop.secondaryReward;
    bool lifeFirst = &lifeItem == &shop.primaryReward;
    HudButtonSmall* life = lifeFirst ? navigation->buyLifeButton1 : navigation->buyLifeButton2;
    HudButtonSmall* reveal = lifeFirst ? navigation->buyRevealButton2 : navigation->buyRevealButton1;
    ASSERT_EQ(modeOf(life), HudComponent::Normal);
    ASSERT_EQ(modeOf(reveal), HudComponent::Normal);
    const int livesBefore = GameRun::shared().lives;

    // An item costs one coin, so the single coin won above goes from 1 to 0 and pays for exactly
    // one of the two.
    EXPECT_EQ(pressButton(*navigation->shopPopup, *life), life->id);
    EXPECT_EQ(GameRun::shared().coins, 0);
    EXPECT_EQ(GameRun::shared().lives, livesBefore + 1);
    EXPECT_EQ(topHudValue(2), std::to_string(livesBefore + 1));
    EXPECT_TRUE(lifeItem.collected);
    EXPECT_EQ(modeOf(life), HudComponent::Disabled);
    EXPECT_EQ(modeOf(reveal), HudComponent::Disabled) << "no coin left for it";
    EXPECT_EQ(rewardsRow(*navigation, RewardKind::Shop).value.text, "0") << "a shop without coins is closed";

    // Neither command may change anything now: there is no coin for the Reveal, and the Life is
    // already collected.
    handleCommand(reveal->id);
    handleCommand(life->id);
    EXPECT_EQ(GameRun::shared().coins, 0);
    EXPECT_EQ(GameRun::shared().lives, livesBefore + 1);
    EXPECT_FALSE((lifeFirst ? shop.secondaryReward : shop.primaryReward).collected);
}

// Beginner 1 holds two +1 Life and nothing else.
TEST_F(SceneNavigationTest, RewardsPanelRowsWithNothingLeftAreInactive) {
    startGame("Beginner 1", 0);
    ASSERT_EQ(navigation->panels.front().get(), navigation->rewardsHud);
    // The loop index is both the RewardKind and the position in the panel. Rows other than
    // GainLife must read 0 and be disabled, so a reward counted under the wrong kind shows up as
    // well.
    auto expectRows = [this](const std::string& gainLife) {
        for (int k = 0; k < rewardKindCount; ++k) {
            HudLabel& row = rewardsRow(*navigation, static_cast<RewardKind>(k));
            bool left = static_cast<RewardKind>(k) == RewardKind::GainLife;
            EXPECT_EQ(row.value.text, left ? gainLife : "0") << "row " << k;
            EXPECT_EQ(row.mode, left ? HudComponent::Normal : HudComponent::Disabled) << "row " << k;
        }
    };
    expectRows("2");
    winRoundAt(point(0));
    handleCommand(cmdPopupBack);
    expectRows("1");
}

TEST_F(SceneNavigationTest, RewardsChangeTheRunAndALifeLostToNoneEndsTheGame) {
    struct Row {
        const char* name;
        RewardKind kind;
        int lives, coins;
        int livesAfter, coinsAfter;
        bool defeat;
    };
    // Coins stop at 0, so losing one without having any is harmless, while going from 1 life to 0
    // asks for the Defeat scene.
    const Row rows[] = {
        {"+1 coin", RewardKind::GainCoin, 3, 0, 3, 1, false},
        {"-1 coin with coins", RewardKind::LoseCoin, 3, 2, 3, 1, false},
        {"-1 coin without", RewardKind::LoseCoin, 3, 0, 3, 0, false},
        {"+1 life", RewardKind::GainLife, 3, 0, 4, 0, false},
        {"-1 life", RewardKind::LoseLife, 2, 0, 1, 0, false},
        {"-1 life, the last", RewardKind::LoseLife, 1, 0, 0, 0, true},
    };
    startGame("Beginner 2", 0);
    GameRun& run = GameRun::shared();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that a scene requested earlier is not taken for this row's doing.
        scenes.pendingScene = nullptr;
        run.lives = row.lives;
        run.coins = row.coins;
        Reward reward = Reward::of(row.kind);
        // applyReward marks the caller's own reward as collected, which is what makes the second
        // call below do nothing.
        navigation->applyReward(reward);
        EXPECT_TRUE(reward.collected);
        EXPECT_EQ(run.lives, row.livesAfter);
        EXPECT_EQ(run.coins, row.coinsAfter);
        EXPECT_EQ(topHudValue(2), std::to_string(row.livesAfter));
        EXPECT_EQ(scenes.pendingScene, row.defeat ? scenes.get(SceneId::Defeat) : nullptr);
        navigation->applyReward(reward);
        EXPECT_EQ(run.lives, row.livesAfter) << "a collected reward does nothing";
        EXPECT_EQ(run.coins, row.coinsAfter);
    }
    // Taken before the swap, since exitPoint() gives a different point afterwards.
    StarMapPoint* exit = run.currentMap->exitPoint();
    Reward reveal = Reward::of(RewardKind::Reveal);
    navigation->applyReward(reveal);
    EXPECT_TRUE(exit->discovered);
    Reward swap = Reward::of(RewardKind::Swap);
    navigation->applyReward(swap);
    EXPECT_NE(run.currentMap->exitPoint(), exit) << "Beginner 2's exit moves to its other possible exit";
    // The old exit reads Empty and not PossibleExit because the Reveal above left it discovered.
    EXPECT_EQ(exit->pointLabel(), PointLabel::Empty);
}

// Crossing 2's second start point lies clear of every popup: the hover card of the first
// start point and the result and shop popups in the middle of the screen.
TEST_F(SceneNavigationTest, TheMapPulsesUnderAHoverCardButNotUnderTheResultOrTheShop) {
    // Seeding before the map starts keeps anything random in its set-up the same from run to run.
    seed(11);
    startGame("Crossing 2", 3);
    StarMap& map = *GameRun::shared().currentMap;
    ScreenPoint watched = onScreen(point(1));
    auto glowAfter = [&](float dt) {
        navigation->update(dt);
        drawWithoutBackdrop();
        return redAround(static_cast<int>(watched.x), static_cast<int>(watched.y), 14);
    };
    auto pulses = [&]() {
        // With the timer back at 0, the two pictures fall at 0.05 and 0.35 seconds into the pulse.
        // Equal red sums mean the map stood still in between.
        navigation->pulseTimer = 0.0f;
        long early = glowAfter(0.05f);
        long middle = glowAfter(0.3f);
        return early != middle;
    };
    hover(point(0));
    EXPECT_TRUE(pulses()) << "hover card";

    winRoundAt(point(0));
    ASSERT_FALSE(navigation->popupDismissable);
    EXPECT_FALSE(pulses()) << "round result";
    handleCommand(cmdPopupBack);
    EXPECT_TRUE(pulses()) << "map alone";

    StarMapPoint* shop = nullptr;
    for (auto& candidate : map.points)
        if (candidate->content == PointContent::Shop && !shop)
            shop = candidate.get();
    ASSERT_NE(shop, nullptr);
    // Opened by hand, so that the shop can be won without playing the points that lead to it.
    shop->discovered = true;
    shop->access = PointAccess::Reachable;
    winRoundAt(*shop);
    ASSERT_EQ(navigation->popupState, SceneNavigation::ShopPopupShown);
    EXPECT_FALSE(pulses()) << "shop";
}

// The popup keeps eleven symbols and twelve texts: "Empty" shows its text alone, and an index
// past both lists shows the bare card.
TEST_F(SceneNavigationTest, APopupIndexWithoutASymbolDrawsTheTextAloneAndOnePastTheListsNothing) {
    HudPanel& popup = *navigation->pointPopup;
    ASSERT_EQ(popup.pageImages.size(), 11u);
    ASSERT_EQ(popup.pageTexts.size(), 12u);
    // With the card's corner at the origin, the places sampled below are simply offsets within the
    // card.
    popup.x = popup.y = 0.0f;
    auto regions = [&](int page) {
        popup.shownPage = page;
        gl.clear();
        popup.draw(1.0f);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // The first square, centred at (68, -30), lies on the symbol, and the second, centred at
        // (202, -30), lies on the text.
        return std::make_pair(redAround(48 + 20, -14 - 16, 14), redAround(117 + 85, -17 - 13, 12));
    };
    // The card has colours of its own, so the other pages are compared with the bare card and not
    // with zero.
    auto bare = regions(-1);
    auto unknown = regions(static_cast<int>(PointLabel::Unknown));
    auto empty = regions(static_cast<int>(PointLabel::Empty));
    // Twelve texts have indices 0 to 11, so 12 is the first index past both lists.
    auto pastTheLists = regions(12);
    EXPECT_NE(unknown.first, bare.first) << "Unknown has a symbol";
    EXPECT_EQ(empty.first, bare.first) << "Empty has none";
    EXPECT_NE(empty.second, bare.second) << "but its text";
    EXPECT_EQ(pastTheLists, bare);
}
}
