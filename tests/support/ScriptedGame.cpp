/*
 * Plays a whole game through the real screens and records what happened. play() runs main-loop
 * passes; in each, act() looks at the active scene and makes a player's next move, and once the
 * pass is over observe() compares the shared run, round and HUD state with the rules and fills the
 * history. The phase goes from setting up to playing when Play is pressed, to ended when Next is
 * pressed on a result screen, and to done when New Game is back. Decisions that span several
 * passes, such as a surrender or a detour, live in member flags that the handlers of the different
 * scenes share. Broken rules are collected as faults and do not throw.
 */
#include "support/ScriptedGame.h"

#include "combat/CombatRound.h"
#include "combat/SceneCombat.h"
#include "combat/Ship.h"
#include "combat/Turret.h"
#include "platform/RandomSource.h"
#include "starmap/DifficultyLevel.h"
#include "starmap/GameRun.h"
#include "starmap/PagedSelection.h"
#include "starmap/SceneGameResult.h"
#include "starmap/SceneNavigation.h"
#include "starmap/SceneNewGame.h"
#include "starmap/StarMap.h"
#include "starmap/StarMapRegistry.h"
#include "support/HeadlessGame.h"
#include "support/ScreenButtons.h"
#include "tutorial/TutorialState.h"
#include "ui/CommandId.h"
#include "ui/HudButtonSmall.h"
#include "ui/HudLabel.h"
#include "ui/HudLabelLarge.h"
#include "ui/HudLabelLargeWithQty.h"
#include "ui/SceneRegistry.h"
#include "ui/SceneWithTopHud.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace {
// Reaching this count also ends play(), so a rule broken on every pass cannot fill the history for
// hours.
const std::size_t mostFaultsKept = 20;
// Surrenders and detours in a round wait until it has run this long.
const float roundSecondsBeforeLeaving = 3.0f;
// Off the map, the popups and the panels: the pointer rests here between hovers.
const screenButtons::ScreenPoint restingPlace{800.0f, -400.0f};

SceneRegistry& scenes() { return SceneRegistry::shared(); }
Scene* sceneOf(SceneId id) { return scenes().get(id); }

// A pending scene counts as unsettled even before the active scene's own transition begins; a
// press in that gap would go to a screen about to leave.
bool settled(const Scene& scene) { return scene.transitionState == Scene::None && !scenes().pendingScene; }

// The point's place in the current map's list, found by address. The transcript needs an index,
// since a pointer would differ between two runs of the same choice. Gives -1 without a map or a
// point, or for a point of another map.
int pointIndex(const StarMapPoint* point) {
    const StarMap* map = GameRun::shared().currentMap;
    if (!map || !point)
        return -1;
    for (std::size_t i = 0; i < map->points.size(); ++i)
        if (map->points[i].get() == point)
            return static_cast<int>(i);
    return -1;
}

// The index of the running script, found by address in the tutorial list; -1 when none runs.
int runningTutorial() {
    const TutorialState& tutorial = TutorialState::shared();
    if (!tutorial.tutorialRunning || !tutorial.currentTutorial)
        return -1;
    for (std::size_t i = 0; i < tutorial.tutorials.size(); ++i)
        if (&tutorial.tutorials[i] == tutorial.currentTutorial)
            return static_cast<int>(i);
    return -1;
}

// Component k of the HUD strip's first row, or null when the strip, the row or the component is
// absent or is no HudLabel. checkRules() relies on the order in that row: level, rounds, lives,
// coins.
const HudLabel* topHudLabel(std::size_t k) {
    const HudPanel* strip = SceneWithTopHud::topHud();
    if (!strip || strip->rows.empty() || k >= strip->rows[0].components.size())
        return nullptr;
    return dynamic_cast<const HudLabel*>(strip->rows[0].components[k].get());
}

// The whole number a label shows, or -1 for anything else.
int shownValue(const HudLabel* label) {
    // One foreign character rejects the whole text: "12" gives 12, while "12 s" gives -1 and does
    // not pass as 12.
    if (!label || label->value.text.empty() || label->value.text.find_first_not_of("0123456789-") != std::string::npos)
        return -1;
    return std::atoi(label->value.text.c_str());
}

