/*
 * Pins down which label a star-map point shows and which text and symbol stand for that label. The
 * label is worked out from the point itself, so the first test sets its kind, content, discovered
 * flag, access and primary reward before asking for it. The second test treats labels as plain
 * numbers, reads the text and symbol lookups with them, and checks that the symbols name pictures
 * on disk.
 */
#include "starmap/PointLabel.h"
#include "platform/Paths.h"
#include "starmap/StarMapFixture.h"
#include "support/TestEnvironment.h"

#include <string>

namespace {
using PointLabelTest = StarMapFixture;

TEST_F(PointLabelTest, ALabelSaysWhatThePlayerMayKnowOfAPoint) {
    const Reward none = Reward::none(), gainCoin{RewardType::Coin, 1, false}, loseLife{RewardType::Life, -1, false};
    struct Case {
        const char* what;
        PointKind kind;
        PointContent content;
        bool discovered;
        PointAccess access;
        Reward reward;
        PointLabel expected;
    };
    // An undiscovered point does not give its content away: a hidden exit reads PossibleExit, just
    // as an empty possible exit does, and a shop reads Unknown. For Random content access counts
    // too: it reads Random while Reachable and turns into its reward, or Empty, once Unlocked.
    const Case cases[] = {
        {"unknown point", PointKind::Regular, PointContent::Reward, false, PointAccess::Hidden, gainCoin,
         PointLabel::Unknown},
        {"unknown possible exit", PointKind::PossibleExit, PointContent::Reward, false, PointAccess::Hidden, none,
         PointLabel::PossibleExit},
        {"discovered, nothing held", PointKind::PossibleExit, PointContent::Reward, true, PointAccess::Reachable, none,
         PointLabel::Empty},
        {"discovered reward", PointKind::Start, PointContent::Reward, true, PointAccess::Reachable, gainCoin,
         PointLabel::GainCoin},
        {"won reward", PointKind::Regular, PointContent::Reward, true, PointAccess::Unlocked, loseLife,
         PointLabel::LoseLife},
        {"hidden exit", PointKind::PossibleExit, PointContent::Exit, false, PointAccess::Hidden, none,
         PointLabel::PossibleExit},
        {"revealed exit", PointKind::PossibleExit, PointContent::Exit, true, PointAccess::Hidden, none,
         PointLabel::Exit},
        {"unknown shop", PointKind::Regular, PointContent::Shop, false, PointAccess::Hidden, gainCoin,
         PointLabel::Unknown},
        {"shop", PointKind::Regular, PointContent::Shop, true, PointAccess::Reachable, gainCoin, PointLabel::Shop},
        {"unknown random", PointKind::Regular, PointContent::Random, false, PointAccess::Hidden, gainCoin,
         PointLabel::Unknown},
        {"random not yet won", PointKind::Regular, PointContent::Random, true, PointAccess::Reachable, gainCoin,
         PointLabel::Random},
        {"won random shows its reward", PointKind::Regular, PointContent::Random, true, PointAccess::Unlocked, gainCoin,
         PointLabel::GainCoin},
        {"won random without a reward", PointKind::Regular, PointContent::Random, true, PointAccess::Unlocked, none,
         PointLabel::Empty},
    };
    for (const Case& c : cases) {
        StarMapPoint point(c.kind, 0, 0);
        point.content = c.content;
        point.discovered = c.discovered;
        point.access = c.access;
        point.primaryReward = c.reward;
        // A failed EXPECT does not stop the loop, so the case name is what tells several failures
        // apart.
        EXPECT_EQ(point.pointLabel(), c.expected) << c.what;
    }
}

TEST_F(PointLabelTest, TextsAndSymbolsComeFromOneTableAndAreSafeOutsideIt) {
    EXPECT_STREQ(pointLabelText(static_cast<int>(PointLabel::LoseLife)), "- Life");
    EXPECT_STREQ(pointLabelText(static_cast<int>(PointLabel::Empty)), "Empty");
    EXPECT_STREQ(pointLabelSymbol(static_cast<int>(PointLabel::PossibleExit)), "Symbol Label Small Possible Exit.png");
    EXPECT_STREQ(pointLabelSymbol(static_cast<int>(PointLabel::Empty)), "") << "text only";
    // -1 and pointLabelCount lie just outside the two ends of the valid range, where an off-by-one
    // check would show.
    for (int outside : {-1, pointLabelCount, 1000}) {
        EXPECT_STREQ(pointLabelText(outside), "") << outside;
        EXPECT_STREQ(pointLabelSymbol(outside), "") << outside;
    }
    // Counts to pointLabelSymbolCount and not pointLabelCount, because a label such as Empty has a
    // text but no picture to look for.
    for (int i = 0; i < pointLabelSymbolCount; ++i) {
        std::string path =
            programPath(std::string("Data") + pathSeparator + "Images" + pathSeparator + pointLabelSymbol(i));
        EXPECT_TRUE(fileExists(path)) << pointLabelSymbol(i) << " is generated";
    }
}
}
