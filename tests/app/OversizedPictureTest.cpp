/*
 * Starts the game on a copy of the program with one picture replaced, and checks that the failed
 * load is logged while the main menu still appears and the game exits with 0.
 */
#include "support/GameProcess.h"
#include "support/PngBytes.h"
#include "support/ProgramCopy.h"

#include <gtest/gtest.h>

namespace {
TEST(OversizedPictureTest, APictureTooLargeForATextureIsLoggedAndTheGameGoesOn) {
    TemporaryHome home;
    ProgramCopy program;
    // Written before the process starts, so the replaced picture is there when textures load.
    pngBytes::write(program.image("Background Gas 1.png"), pngBytes::claimingSize(17000, 17000));
    GameProcess::Options options;
    options.executable = program.executable();
    GameProcess game(home, options);
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    EXPECT_TRUE(game.logHas("ERROR: LodePNG error filename = \"Background Gas 1.png\" error = picture too large"));
    EXPECT_EQ(game.logCount("Texture loaded correctly name = \"Background Gas 1.png\""), 0);
    ASSERT_TRUE(game.closeWindow());
    EXPECT_EQ(game.waitForExit(), 0);
}
}