// The list must not be empty, because the result of min_element is dereferenced. Of equally near
// points the first in the list wins, which keeps replays the same.
StarMapPoint* nearestTo(const StarMapPoint& goal, const std::vector<StarMapPoint*>& points) {
    auto distanceToGoal = [&](const StarMapPoint* p) { return std::hypot(p->x - goal.x, p->y - goal.y); };
    return *std::min_element(points.begin(), points.end(), [&](const StarMapPoint* a, const StarMapPoint* b) {
        return distanceToGoal(a) < distanceToGoal(b);
    });
}

const char* outcomeName(RoundRecord::Outcome outcome) {
    switch (outcome) {
    case RoundRecord::Won: return "won";
    case RoundRecord::Lost: return "lost";
    case RoundRecord::Surrendered: return "surrendered";
    default: return "running";
    }
}
}

int GameHistory::roundsWon() const {
    return static_cast<int>(std::count_if(rounds.begin(), rounds.end(),
                                          [](const RoundRecord& r) { return r.outcome == RoundRecord::Won; }));
}

std::string GameHistory::transcript() const {
    std::ostringstream out;
    out << std::setprecision(9);  // round times to the last bit, for replays
    out << "map " << mapName << " at level " << levelPlayed << (difficultyButtonRefused ? " (level fixed)" : "")
        << "\n";
    for (const RoundRecord& r : rounds) {
        out << "round " << r.number << " at point " << r.point << (r.atExit ? " (exit)" : "") << ", tutorial "
            << r.tutorial << ", tasks";
        for (int task : r.tasksShown)
            out << " " << task;
        out << ", refused " << r.stepActionsRefused << ", " << outcomeName(r.outcome) << ", lives " << r.livesBefore
            << " -> " << r.livesAfter << ", " << r.passes << " passes, " << r.roundTime << " s\n";
    }
    out << "collected";
    for (int count : collected)
        out << " " << count;
    out << "; bought " << revealsBought << " reveals and " << livesBought << " lives; shops reopened " << shopsReopened
        << "; detours " << detours << "\nlives";
    // Each entry is stored as (pass, lives) but printed the other way round: (120, 3) becomes
    // "3@120".
    for (const auto& [pass, value] : lives)
        out << " " << value << "@" << pass;
    out << "\nresult "
        << (result == GameResult::Victory  ? "victory"
            : result == GameResult::Defeat ? "defeat"
                                           : "none")
        << (surrendered ? " by surrender" : "") << (stuck ? " (stuck)" : "") << ", shown rounds " << shownRounds
        << " lives " << shownLives << " coins " << shownCoins << "; back at New Game " << backAtNewGame
        << ", map reset " << mapResetAfterNext << "; " << passes << " passes\n";
    for (const std::string& f : faults)
        out << "fault: " << f << "\n";
    return out.str();
}

// The player and this class draw from separate generators. The multiplication wraps at 32 bits and
// the two seeds differ for every chosen seed: seed 1 gives the player 2654435762. Members are
// initialised in the order of their declaration, player before choice, so the player's seed has to
// come from the parameter and not from the member.
ScriptedGame::ScriptedGame(HeadlessGame& headless, const GameChoice& chosen)
    : player(chosen.seed * 2654435761u + 1u), game(headless), choice(chosen), random(chosen.seed) {
    player.aimErrorPx = chosen.aimErrorPx;
    player.careful = chosen.carefulPlayer;
}

GameHistory ScriptedGame::play() {
    std::clock_t started = std::clock();
    // Seeding comes before the first pass, so that everything the game draws from the shared
    // source during play repeats for the same choice.
    RandomSource::shared().seed(choice.seed);
    if (const StarMap* map = StarMapRegistry::shared().map(choice.mapIndex))
        history.mapName = map->name;
    // The pass counter belongs to the headless game and may already stand above 0 after an earlier
    // game, so limits and totals are taken from this start value.
    long firstPass = game.passes;
    while (phase != Phase::Done && game.passes - firstPass < longestGamePasses &&
           history.faults.size() < mostFaultsKept) {
        // The test for a positive drawEvery comes first and keeps the remainder from dividing by
        // 0. With 500, the passes numbered 0, 500, 1000 and so on are drawn.
        bool drawn = choice.drawEvery > 0 && game.passes % choice.drawEvery == 0;
        // The moves are made inside the pass and observed after it, so observe() sees the state
        // the whole pass left behind.
        game.pass([this] { act(); }, drawn);
        observe();
        if (afterEachPass)
            afterEachPass();
    }
    // The loop has three ways to end; this singles out the pass limit, which is 4 * 3600 * 50 =
    // 720000 passes.
    if (phase != Phase::Done && history.faults.size() < mostFaultsKept)
        fault("the game did not end in four hours of play");
    history.passes = game.passes - firstPass;
    history.cpuSeconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    return history;
}

