#include "starmap/DifficultyLevel.h"
#include "starmap/StarMapLayout.h"
#include "support/WholeGameFixture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace {
const int beginner2 = 1, moderate2 = 5, insane = 10;

std::string withoutSpaces(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

std::string summary(const GameHistory& game) {
    return game.transcript() + std::to_string(game.cpuSeconds) + " s CPU\n";
}

// One line a game, for the test's output: how it went and what it cost.
void report(const GameHistory& game) {
    const char* result = game.result == GameResult::Victory ? "victory" : "defeat";
    std::printf("%s at level %d: %s after %zu rounds, %ld passes, %.2f s CPU\n", game.mapName.c_str(), game.levelPlayed,
                result, game.rounds.size(), game.passes, game.cpuSeconds);
}

// Whole games from the main menu to the result screen and back to New Game, played through
// the real input handlers by the scripted player, with the rules of the run checked on every
// pass of the main loop.
class ScriptedWholeGameTest : public WholeGameFixture {
protected:
    // What every game keeps to, whatever its end: it ended and came back to New Game with the
    // map reset, no rule broke, no step of a tutorial refused the player's action, the
    // result screen showed the run, and nothing went wrong in the log.
    void expectAFinishedGame(const GameHistory& game) {
        EXPECT_TRUE(game.faults.empty()) << summary(game);
        EXPECT_NE(game.result, GameResult::Unfinished) << summary(game);
        EXPECT_FALSE(game.stuck) << summary(game);
        EXPECT_TRUE(game.backAtNewGame && game.mapResetAfterNext) << summary(game);
        EXPECT_EQ(game.shownRounds, static_cast<int>(game.rounds.size())) << summary(game);
        ASSERT_FALSE(game.lives.empty());
        EXPECT_EQ(game.shownLives, game.lives.back().second) << summary(game);
        for (const RoundRecord& round : game.rounds)
            EXPECT_EQ(round.stepActionsRefused, 0) << "round " << round.number << "\n" << summary(game);
        EXPECT_EQ(errorLines(), std::vector<std::string>());
    }
};

struct WholeGameCase {
    int mapIndex;
    int level;
};

void PrintTo(const WholeGameCase& c, std::ostream* out) { *out << "map " << c.mapIndex << ", level " << c.level; }

class EveryMapTest : public ScriptedWholeGameTest, public ::testing::WithParamInterface<WholeGameCase> {};

// A victory comes from a won round at the exit, a defeat from a lost round or from the last
// life. The first map is played at the first level whatever was asked, with the Difficulty
// button out of reach; it teaches in its first rounds, the other teaching levels in every
// round, and the harder levels never.
TEST_P(EveryMapTest, AGameEndsInVictoryOrDefeatWithTheRulesKept) {
    const WholeGameCase c = GetParam();
    GameChoice choice;
    choice.mapIndex = c.mapIndex;
    choice.level = c.level;
    choice.seed = static_cast<std::uint32_t>(100 * c.mapIndex + c.level + 1);
    GameHistory game = playGame(choice);
    report(game);
    expectAFinishedGame(game);
    ASSERT_FALSE(game.rounds.empty());
    const bool firstMap = c.mapIndex == 0;
    EXPECT_EQ(game.levelPlayed, firstMap ? 0 : c.level);
    EXPECT_EQ(game.difficultyButtonRefused, firstMap);
    const RoundRecord& last = game.rounds.back();
    if (game.result == GameResult::Victory) {
        EXPECT_TRUE(last.atExit && last.outcome == RoundRecord::Won) << summary(game);
        for (std::size_t r = 0; r + 1 < game.rounds.size(); ++r)
            EXPECT_FALSE(game.rounds[r].atExit) << "a round at the exit before the last";
    } else {
        EXPECT_TRUE(last.outcome == RoundRecord::Lost || game.shownLives == 0) << summary(game);
    }
    for (const RoundRecord& round : game.rounds) {
        int expected = firstMap                                                 ? std::min(round.number - 1, 3)
                       : DifficultyLevel::at(game.levelPlayed).tutorialEligible ? 3
                                                                                : -1;
        EXPECT_EQ(round.tutorial, expected) << "round " << round.number;
    }
}

std::vector<WholeGameCase> everyMapAtTwoLevels() {
    std::vector<WholeGameCase> cases;
    for (int map = 0; map < static_cast<int>(StarMapLayout::all().size()); ++map)
        for (int level : {beginner2, moderate2})
            cases.push_back({map, level});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest, ::testing::ValuesIn(everyMapAtTwoLevels()),
                         [](const ::testing::TestParamInfo<WholeGameCase>& info) {
                             const WholeGameCase& c = info.param;
                             std::string map = withoutSpaces(StarMapLayout::all()[c.mapIndex].name);
                             std::string level = withoutSpaces(DifficultyLevel::at(c.level).difficultyName);
                             return map + (c.mapIndex == 0 ? "_Asked" : "_") + level;
                         });

// Players who take every point they can before the exit, on the larger maps: together they
// win rounds, collect every kind of reward (and win shops and random points), buy in shops,
// and reach the exit.
TEST_F(ScriptedWholeGameTest, AcrossGamesEveryRewardKindIsCollectedAndShopsSell) {
    std::array<int, rewardKindCount> collected{};
    int purchases = 0, victories = 0, reopened = 0;
    const int maps[] = {5, 9, 13, 15, 17, 7};
    for (int map : maps) {
        GameChoice choice;
        choice.mapIndex = map;
        choice.level = beginner2;
        choice.seed = static_cast<std::uint32_t>(7 + map);
        choice.exploreRounds = 1000;
        GameHistory game = playGame(choice);
        report(game);
        expectAFinishedGame(game);
        for (int k = 0; k < rewardKindCount; ++k)
            collected[static_cast<std::size_t>(k)] += game.collected[static_cast<std::size_t>(k)];
        purchases += game.purchases();
        victories += game.result == GameResult::Victory;
        reopened += game.shopsReopened;
    }
    for (int k = 0; k < rewardKindCount; ++k)
        EXPECT_GT(collected[static_cast<std::size_t>(k)], 0) << "reward kind " << k;
    EXPECT_GT(purchases, 0);
    EXPECT_GT(reopened, 0);
    EXPECT_GT(victories, 0);
}

// A weak player (its clicks on turrets land well off them, and it leaves hurt ships where they
// are) at the hardest level on a small map loses its lives; the defeat screen shows none left.
TEST_F(ScriptedWholeGameTest, AWeakPlayerOnTheHardestLevelLosesItsLivesAndSeesDefeat) {
    GameChoice choice;
    choice.mapIndex = 2;
    choice.level = insane;
    choice.seed = 3;
    choice.aimErrorPx = 45.0f;
    choice.carefulPlayer = false;
    GameHistory game = playGame(choice);
    report(game);
    expectAFinishedGame(game);
    EXPECT_EQ(game.result, GameResult::Defeat);
    EXPECT_EQ(game.shownLives, 0);
    for (std::size_t i = 1; i < game.lives.size(); ++i)
        EXPECT_EQ(game.lives[i].second, game.lives[i - 1].second - 1) << "lives only go, one ship at a time";
}

struct SurrenderCase {
    const char* name;
    int inRound, afterRound;
};

void PrintTo(const SurrenderCase& c, std::ostream* out) { *out << c.name; }

class SurrenderTest : public ScriptedWholeGameTest, public ::testing::WithParamInterface<SurrenderCase> {};

// Surrender in the in-game menu, opened from a running round or from the star map, confirmed
// on the surrender screen, ends the game in defeat with the lives still left; Next goes back
// to New Game with the map reset.
TEST_P(SurrenderTest, SurrenderFromTheInGameMenuLeadsToDefeat) {
    GameChoice choice;
    choice.mapIndex = 6;
    choice.level = beginner2;
    choice.seed = 21;
    choice.surrenderInRound = GetParam().inRound;
    choice.surrenderAfterRound = GetParam().afterRound;
    GameHistory game = playGame(choice);
    report(game);
    expectAFinishedGame(game);
    EXPECT_EQ(game.result, GameResult::Defeat);
    EXPECT_TRUE(game.surrendered);
    EXPECT_GT(game.shownLives, 0);
    const int played = std::max(GetParam().inRound, GetParam().afterRound);
    ASSERT_EQ(game.rounds.size(), static_cast<std::size_t>(played)) << summary(game);
    EXPECT_EQ(game.rounds.back().outcome, GetParam().inRound > 0 ? RoundRecord::Surrendered : RoundRecord::Won);
}

INSTANTIATE_TEST_SUITE_P(Places, SurrenderTest,
                         ::testing::Values(SurrenderCase{"FromARound", 2, 0}, SurrenderCase{"FromTheStarMap", 0, 1}),
                         [](const ::testing::TestParamInfo<SurrenderCase>& info) { return info.param.name; });

// A failure can be played again: a game from a fixed seed (a fresh start of the program each
// time) goes the same way, round by round and life by life. Drawing takes no part in it: the
// same game drawn on other frames goes the same way too.
TEST_F(ScriptedWholeGameTest, GamesFromAFixedSeedReplayTheSame) {
    const WholeGameCase games[] = {{7, beginner2}, {10, moderate2}};
    for (const WholeGameCase& c : games) {
        GameChoice choice;
        choice.mapIndex = c.mapIndex;
        choice.level = c.level;
        choice.seed = static_cast<std::uint32_t>(31 + c.mapIndex);
        GameHistory first = playGame(choice);
        GameHistory second = playGame(choice);
        report(first);
        EXPECT_GT(first.rounds.size(), 1u);
        EXPECT_EQ(first.transcript(), second.transcript());
        choice.drawEvery = 333;
        EXPECT_EQ(first.transcript(), playGame(choice).transcript()) << "drawn on other frames";
    }
}
}

