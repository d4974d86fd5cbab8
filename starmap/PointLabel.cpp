/*
 * Looks up the text and symbol of a point label by index, with one shared range check that yields
 * empty text instead of a read outside the table.
 */
#include "starmap/PointLabel.h"

namespace {
struct LabelRow {
    const char* text;
    const char* symbol;
};

// Rows are found by the number of their PointLabel, so 8 must stay Exit. A row left out still
// compiles and leaves null pointers in the last one.
const LabelRow labelRows[pointLabelCount] = {
    {"Reveal", "Symbol Label Small Reveal.png"},   {"Swap", "Symbol Label Small Swap.png"},
    {"- Life", "Symbol Label Small - Life.png"},   {"+ Life", "Symbol Label Small + Life.png"},
    {"- Coin", "Symbol Label Small - Coin.png"},   {"+ Coin", "Symbol Label Small + Coin.png"},
    {"Shop", "Symbol Label Small Shop.png"},       {"Random", "Symbol Label Small Random.png"},
    {"Exit", "Symbol Label Small Exit.png"},       {"Possible Exit", "Symbol Label Small Possible Exit.png"},
    {"Unknown", "Symbol Label Small Unknown.png"}, {"Empty", ""},
};

bool inTable(int index) { return index >= 0 && index < pointLabelCount; }
}

const char* pointLabelText(int index) { return inTable(index) ? labelRows[index].text : ""; }

const char* pointLabelSymbol(int index) { return inTable(index) ? labelRows[index].symbol : ""; }
