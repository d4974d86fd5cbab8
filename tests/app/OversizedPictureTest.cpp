#include "support/GameProcess.h"
#include "support/PngBytes.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// A copy of the built game and its data in a temporary program folder, so that a test can
// spoil one picture without touching the build's own data.
class ProgramCopy {
public:
    ProgramCopy() {
        std::string pattern = "/tmp/velmora-program-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        std::filesystem::path built(VELMORA_EXECUTABLE);
        std::filesystem::copy_file(built, folder / built.filename());
        std::filesystem::copy(built.parent_path() / "Data", folder / "Data", std::filesystem::copy_options::recursive);
        executable = (folder / built.filename()).string();
    }
    ~ProgramCopy() { std::filesystem::remove_all(folder); }
    std::string image(const std::string& name) const { return (folder / "Data" / "Images" / name).string(); }

    std::filesystem::path folder;
    std::string executable;
};

TEST(OversizedPictureTest, APictureTooLargeForATextureIsLoggedAndTheGameGoesOn) {
    TemporaryHome home;
    ProgramCopy program;
    pngBytes::write(program.image("Background Gas 1.png"), pngBytes::claimingSize(17000, 17000));
    GameProcess::Options options;
    options.executable = program.executable;
    GameProcess game(home, options);
    ASSERT_TRUE(game.waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    EXPECT_TRUE(game.logHas("ERROR: LodePNG error filename = \"Background Gas 1.png\" error = picture too large"));
    EXPECT_EQ(game.logCount("Texture loaded correctly name = \"Background Gas 1.png\""), 0);
    ASSERT_TRUE(game.closeWindow());
    EXPECT_EQ(game.waitForExit(), 0);
}
}