// Each fault carries the pass it was noticed in, to find the moment again in a replay. Faults
// beyond the limit are dropped.
void ScriptedGame::fault(const std::string& what) {
    if (history.faults.size() < mostFaultsKept)
        history.faults.push_back("pass " + std::to_string(game.passes) + ": " + what);
}

// A missing button is recorded but not retried here; if the scene stays the same, act() comes back
// to it on the next pass.
void ScriptedGame::pressOrFault(Scene& scene, int id) {
    if (!screenButtons::press(scene, id))
        fault("no active button " + std::to_string(id) + " on " + scene.name());
}

// One look at the screen a pass, as a player's: the scene on it decides what to do. Screens
// in a transition take no presses, so the player waits for them, except in a round, where
// the player watches the round itself.
void ScriptedGame::act() {
    Scene* active = scenes().activeScene;
    if (!active)
        return;
    if (SceneCombat* combat = scenes().get<SceneCombat>(SceneId::Combat); combat && active == combat) {
        actOnCombat(*combat);
        return;
    }
    if (!settled(*active))
        return;
    if (active == sceneOf(SceneId::MainMenu)) {
        pressOrFault(*active, cmdNewGame);
    } else if (active == sceneOf(SceneId::NewGame)) {
        actOnNewGame(*active);
    } else if (active == sceneOf(SceneId::MapSelect)) {
        actOnPagedList(*active, cmdMapFirst + choice.mapIndex, choice.mapIndex, mapChosen);
    } else if (active == sceneOf(SceneId::DifficultySelect)) {
        actOnPagedList(*active, cmdDifficultyFirst + choice.level, choice.level, levelChosen);
    } else if (active == sceneOf(SceneId::Navigation)) {
        actOnStarMap(*scenes().get<SceneNavigation>(SceneId::Navigation));
    } else if (takeDetour(*active)) {
        // The detour is asked before the in-game menu's own branch, so a menu opened for a detour
        // is left by the detour. A menu that reaches the branch below should have been opened to
        // surrender.
        return;
    } else if (active == sceneOf(SceneId::InGameMenu)) {
        if (!surrendering)
            fault("the in-game menu opened unasked");
        pressOrFault(*active, surrendering ? cmdSurrender : cmdInGameBack);
    } else if (active == sceneOf(SceneId::Surrender)) {
        pressOrFault(*active, cmdSurrenderConfirm);
    } else if (active == sceneOf(SceneId::Victory)) {
        actOnResult(*scenes().get<SceneGameResult>(SceneId::Victory), GameResult::Victory, cmdVictoryNext);
    } else if (active == sceneOf(SceneId::Defeat)) {
        actOnResult(*scenes().get<SceneGameResult>(SceneId::Defeat), GameResult::Defeat, cmdDefeatNext);
    } else if (active != sceneOf(SceneId::Loading)) {
        // The loading screen is the one known screen that needs no press; anything else that gets
        // here is a fault.
        fault("an unexpected screen: " + active->name());
    }
}