namespace {
// A player stays for several games: each Next leads to New Game, where the next game is set
// up from what the screens show. The first map puts the chosen level aside and gives it back
// when another map is chosen; each game starts afresh (its rounds teach again on the first
// map, its counters start again).
TEST_F(ScriptedWholeGameTest, GamesInARowInOneRunOfTheProgram) {
    std::vector<GameChoice> choices(4);
    choices[0].mapIndex = 0;
    choices[0].playAsSetUp = true;
    choices[1].mapIndex = 4;
    choices[1].level = 3;
    choices[2].mapIndex = 0;
    choices[2].level = 6;
    choices[3].mapIndex = 9;
    choices[3].chooseLevel = false;
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i].seed = static_cast<std::uint32_t>(50 + i);
    std::vector<GameHistory> games = playGamesInARow(choices);
    for (const GameHistory& game : games) {
        report(game);
        expectAFinishedGame(game);
    }
    const int levels[4] = {0, 3, 0, 3};
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].levelPlayed, levels[i]) << "game " << i + 1;
        ASSERT_FALSE(games[i].rounds.empty());
        EXPECT_EQ(games[i].rounds.front().number, 1) << "game " << i + 1;
        EXPECT_EQ(games[i].rounds.front().tutorial, i % 2 == 0 ? 0 : 3) << "game " << i + 1;
    }
    EXPECT_TRUE(games[2].difficultyButtonRefused);
}
}

namespace {
// The in-game menu and the guide, opened from a running round, hold it still and lead back
// into it; the guide opened from the star map leads back there; the game then goes on to its end.
TEST_F(ScriptedWholeGameTest, TheMenuAndTheGuideLeadBackIntoTheGame) {
    GameChoice choice;
    choice.mapIndex = 8;
    choice.level = beginner2;
    choice.seed = 12;
    choice.detourInRound = 1;
    GameHistory game = playGame(choice);
    report(game);
    expectAFinishedGame(game);
    ASSERT_GE(game.rounds.size(), 2u);
    EXPECT_EQ(game.rounds.front().outcome, RoundRecord::Won);
    EXPECT_EQ(game.detours, 3);
}
}
