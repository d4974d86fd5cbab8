#pragma once
#include <cstdint>

#include "starmap/Reward.h"

// What the point popup says a star-map point holds. The first eight labels are the reward
// kinds, in the same order, so the rewards HUD and the popup share one table of texts and
// symbols.
// clang-format off
enum class PointLabel : std::int32_t {
    Reveal = 0, Swap, LoseLife, GainLife, LoseCoin, GainCoin, Shop, Random,
    Exit = 8, PossibleExit = 9, Unknown = 10, Empty = 11
};
// clang-format on
const int pointLabelCount = 12;
// Labels 0 to 10 have a symbol; Empty is text only.
const int pointLabelSymbolCount = 11;

inline PointLabel pointLabelOf(RewardKind kind) { return static_cast<PointLabel>(static_cast<std::int32_t>(kind)); }

// The on-screen text of a label index; empty text for an index outside the table.
const char* pointLabelText(int index);
// The small symbol picture of a label index; empty for Empty and for an index outside the table.
const char* pointLabelSymbol(int index);