// The map first, since the first map fixes the level and turns the Difficulty button off;
// the player then tries that button all the same.
void ScriptedGame::actOnNewGame(Scene& scene) {
    // New Game is seen a second time once Next has been pressed on the result, and then it ends
    // the game instead of setting one up.
    if (phase == Phase::Ended) {
        checkMapReset();
        phase = Phase::Done;
        return;
    }
    if (choice.playAsSetUp)
        mapChosen = levelChosen = true;
    if (!choice.chooseLevel)
        levelChosen = true;
    // One step a pass: the lists are separate screens that set mapChosen and levelChosen, and each
    // return to this screen takes the next step still open.
    if (!mapChosen) {
        pressOrFault(scene, cmdChooseMap);
    } else if (!levelChosen) {
        if (screenButtons::press(scene, cmdChooseDifficulty))
            return;
        // press() has refused, so the button is either inactive or absent. find() takes any mode
        // and tells the two apart; an inactive button is clicked all the same, as a player might,
        // and the refusal is noted.
        if (screenButtons::Found off = screenButtons::find(scene, cmdChooseDifficulty)) {
            screenButtons::ScreenPoint at = screenButtons::inside(*off.panel, *off.button);
            ScriptedPlayer::click(at.x, at.y);
            history.difficultyButtonRefused = true;
        } else {
            fault("no Difficulty button");
        }
        // Set even after a refusal, or the player would try the same button on every pass and
        // never reach Play.
        levelChosen = true;
    } else {
        history.levelPlayed = GameRun::shared().difficultyIndex;
        if (GameRun::shared().currentMap != StarMapRegistry::shared().map(choice.mapIndex))
            fault("the chosen map is not the one to be played");
        pressOrFault(scene, cmdStartGame);
        // The phase changes with the press, not with the next screen, so observe() begins its
        // checks at the end of this same pass.
        phase = Phase::Playing;
        // The first entry is the value that observe() compares later lives with; while the list is
        // empty it records no changes.
        history.lives.emplace_back(game.passes, GameRun::shared().lives);
    }
}

// An entry of a list six to a page: its page button first when its page is not shown.
void ScriptedGame::actOnPagedList(Scene& scene, int entryId, int entry, bool& chosen) {
    // An entry on another page has no active button, so the press fails and the page button is
    // pressed instead. The entry is tried again on a later pass, and chosen is set only by a press
    // on the entry itself.
    if (screenButtons::press(scene, entryId)) {
        chosen = true;
        return;
    }
    pressOrFault(scene, pagedSelection::pageOf(entry) + 1);
}

void ScriptedGame::actOnStarMap(SceneNavigation& navigation) {
    GameRun& run = GameRun::shared();
    if (phase != Phase::Playing)
        return;
    // At least n rounds, where actOnCombat() asks for exactly n: if round 2 was to be surrendered
    // but ended before the wait was over, the map is reached with 2 rounds played and the
    // surrender happens here.
    bool surrenderDue = (choice.surrenderInRound > 0 && run.roundsPlayed >= choice.surrenderInRound) ||
                        (choice.surrenderAfterRound > 0 && run.roundsPlayed >= choice.surrenderAfterRound);
    // Open popups come first, so a won reward is collected and a shop is left before a surrender,
    // a detour or the next point is considered.
    if (navigation.popupState == SceneNavigation::ShopPopupShown) {
        actOnShop(navigation);
    } else if (navigation.popupState == SceneNavigation::PointPopupShown && !navigation.popupDismissable) {
        // A popup that cannot be dismissed is taken for the result of a won round; the cards that
        // open under the pointer are told apart by this flag.
        collectRoundReward(navigation);
    } else if (surrendering || history.stuck || surrenderDue) {
        // Kept from here on, because the in-game menu is handled on a later pass and reads this
        // flag to choose Surrender over Back.
        surrendering = true;
        pressOrFault(navigation, cmdOpenInGameMenu);
    } else if (takeDetour(navigation)) {
        return;
    } else if (shopReopenDue) {
        reopenShop(navigation);
    } else {
        enterAPoint(navigation);
    }
}

