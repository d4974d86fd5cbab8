/*
 * Gives a point its starting state and reads its popup label and shop state from the fields the
 * map fills in. The constructor ends in reset(), so a new point and one cleared after a game hold
 * the same state.
 */
#include "starmap/StarMapPoint.h"

#include "starmap/GameRun.h"
#include "starmap/StarMapPointSprites.h"

StarMapPoint::StarMapPoint(PointKind pointKind, float pointX, float pointY) : kind(pointKind), x(pointX), y(pointY) {
    StarMapPointSprites::shared().loadOnce();
    reset();
}

// Role, place and neighbours stay, because they belong to the layout and not to the game played.
void StarMapPoint::reset() {
    primaryReward = Reward::none();
    secondaryReward = Reward::none();
    content = PointContent::Reward;
    bool start = kind == PointKind::Start;
    discovered = start;
    access = start ? PointAccess::Reachable : PointAccess::Hidden;
}

bool StarMapPoint::shopIsOpen() const {
    const GameRun& run = GameRun::shared();
    return run.currentPoint == this && run.coins > 0;
}

namespace {
// A reward's own label; a point whose reward slot is empty shows "Empty".
PointLabel labelOfReward(const Reward& reward) {
    std::optional<RewardKind> kind = reward.kind();
    return kind ? pointLabelOf(*kind) : PointLabel::Empty;
}
}

PointLabel StarMapPoint::pointLabel() const {
    switch (content) {
    case PointContent::Exit: return discovered ? PointLabel::Exit : PointLabel::PossibleExit;
    case PointContent::Shop: return discovered ? PointLabel::Shop : PointLabel::Unknown;
    case PointContent::Random:
        if (!discovered)
            return PointLabel::Unknown;
        // A found random point shows Random while it is Reachable and its reward's own label once
        // Unlocked.
        return access == PointAccess::Unlocked ? labelOfReward(primaryReward) : PointLabel::Random;
    case PointContent::Reward:
    default:
        // The same label as an undiscovered real exit, so the popup does not give away which
        // possible exit is the real one.
        if (!discovered)
            return kind == PointKind::PossibleExit ? PointLabel::PossibleExit : PointLabel::Unknown;
        return labelOfReward(primaryReward);
    }
}
