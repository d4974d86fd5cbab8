/*
 * Runs a combat round from setup to victory or defeat and draws it. The update steps through the
 * state held in the shared CombatRound: Setup builds the round, AwaitingOrders waits for the
 * ships' orders, Running plays, and Ending lets the field play out after a victory. A playing
 * frame updates ships, then turrets, then projectiles, and only then looks for victory. Defeat
 * comes from shipLost instead, in the middle of the ship pass, and leaves the combat state as it
 * is. Drawing goes from back to front, with separate alphas for the field and the HUD.
 */
#include "combat/SceneCombat.h"

#include "combat/AbilityRules.h"
#include "combat/CombatPictures.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "render/Coordinates.h"
#include "starmap/GameResults.h"
#include "starmap/GameRun.h"
#include "tutorial/TutorialDraw.h"
#include "tutorial/TutorialState.h"
#include "ui/SceneRegistry.h"
#include "ui/SystemCursor.h"

#include <algorithm>
#include <cmath>

namespace {
using coords::pi;
const Color white{1, 1, 1, 1};
const Color attackCircleColour{1.0f, 0.33f, 0.33f, 0.5f};
const float shipStartX = -0.9203704f;
const float shipSpacing = 0.23333333f;
const float labelRadiusPx = 46.0f;
}

SceneCombat::SceneCombat()
    : SceneWithTopHud("Combat", GameRun::topHudLabels()),
      stationImage("Space Station.png", 0, 0, AnchorMode::Center, 0, 0, white, 0),
      attackCircleImage("Attack Circle.png", CombatField::attackRadius * coords::referenceHeight,
                        attackCircleClearRadius, attackCircleColour) {
    HudPanel* strip = topHud();
    // Without a strip or its background the field is laid out for a HUD of height 0.
    float hudHeightPx = strip && strip->background ? strip->background->height : 0.0f;
    CombatRound& round = CombatRound::shared();
    round.field = CombatField::make(hudHeightPx, stationImage.width);
    round.projectiles.reserve(CombatRound::maxProjectiles);
    CombatPictures& pictures = CombatPictures::shared();
    // These pointers are static members of Scene, so they outlast this object; the destructor has
    // to reset them.
    Scene::warpInSound = &pictures.warpInSound;
    Scene::warpOutSound = &pictures.warpOutSound;
    addTransitions();
    logLoaded();
}

SceneCombat::~SceneCombat() {
    // The round is shared and outlives the scene, so its contents are dropped here by hand.
    CombatRound::shared().clear();
    Scene::warpInSound = Scene::warpOutSound = nullptr;
}

void SceneCombat::addTransitions() {
    using namespace steps;
    for (const TransitionStep& step : {StepBlackHold, StepBlackNewBackdrop, StepFadeFromBlack, StepPause, StepWarpIn,
                                       StepPauseHudHidden, StepHudFadeInSlow})
        addTransitionStep(step, inSequences, 1);
    for (const TransitionStep& step : {StepHudFadeOutSlow, StepPauseHudHidden, StepWarpOut, StepFadeToBlack})
        addTransitionStep(step, outSequences, 1);
    // Sequences 2 and 3 are alike: they fade out the content where sequence 1 fades to black.
    for (int index = 2; index <= 3; ++index)
        for (const TransitionStep& step :
             {StepHudFadeOutSlow, StepPauseHudHidden, StepWarpOut, StepContentFadeOut, StepHudHiddenShort})
            addTransitionStep(step, outSequences, index);
}

