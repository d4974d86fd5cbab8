#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/GlFixture.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedGame.h"

// Whole games played by the scripted player in a real GL context, each from a fresh start of
// the program (the whole game built anew, and no settings file unless a test keeps the one
// the last game saved), with the log of the test's HOME to look into afterwards.
class WholeGameFixture : public GlFixture {
protected:
    // Plays one game; `prepare` may set up the driver (its player's hooks, a look after every pass).
    GameHistory playGame(const GameChoice& choice, const std::function<void(ScriptedGame&)>& prepare = {},
                         bool freshSettings = true) {
        return playGamesInARow({choice}, prepare, freshSettings).front();
    }
    // Plays the games one after the other in one run of the program, each from where the last
    // one left it: the New Game screen after its result.
    std::vector<GameHistory> playGamesInARow(const std::vector<GameChoice>& choices,
                                             const std::function<void(ScriptedGame&)>& prepare = {},
                                             bool freshSettings = true) {
        if (freshSettings)
            std::remove((home.userFolder() + "settings.txt").c_str());
        HeadlessGame game;
        std::vector<GameHistory> games;
        for (const GameChoice& choice : choices) {
            ScriptedGame scripted(game, choice);
            if (prepare)
                prepare(scripted);
            games.push_back(scripted.play());
        }
        return games;
    }

    // The log lines that report an error.
    std::vector<std::string> errorLines() const {
        std::vector<std::string> errors;
        for (const std::string& line : readLines(newestLog(home)))
            if (line.rfind("ERROR: ", 0) == 0)
                errors.push_back(line);
        return errors;
    }
};
