/*
 * Holds the fixed table of difficulty levels and turns its rows into what the screens show.
 * Lookups go through at(), which checks the index, so the other functions and outside callers get
 * a valid row for whatever number they pass. The two list builders walk the table in index order,
 * so position i in either list belongs to level i.
 */
#include "starmap/DifficultyLevel.h"

namespace {
// The initialisers are positional: a member inserted in the struct shifts the values after it, and
// reordering rows changes which level an index means.
const DifficultyLevel levels[DifficultyLevel::count] = {
    {"Beginner 1", "0.5", {9, 17, 25}, 0.5714286f, 0.5f, 0.6f, 0.25f, 0.25f, 0.25f, true, true},
    {"Beginner 2", "1", {7, 13, 19}, 0.6486487f, 0.55f, 0.625f, 0.25f, 0.25f, 0.25f, true, true},
    {"Easy 1", "1.5", {6, 11, 16}, 0.72727275f, 0.6f, 0.7f, 0.375f, 0.375f, 0.5f, true, true},
    {"Easy 2", "2", {5, 9, 13}, 0.8f, 0.65f, 0.775f, 0.5f, 0.5f, 0.6f, true, true},
    {"Moderate 1", "2.5", {4, 7, 10}, 0.85714293f, 0.75f, 0.825f, 0.625f, 0.625f, 0.75f, false, false},
    {"Moderate 2", "3", {3, 5, 7}, 0.923077f, 0.8f, 0.85f, 0.75f, 0.75f, 1.0f, false, false},
    {"Hard 1", "3.5", {2, 4, 6}, 1.0f, 0.825f, 0.8625f, 1.0f, 1.0f, 1.0f, false, false},
    {"Hard 2", "4", {2, 4, 6}, 1.0909091f, 0.85f, 0.875f, 1.0f, 1.0f, 1.0f, false, false},
    {"Expert 1", "4.5", {2, 3, 5}, 1.1566266f, 0.875f, 0.9f, 1.0f, 1.0f, 1.0f, false, false},
    {"Expert 2", "5", {2, 3, 5}, 1.2151899f, 0.8875f, 0.9f, 1.0f, 1.0f, 1.0f, false, false},
    {"Insane", "6", {2, 3, 5}, 1.2972974f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f, false, false},
};

// Handed out by reference like a table row, so it needs static lifetime too.
const DifficultyLevel outsideTable = {"", "", {6, 6, 6}, 0.5714286f, 0.75f, 0.75f, 1.0f, 1.0f, 1.0f, false, false};
}

const DifficultyLevel& DifficultyLevel::at(int index) {
    // Index 10 gives the last row; -1 and 11 give the fallback.
    return index >= 0 && index < count ? levels[index] : outsideTable;
}

std::string DifficultyLevel::buttonIcon() const {
    return std::string("Symbol Button Large Difficulty ") + step + ".png";
}

std::string DifficultyLevel::labelIcon() const { return std::string("Symbol Label Small Difficulty ") + step + ".png"; }

std::vector<std::string> DifficultyLevel::buttonIcons() {
    std::vector<std::string> icons;
    for (int i = 0; i < count; ++i)
        icons.push_back(at(i).buttonIcon());
    return icons;
}

std::vector<std::string> DifficultyLevel::names() {
    std::vector<std::string> levelNames;
    for (int i = 0; i < count; ++i)
        levelNames.push_back(at(i).difficultyName);
    return levelNames;
}