void SceneCombat::setUpRound() {
    CombatRound& round = CombatRound::shared();
    // Clear the selection while its ships still exist, since round.clear discards them.
    commands.clearSelection();
    round.clear();
    const CombatField& field = round.field;
    for (int group = 1; group <= 2; ++group) {
        float side = group == 1 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            // Group 1 lies on the positive side of the field's centre line and group 2 on the
            // negative, at offsets of about 0.233, 0.467 and 0.7. The number 3 - k falls outwards
            // from 3 to 1, while place is the ship's index in round.ships, 0 to 5, and so must be
            // read before the push.
            Vec2 at{shipStartX, field.fieldCentreY + side * (k * shipSpacing + shipSpacing)};
            int place = static_cast<int>(round.ships.size());
            round.ships.push_back(
                std::make_unique<Ship>(at, "Ship Group " + std::to_string(group) + ".png", group, 3 - k, place));
        }
    }
    for (int group = 1; group <= 2; ++group)
        for (int i = 0; i < 4; ++i) {
            // Group 1's turrets stand at 22.5, 67.5, 112.5 and 157.5 degrees; group 2 has the same
            // angles negated, a mirror image across the x axis.
            float a = (i * 0.25f + 0.125f) * pi * (group == 1 ? 1.0f : -1.0f);
            Vec2 at = field.stationCentre + fromAngle(a) * Turret::rimDistance;
            // The label is placed in pixels, unlike the turret itself, so the field's centre
            // height is converted from GL units.
            Vec2 label{labelRadiusPx * std::cos(a),
                       labelRadiusPx * std::sin(a) + field.fieldCentreY * coords::pixelsPerUnit};
            round.turrets.push_back(
                std::make_unique<Turret>(at, label, "Turret Group " + std::to_string(group) + ".png", group, a, 4 - i));
        }
    const GameRun& run = GameRun::shared();
    AbilityChoiceContext context{run.roundsPlayed, run.currentMapRegistryIndex(), run.currentMapSizeClass()};
    chooser.assignAbilities(abilityCatalogue, context, groupAbilities);
    roundDecided = false;
    roundEndTime = 0.0f;
}

bool SceneCombat::update(float dt) {
    // The transition advances first, so the tests of current() below see this frame's step.
    bool finishedOut = SceneWithTopHud::update(dt);
    CombatRound& round = CombatRound::shared();
    switch (round.combatState) {
    case CombatState::Setup: {
        // Must come before roundsPlayed goes up: the ability choice gets the number of rounds
        // before this one, 0 for the first if the count starts at 0.
        setUpRound();
        GameRun& run = GameRun::shared();
        run.roundsPlayed += 1;
        round.roundTimer = 0.0f;
        run.refreshTopHud();
        commands.clearDrag();
        round.combatState = CombatState::AwaitingOrders;
        break;
    }
    case CombatState::AwaitingOrders:
        // Zero game time with real visual time: the turrets get time for their visuals but none
        // for play.
        updateTurrets(0.0f, dt);
        if (everyShipOrdered())
            round.combatState = CombatState::Running;
        break;
    case CombatState::Running:
        if (current() || finishedOut)
            break;  // paused behind a transition, for instance the in-game menu, to its last frame
        // The tutorial freezes ships, projectiles and the round timer; the turrets get visual time
        // only.
        if (TutorialState::shared().holdsRound())
            updateTurrets(0.0f, dt);
        else
            runningFrame(dt);
        break;
    // Not paused by a transition, unlike Running, so the field keeps moving while the scene leaves
    // after a victory.
    case CombatState::Ending: runningFrame(dt); break;
    }
    return finishedOut;
}

bool SceneCombat::everyShipOrdered() const {
    const CombatRound& round = CombatRound::shared();
    // all_of is true for an empty list, so without the first test a round with no ships would
    // start at once.
    return !round.ships.empty() && std::all_of(round.ships.begin(), round.ships.end(),
                                               [](const std::unique_ptr<Ship>& ship) { return ship->hasOrders(); });
}

void SceneCombat::runningFrame(float dt) {
    CombatRound& round = CombatRound::shared();
    float before = round.roundTimer;
    round.roundTimer += dt;
    updateShips(dt);
    updateTurrets(dt, dt);
    updateProjectiles(dt);
    // The test for Running keeps endRound from being called again in each frame of Ending.
    if (round.combatState == CombatState::Running && !current() && victoryReached())
        endRound();
    // True only in the frame that crosses the mark, for instance from 7.49 to 7.51, so the trigger
    // is signalled once a round.
    if (before < tutorialTimerMark && tutorialTimerMark <= round.roundTimer)
        signalTrigger(stepTrigger::roundTimerMark);
}

void SceneCombat::updateShips(float dt) {
    for (const std::unique_ptr<Ship>& ship : CombatRound::shared().ships) {
        // Removed ships are skipped but stay in the list, because projectiles hold raw pointers to
        // them as targets and as ships already hit.
        if (ship->removal == Unit::Removed)
            continue;
        ship->update(dt);
        // A life is charged for every update that ends in JustRemoved, so a ship may be in that
        // state after one update only.
        if (ship->removal == Unit::JustRemoved)
            shipLost(*ship);
    }
}

