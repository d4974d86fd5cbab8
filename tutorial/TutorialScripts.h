#pragma once
#include <vector>

// Where a step's hint point lies when it is built: nowhere yet (at the origin, or placed when
// the step shows), beside the ships of group 1 or group 2 for a key hint, or one of the points
// around the station.
enum class HintPoint {
    Unset,
    Group1Keys,
    Group2Keys,
    Group1LineStart,
    Group1LineEnd,
    Group2LineStart,
    Group2LineEnd,
    OutPoint,
    BackPoint,
};

// One step of the tutorial scripts as written: which script it belongs to (or every one, for
// the opening they share), what starts it, what it asks, how long it waits, its hint points,
// the ship whose bearing places its click hint, and its message.
struct TutorialScriptRow {
    static constexpr int everyScript = -1;

    int script;
    int trigger;
    int task;
    float delay;
    HintPoint pointA, pointB;
    int followGroup, followIndex, followAngleSteps;
    const char* message;
};

// The number of scripts: one for each of the first three rounds of the easiest game, and one
// for every other round that teaches.
const int tutorialScriptCount = 4;

// The rows of one script in order: the shared opening, then its own steps.
std::vector<const TutorialScriptRow*> scriptRows(int script);