// A shop sells one item a press for a coin: the exit's place while it is unknown, else lives.
void ScriptedGame::actOnShop(SceneNavigation& navigation) {
    GameRun& run = GameRun::shared();
    const StarMapPoint* shop = run.currentPoint;
    // The popup stays up for several passes and comes back when the shop is reopened, so comparing
    // with the last shop seen counts it once and schedules one reopening.
    if (shop != shopShown) {
        shopShown = shop;
        shopReopenDue = true;
        history.collected[static_cast<int>(RewardKind::Shop)] += 1;
    }
    const StarMapPoint* exit = run.currentMap ? run.currentMap->exitPoint() : nullptr;
    bool exitKnown = exit && exit->discovered;
    const int revealFirst[4] = {cmdBuyRevealFirst, cmdBuyRevealSecond, cmdBuyLifeFirst, cmdBuyLifeSecond};
    const int lifeFirst[4] = {cmdBuyLifeFirst, cmdBuyLifeSecond, cmdBuyRevealFirst, cmdBuyRevealSecond};
    for (int id : exitKnown ? lifeFirst : revealFirst) {
        // The counters are copied before the press, since the purchase takes effect within it and
        // the check below needs the old values.
        int coins = run.coins, lives = run.lives;
        if (!screenButtons::press(navigation, id))
            continue;
        bool life = id == cmdBuyLifeFirst || id == cmdBuyLifeSecond;
        (life ? history.livesBought : history.revealsBought) += 1;
        // With 3 coins and 2 lives, buying a life must leave 2 coins and 3 lives, and buying a
        // reveal 2 coins and 2 lives.
        if (run.coins != coins - 1 || run.lives != lives + (life ? 1 : 0))
            fault("a purchase did not cost one coin for its item");
        if (!life && !(exit && exit->discovered))
            fault("a bought reveal left the exit unknown");
        // One purchase a pass. The next pass chooses again, so once a reveal has made the exit
        // known, lives move to the front.
        return;
    }
    // No item could be pressed, so nothing more can be bought and the shop is left.
    pressOrFault(navigation, cmdShopBack);
}

// Back on the result of a won round applies what the popup names.
void ScriptedGame::collectRoundReward(SceneNavigation& navigation) {
    GameRun& run = GameRun::shared();
    const StarMapPoint* point = run.currentPoint;
    // The shown page serves both as the reward's label and as the index into collected. It is read
    // before Back, which closes the popup it belongs to.
    int label = navigation.pointPopup->shownPage;
    // A random point is counted here in addition to the reward it turned out to hold, so one win
    // can raise two counts.
    if (point && point->content == PointContent::Random)
        history.collected[static_cast<int>(RewardKind::Random)] += 1;
    int coins = run.coins, lives = run.lives;
    pressOrFault(navigation, cmdPopupBack);
    // Pages outside the plain rewards have no counter change to check. Shops are counted in
    // actOnShop().
    if (label < 0 || label >= static_cast<int>(PointLabel::Shop))
        return;
    history.collected[static_cast<std::size_t>(label)] += 1;
    int coinChange = run.coins - coins, lifeChange = run.lives - lives;
    switch (static_cast<RewardKind>(label)) {
    case RewardKind::GainCoin:
        if (coinChange != 1)
            fault("+ Coin gave " + std::to_string(coinChange));
        break;
    case RewardKind::LoseCoin:
        // Coins stop at 0: from 2 coins the change must be -1, from 0 coins it must be 0.
        if (coinChange != (coins > 0 ? -1 : 0))
            fault("- Coin took " + std::to_string(-coinChange));
        break;
    case RewardKind::GainLife:
        if (lifeChange != 1)
            fault("+ Life gave " + std::to_string(lifeChange));
        break;
    case RewardKind::LoseLife:
        if (lifeChange != -1)
            fault("- Life took " + std::to_string(-lifeChange));
        break;
    case RewardKind::Reveal:
        if (!run.currentMap->exitPoint() || !run.currentMap->exitPoint()->discovered)
            fault("Reveal left the exit unknown");
        break;
    default: break;
    }
}

// The card of the shop the player stands on offers the shop again, once a visit.
void ScriptedGame::reopenShop(SceneNavigation& navigation) {
    // Cleared before the attempt, so a card that fails to open gives one fault and the player
    // moves on.
    shopReopenDue = false;
    const StarMapPoint* shop = GameRun::shared().currentPoint;
    if (!shop || !hover(navigation, *shop)) {
        fault("the shop's card did not open");
        return;
    }
    pressOrFault(navigation, cmdOpenShop);
    if (navigation.popupState == SceneNavigation::ShopPopupShown)
        history.shopsReopened += 1;
}