// A lost ship costs a life; no lives or no ships left is defeat. Once the round's result is
// settled (victory, or defeat already shown) a loss changes nothing.
void SceneCombat::shipLost(Ship& ship) {
    // Comes before the early return, so a lost ship leaves the selection even when the result is
    // settled.
    commands.deselect(&ship);
    if (roundDecided)
        return;
    GameRun& run = GameRun::shared();
    run.lives = std::max(0, run.lives - 1);
    run.refreshTopHud();
    const auto& ships = CombatRound::shared().ships;
    // Counts hit points, not removal: a ship at 0 that is still exploding is not left. If the last
    // two ships are both at 0, the first to be removed brings defeat, even with lives to spare,
    // and the second costs nothing.
    bool anyShipLeft =
        std::any_of(ships.begin(), ships.end(), [](const std::unique_ptr<Ship>& s) { return s->hp > 0.0f; });
    if (run.lives > 0 && anyShipLeft)
        return;
    roundDecided = true;
    commands.clearDrag();
    gameResults::showDefeat();
}

// dtGame drives the turrets' play and dtVisual their visuals; callers pass 0 for the first to hold
// fire while the picture stays alive.
void SceneCombat::updateTurrets(float dtGame, float dtVisual) {
    for (const std::unique_ptr<Turret>& turret : CombatRound::shared().turrets)
        if (turret->removal != Unit::Removed)
            turret->update(dtGame, dtVisual);
}

// Finished projectiles leave the list in one stable pass after all have moved.
void SceneCombat::updateProjectiles(float dt) {
    CombatRound& round = CombatRound::shared();
    bool ending = round.combatState == CombatState::Ending;
    for (Projectile& projectile : round.projectiles)
        projectile.update(dt, ending);
    // Erasing shifts later projectiles to other addresses, so no pointer to one may be kept from
    // frame to frame.
    round.projectiles.erase(std::remove_if(round.projectiles.begin(), round.projectiles.end(),
                                           [](const Projectile& p) { return p.finished; }),
                            round.projectiles.end());
}

// Every turret destroyed, nothing left flying that can still hurt a ship, and every lost ship
// done exploding (so its life is counted before the round is won).
bool SceneCombat::victoryReached() const {
    const CombatRound& round = CombatRound::shared();
    for (const std::unique_ptr<Turret>& turret : round.turrets)
        if (turret->hp > 0.0f)
            return false;
    for (const Projectile& projectile : round.projectiles)
        if (!projectile.isHarmless())
            return false;
    for (const std::unique_ptr<Ship>& ship : round.ships)
        if (ship->hp <= 0.0f && ship->removal == Unit::Present)
            return false;
    return true;
}

void SceneCombat::endRound() {
    CombatRound& round = CombatRound::shared();
    commands.clearDrag();
    round.combatState = CombatState::Ending;
    // Ships that finish exploding during Ending now cost no life.
    roundDecided = true;
    SceneRegistry& scenes = SceneRegistry::shared();
    // The round ends in any case, but the victory screen or the way back to the map is started
    // only while this scene is the active one.
    if (scenes.activeScene == this) {
        if (GameRun::shared().currentPointIsExit()) {
            gameResults::showVictory();
        } else if (Scene* navigation = scenes.get(SceneId::Navigation)) {
            systemCursor::setVisible(true);
            requestScene(navigation, 1);
        }
    }
    for (const std::unique_ptr<Ship>& ship : round.ships) {
        ship->brake();
        ship->stop();
    }
    // Start of the projectiles' fade in draw, measured on the round timer, which runs on during
    // Ending.
    roundEndTime = round.roundTimer;
}

void SceneCombat::selectGroup(int group) {
    // Key presses arrive whatever scene is current, so they are ignored here during a transition.
    if (transitionState == None)
        commands.selectGroup(group);
}

void SceneCombat::stopSelected() { commands.stopSelected(); }

