#pragma once
#include <cstdint>
#include <optional>

// What a reward does when it is applied.
enum class RewardType : std::int32_t { None = -1, Coin = 0, Life = 1, Reveal = 2, Swap = 3 };

// The eight kinds of reward the map counts and the rewards HUD lists, in its row order.
enum class RewardKind : std::int32_t { Reveal = 0, Swap, LoseLife, GainLife, LoseCoin, GainCoin, Shop, Random };
const int rewardKindCount = 8;

// One reward held by a star-map point: a type and an amount (+1 or -1), collected once it
// has been applied or bought. A default reward is no reward.
struct Reward {
    RewardType type = RewardType::None;
    std::int32_t amount = 1;
    bool collected = false;

    static Reward none() { return Reward{}; }
    // The reward a drawn kind stands for; Shop and Random stand for no reward.
    static Reward of(RewardKind kind);

    bool isNone() const { return type == RewardType::None; }
    // The kind the rewards HUD counts this reward under; none for no reward.
    std::optional<RewardKind> kind() const;
};