// Brings the pointer from its resting place to the point; true when the point's card opened.
bool ScriptedGame::hover(SceneNavigation& navigation, const StarMapPoint& point) {
    // Going by way of the resting place makes the last move an arrival at the point, even when the
    // pointer was already on it or on a neighbour.
    ScriptedPlayer::moveTo(restingPlace.x, restingPlace.y);
    // Map coordinates are scaled to reference pixels: a point at (0.5, -0.25) is hovered at (270,
    // -135). The card is expected to be open as soon as the move has been handled.
    ScriptedPlayer::moveTo(point.x * 540.0f, point.y * 540.0f);
    return navigation.popupState == SceneNavigation::PointPopupShown && navigation.hoveredPoint == &point;
}

// Looks at the card of every point in reach: Play is active where the point can be entered.
// A possible exit that can be entered holds the exit; a revealed exit further on draws the
// player to the open point nearest to it.
void ScriptedGame::enterAPoint(SceneNavigation& navigation) {
    GameRun& run = GameRun::shared();
    std::vector<StarMapPoint*> open, exits;
    for (const auto& point : run.currentMap->points) {
        if (point->access != PointAccess::Reachable)
            continue;
        if (!hover(navigation, *point)) {
            fault("no card for point " + std::to_string(pointIndex(point.get())));
            continue;
        }
        // The Play button is shared by all cards and shows the state of the point hovered last, so
        // it has to be read before the next hover.
        if (navigation.playButton->mode != HudComponent::Normal)
            continue;
        (point->kind == PointKind::PossibleExit ? exits : open).push_back(point.get());
    }
    ScriptedPlayer::moveTo(restingPlace.x, restingPlace.y);
    // With exploreRounds at 0 this holds from the start, and an exit is taken as soon as it can be
    // entered.
    const bool exitTime = run.roundsPlayed >= choice.exploreRounds;
    const StarMapPoint* exit = run.currentMap->exitPoint();
    // An enterable exit is taken when it is time or when nothing else is open. Otherwise a known
    // exit draws the player to the nearest open point, and failing that the generator picks one.
    // With exploreRounds 3 and 1 round played, an open exit is passed over for a random open
    // point.
    StarMapPoint* target = nullptr;
    if (!exits.empty() && (open.empty() || exitTime))
        target = exits.front();
    else if (!open.empty() && exitTime && exit && exit->discovered)
        target = nearestTo(*exit, open);
    else if (!open.empty())
        target = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random)];
    if (!target) {
        fault("no point to enter");
        // Being stuck makes actOnStarMap() surrender on the next pass, so the game still reaches a
        // result screen.
        history.stuck = true;
        return;
    }
    // The search above left the pointer at rest, so the card has to be opened again: its buttons
    // are found only while the popup is shown.
    if (!hover(navigation, *target) || !screenButtons::press(navigation, cmdPlayPoint)) {
        fault("the chosen point could not be entered");
        history.stuck = true;
    }
}

void ScriptedGame::actOnCombat(SceneCombat& combat) {
    const CombatRound& round = CombatRound::shared();
    bool surrenderDue = choice.surrenderInRound > 0 && GameRun::shared().roundsPlayed == choice.surrenderInRound &&
                        round.combatState == CombatState::Running && round.roundTimer > roundSecondsBeforeLeaving;
    // surrendering can be set without a surrender being due, when observeRound() gives up on a
    // round that runs too long.
    if (surrenderDue || surrendering) {
        // The press waits until the scene is settled, and the player stops fighting meanwhile.
        if (settled(combat)) {
            surrendering = true;
            pressOrFault(combat, cmdOpenInGameMenu);
        }
        return;
    }
    bool detourDue = detour == Detour::None && choice.detourInRound == GameRun::shared().roundsPlayed &&
                     round.combatState == CombatState::Running && round.roundTimer > roundSecondsBeforeLeaving;
    // A detour that has come back from the menu goes on to the guide without a new wait. When no
    // step is taken, the round is played as usual.
    if ((detourDue || detour == Detour::BackFromMenu) && settled(combat) && takeDetour(combat))
        return;
    player.play(combat);
}