int SceneCombat::onMouse(float x, float y, MouseAction action) {
    // The top HUD is asked first, then the tutorial message, then the field; a positive id ends
    // the search.
    int id = SceneWithTopHud::onMouse(x, y, action);
    if (id > 0)
        return id;
    TutorialState& tutorial = TutorialState::shared();
    if (tutorial.stepShown() && tutorial.currentStep()->messagePanel) {
        HudPanel& panel = *tutorial.currentStep()->messagePanel;
        id = panel.onScreenMouse(x, y, action);
        if (id > 0)
            return id;
    }
    // Only a press is held back over the HUD. Moves and releases still reach the commands, so a
    // drag begun on the field can end there.
    if (transitionState != None || (action == MouseAction::Press && pointerOnHud(x, y)))
        return 0;
    commands.onMouse(x, y, action);
    return 0;
}

bool SceneCombat::pointerOnHud(float x, float y) const {
    if (SceneWithTopHud::pointerOnHud(x, y))
        return true;
    const TutorialState& tutorial = TutorialState::shared();
    if (!tutorial.stepShown() || !tutorial.currentStep()->messagePanel)
        return false;
    const HudPanel& panel = *tutorial.currentStep()->messagePanel;
    return panel.coversScreenPoint(x, y);
}

// The caller's flag is ignored: the base class is told true every time.
void SceneCombat::updateBackdrop(float dt, bool) { Scene::updateBackdrop(dt, true); }

void SceneCombat::onTransitionedOut() { commands.clearDrag(); }

WarpMode SceneCombat::warpMode() const {
    const TransitionStep* step = current();
    if (!step)
        return WarpMode::Normal;
    // The step's sound code also decides how the ships look: Quiet shows them as usual, while
    // Silent hides them.
    switch (step->sound) {
    case TransitionStep::WarpIn: return WarpMode::WarpIn;
    case TransitionStep::Quiet: return WarpMode::Normal;
    case TransitionStep::WarpOut: return WarpMode::WarpOut;
    case TransitionStep::Silent: return WarpMode::Hidden;
    }
    return WarpMode::Hidden;
}

void SceneCombat::drawProjectiles(bool zones, float alpha) {
    for (Projectile& projectile : CombatRound::shared().projectiles)
        if (projectile.zone == zones)
            projectile.draw(alpha);
}

void SceneCombat::draw() {
    // The base scene is drawn alone here and the top HUD at the end, so that the field lies
    // between them.
    Scene::draw();
    CombatRound& round = CombatRound::shared();
    const CombatField& field = round.field;
    stationImage.draw(field.stationCentre.x, field.stationCentre.y, contentAlpha);
    for (int g = 0; g < 2; ++g)
        if (groupAbilities[g])
            abilityRules::drawActivationPicture(*groupAbilities[g], g + 1, contentAlpha);
    for (const std::unique_ptr<Turret>& turret : round.turrets)
        turret->draw(contentAlpha);
    // Projectiles fade out over the first second after victory: 0.25 seconds in, the factor is
    // 0.75.
    float fade = round.combatState == CombatState::Ending
                     ? std::clamp(1.0f - (round.roundTimer - roundEndTime), 0.0f, 1.0f)
                     : 1.0f;
    // Zones lie beneath the ships; all other projectiles are drawn above them in the second pass.
    drawProjectiles(true, contentAlpha * fade);
    attackCircleImage.draw(field.stationCentre.x, field.stationCentre.y, hudAlpha);
    WarpMode warp = warpMode();
    // Layers form the outer loop, so no ship's lower layer covers a higher layer of its neighbour.
    for (int layer = 0; layer <= 2; ++layer)
        for (const std::unique_ptr<Ship>& ship : round.ships)
            if (ship->removal != Unit::Removed)
                ship->drawLayer(contentAlpha, hudAlpha, warp, stepElapsed, layer);
    drawProjectiles(false, contentAlpha * fade);
    // The health bars follow in passes of their own, so that no ship or projectile hides them, and
    // they fade with the HUD.
    for (const std::unique_ptr<Turret>& turret : round.turrets)
        turret->drawTurretHealthBar(hudAlpha);
    for (const std::unique_ptr<Ship>& ship : round.ships)
        if (ship->removal != Unit::Removed)
            ship->drawShipHealthBar(hudAlpha);
    commands.draw(backdropAlpha * hudAlpha);
    SceneWithTopHud::draw();
    drawTutorial(hudAlpha);
}
