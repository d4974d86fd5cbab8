#pragma once
#include <string>

#include "ui/Scene.h"

class HudLabelLarge;
class HudLabelLargeWithQty;
struct GameRun;

// The screen at the end of a game: the level played and the final rounds, lives and coins,
// with Next, which leaves for a new game. Victory and defeat differ only in colour, title and
// the id of Next.
class SceneGameResult : public Scene {
public:
    struct Look {
        std::string name;        // the scene's, for the log
        std::string background;  // the frame picture
        std::string titleIcon, title;
        int style;   // the colour scheme of every widget
        int nextId;  // what Next reports
    };

    explicit SceneGameResult(const Look& look);

    // Fills the summary with the run's level and counters as they are now.
    void showSummary(const GameRun& run);

    HudLabelLarge* difficultyLabel = nullptr;
    HudLabelLargeWithQty* roundsLabel = nullptr;
    HudLabelLargeWithQty* livesLabel = nullptr;
    HudLabelLargeWithQty* coinsLabel = nullptr;
};