// A look into the in-game menu and the guide, from the round and from the star map, and back
// each time. The round stands still while the player is away.
bool ScriptedGame::takeDetour(Scene& scene) {
    // Each step is tied to the scene it may be taken from. In any other scene the state stays as
    // it is and false is returned, so act() can ask on every screen.
    const float roundTime = CombatRound::shared().roundTimer;
    Scene* combat = sceneOf(SceneId::Combat);
    // The round time is noted when the player leaves the combat scene, for backTo() to compare
    // with. Leaving the menu or the guide must not overwrite it.
    auto away = [&](int id, Detour next) {
        if (&scene == combat)
            roundTimeLeft = roundTime;
        pressOrFault(scene, id);
        detour = next;
        return true;
    };
    auto backTo = [&](Detour next) {
        // The comparison is exact, since a timer that stands still keeps the same value. The visit
        // from the star map is left out, as no time was noted for it.
        if (detour != Detour::InGuideFromMap && roundTime != roundTimeLeft)
            fault("the round went on behind " + scene.name() + " by " + std::to_string(roundTime - roundTimeLeft));
        history.detours += 1;
        return away(&scene == sceneOf(SceneId::Help) ? cmdGuideBack : cmdInGameBack, next);
    };
    switch (detour) {
    // Whether a detour is due is decided in actOnCombat(); this step trusts its caller and checks
    // the scene alone.
    case Detour::None: return &scene == combat && away(cmdOpenInGameMenu, Detour::InMenu);
    case Detour::InMenu: return &scene == sceneOf(SceneId::InGameMenu) && backTo(Detour::BackFromMenu);
    case Detour::BackFromMenu: return &scene == combat && away(cmdOpenGuide, Detour::InGuide);
    case Detour::InGuide: return &scene == sceneOf(SceneId::Help) && backTo(Detour::BackInRound);
    case Detour::BackInRound:
        // The second look into the guide belongs to the star map directly after the detour's
        // round, while the rounds played still equal its number.
        if (&scene != sceneOf(SceneId::Navigation) || GameRun::shared().roundsPlayed != choice.detourInRound)
            return false;
        return away(cmdOpenGuide, Detour::InGuideFromMap);
    case Detour::InGuideFromMap: return &scene == sceneOf(SceneId::Help) && backTo(Detour::Done);
    default: return false;
    }
}

void ScriptedGame::actOnResult(SceneGameResult& result, GameResult kind, int nextId) {
    // After Next the phase is Ended, so the screen is read and left once even if it stays active
    // for more passes.
    if (phase != Phase::Playing)
        return;
    const GameRun& run = GameRun::shared();
    history.result = kind;
    history.surrendered = surrendering;
    history.shownRounds = shownValue(result.roundsLabel);
    history.shownLives = shownValue(result.livesLabel);
    history.shownCoins = shownValue(result.coinsLabel);
    // The labels are compared with the run before Next is pressed, because Next resets the game. A
    // label without a whole number reads as -1 and so fails here too.
    if (history.shownRounds != run.roundsPlayed || history.shownLives != run.lives || history.shownCoins != run.coins)
        fault("the result screen does not show the run's counters");
    if (result.difficultyLabel->text.text != DifficultyLevel::at(run.difficultyIndex).difficultyName)
        fault("the result screen shows another level");
    pressOrFault(result, nextId);
    phase = Phase::Ended;
}

// Next forgets the game on the map: only its start points are in sight and in reach, and no
// point holds anything.
void ScriptedGame::checkMapReset() {
    // Set before the map is looked up, so the return to New Game is recorded even when the reset
    // cannot be checked.
    history.backAtNewGame = true;
    const StarMap* map = StarMapRegistry::shared().map(choice.mapIndex);
    if (!map)
        return;
    bool reset = true;
    for (const auto& point : map->points) {
        bool start = point->kind == PointKind::Start;
        reset = reset && point->discovered == start &&
                point->access == (start ? PointAccess::Reachable : PointAccess::Hidden) &&
                point->content == PointContent::Reward && !point->holdsAnyReward();
    }
    history.mapResetAfterNext = reset;
}

void ScriptedGame::observe() {
    const GameRun& run = GameRun::shared();
    if (phase == Phase::Playing) {
        observeRound();
        checkRules();
    }
    // Changes are recorded until the result has been left. Done is excluded because the counters
    // may by then belong to a fresh run.
    if (phase != Phase::SettingUp && !history.lives.empty() && history.lives.back().second != run.lives &&
        phase != Phase::Done)
        history.lives.emplace_back(game.passes, run.lives);
}

