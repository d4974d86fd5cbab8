/*
 * Converts between the reward kinds that are counted and the type and amount that are applied. For
 * the six kinds with an effect, of() and kind() undo each other, so a change to one needs the
 * matching change in the other.
 */
#include "starmap/Reward.h"

Reward Reward::of(RewardKind kind) {
    switch (kind) {
    case RewardKind::Reveal: return Reward{RewardType::Reveal, 1, false};
    case RewardKind::Swap: return Reward{RewardType::Swap, 1, false};
    case RewardKind::LoseLife: return Reward{RewardType::Life, -1, false};
    case RewardKind::GainLife: return Reward{RewardType::Life, 1, false};
    case RewardKind::LoseCoin: return Reward{RewardType::Coin, -1, false};
    case RewardKind::GainCoin: return Reward{RewardType::Coin, 1, false};
    default: return none();
    }
}

std::optional<RewardKind> Reward::kind() const {
    switch (type) {
    case RewardType::Reveal: return RewardKind::Reveal;
    case RewardType::Swap: return RewardKind::Swap;
    // Only the sign decides, so an amount of 0 would count as GainLife.
    case RewardType::Life: return amount < 0 ? RewardKind::LoseLife : RewardKind::GainLife;
    case RewardType::Coin: return amount < 0 ? RewardKind::LoseCoin : RewardKind::GainCoin;
    default: return std::nullopt;
    }
}
