#pragma once
#include <memory>
#include <vector>

#include "starmap/Reward.h"
#include "ui/SceneWithTopHud.h"

class HudButtonSmall;
class StarMapPoint;

// The star-map screen between combat rounds. It draws the map being played, opens a hover
// card when the pointer comes near a point (Play enters a reachable point), shows what a won
// round brought (the reward, or the shop with its two items), applies rewards to the run's
// counters, and keeps the rewards panel (what is left on the map) and the top HUD up to date.
class SceneNavigation : public SceneWithTopHud {
public:
    enum PopupState { NoPopup = 0, PointPopupShown = 1, ShopPopupShown = 2 };
    // The two items of a shop: the point's primary and its secondary reward.
    enum class ShopSlot { First, Second };

    // The map pulses with this period, in seconds.
    static constexpr float defaultPulsePeriod = 0.75f;

    SceneNavigation();

    // Keeps the frame step for the pulse.
    bool update(float dt) override;
    // The transition's alphas, then the pulse.
    void applyTransition() override;
    void draw() override;
    int onMouse(float x, float y, MouseAction action) override;
    // The round-won action, run on a black screen when the scene is entered from a round
    // (and at the start of a game, when no point is current and nothing happens).
    void onTransitionEvent() override;
    // Picks the tutorial for the round about to start.
    void onTransitionedOut() override;

    // Applies a reward not yet collected to the run (lives, coins, the exit) and marks it
    // collected. Lives reaching 0 lose the game.
    void applyReward(Reward& reward);
    // The shop of the current point, with a buy button for each item that is left.
    void openShopPopup();
    // Back on a popup: the current point's reward is collected and the map is free again.
    void closePopupAndCollect();
    // Buys an item of the current point's shop for one coin; the shop shows the new state.
    void buyShopItem(ShopSlot slot);
    // The rewards panel shows what is left on the map; rows with nothing left are inactive.
    void refreshRewardsHud();
    // A new game: no point hovered or current, no popup, and the rewards panel for the map.
    void resetForNewGame();
    // The pulse the map is drawn with: steady while the round result or the shop is shown.
    float mapPulse() const;
    // The command of the Escape key: the shop or the round's result closes as its Back button
    // closes it; otherwise the in-game menu opens.
    int escapeCommand() const;

    HudPanel* rewardsHud = nullptr;  // also the first panel of the scene's list
    std::unique_ptr<HudPanel> pointPopup, shopPopup;
    HudButtonSmall* playButton = nullptr;
    HudButtonSmall* backButton = nullptr;
    HudButtonSmall* shopButton = nullptr;
    HudButtonSmall* buyRevealButton1 = nullptr;
    HudButtonSmall* buyLifeButton1 = nullptr;
    HudButtonSmall* buyRevealButton2 = nullptr;
    HudButtonSmall* buyLifeButton2 = nullptr;
    int popupState = NoPopup;
    bool popupDismissable = true;  // the shown point popup is a hover card
    StarMapPoint* hoveredPoint = nullptr;
    float pulse = 1.0f;
    float pulseTimer = 0.0f;
    float pulsePeriod = defaultPulsePeriod;

private:
    void buildRewardsHud();
    void buildPointPopup();
    void buildShopPopup();
    void addTransitions();

    // Opens the hover card of the first point within reach of (x, y), if any.
    void hoverPoint(float x, float y);
    StarMapPoint* pointWithinReach(float x, float y) const;
    bool pointerOnPointPopup(float x, float y) const;
    HudPanel* shownPopup() const;
    void showRoundResult(const StarMapPoint& point);
    void setShopSlotButtons(const Reward& reward, HudButtonSmall* revealButton, HudButtonSmall* lifeButton) const;

    float frameDt = 0.0f;  // the step of the update running now; 0 outside it
    std::vector<int> rewardQuantities;
};