// A round opens when it is set up (the rounds played go up) and closes when it is won or the
// defeat screen is on its way.
void ScriptedGame::observeRound() {
    const GameRun& run = GameRun::shared();
    const CombatRound& round = CombatRound::shared();
    Scene* active = scenes().activeScene;
    Scene* defeat = sceneOf(SceneId::Defeat);
    // roundsSeen trails the run's own counter, so each new round opens one record, on the pass its
    // set-up is first noticed.
    if (run.roundsPlayed > roundsSeen) {
        roundsSeen = run.roundsPlayed;
        RoundRecord record;
        record.number = run.roundsPlayed;
        record.point = pointIndex(run.currentPoint);
        record.atExit = run.currentPointIsExit();
        record.tutorial = runningTutorial();
        record.livesBefore = run.lives;
        history.rounds.push_back(record);
        player.startRound();
        roundOpen = true;
    }
    if (!roundOpen)
        return;
    RoundRecord& record = history.rounds.back();
    // Passes spent in the menu or the guide are left out, so a detour does not use up the round's
    // limit.
    if (active == sceneOf(SceneId::Combat))
        record.passes += 1;
    // Copied on every pass while the round is open, so the record is already complete when the
    // round closes.
    record.tasksShown = player.stepsShown;
    record.stepActionsRefused = player.stepActionsRefused;
    bool won = round.combatState == CombatState::Ending;
    // A defeat screen still pending already closes the round, before the scene changes.
    bool lost = scenes().pendingScene == defeat || active == defeat;
    if (!won && !lost) {
        if (record.passes > longestRoundPasses && !surrendering) {
            // The limit is 30 * 60 * 50 = 90000 passes. Setting surrendering makes actOnCombat()
            // leave the round, and also keeps this fault from being repeated.
            fault("round " + std::to_string(record.number) + " did not end in half an hour");
            surrendering = true;
        }
        return;
    }
    // A win goes before a surrender, so a round won after the decision to surrender still counts
    // as won.
    record.outcome = won ? RoundRecord::Won : surrendering ? RoundRecord::Surrendered : RoundRecord::Lost;
    record.livesAfter = run.lives;
    record.roundTime = round.roundTimer;
    roundOpen = false;
}

// The rules of a run that hold on every frame.
void ScriptedGame::checkRules() {
    const GameRun& run = GameRun::shared();
    if (run.lives < 0 || run.coins < 0)
        fault("a counter below 0: lives " + std::to_string(run.lives) + ", coins " + std::to_string(run.coins));
    const HudLabel* level = topHudLabel(0);
    const HudLabel* counters[3] = {topHudLabel(1), topHudLabel(2), topHudLabel(3)};
    const int values[3] = {run.roundsPlayed, run.lives, run.coins};
    // The texts must match exactly; a missing label is reported as showing nothing.
    for (int k = 0; k < 3; ++k)
        if (!counters[k] || counters[k]->value.text != std::to_string(values[k]))
            fault("the top HUD shows " + (counters[k] ? counters[k]->value.text : std::string("nothing")) +
                  " for counter " + std::to_string(k) + " of the run's " + std::to_string(values[k]));
    if (!level || level->iconIndex != run.difficultyIndex ||
        level->text.text != DifficultyLevel::at(run.difficultyIndex).difficultyName)
        fault("the top HUD shows another level");
    // The range is written as a negated "inside" test so that a NaN fails it too: every comparison
    // with NaN is false, while hp < 0 || hp > maxHp would let it pass.
    for (const auto& ship : CombatRound::shared().ships)
        if (!(ship->hp >= 0.0f && ship->hp <= Unit::maxHp) || !std::isfinite(ship->position.x) ||
            !std::isfinite(ship->position.y))
            fault("a ship out of its bounds");
    for (const auto& turret : CombatRound::shared().turrets)
        if (!(turret->hp >= 0.0f && turret->hp <= Unit::maxHp))
            fault("a turret's hit points out of their bounds");
}
