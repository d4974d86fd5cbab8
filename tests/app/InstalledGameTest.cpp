#include "support/GameProcess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {
// This build installed by `cmake --install` into a temporary prefix below /tmp, removed
// afterwards. The prefix ends in /usr so the tree can be checked as a system's root.
class InstalledTree {
public:
    InstalledTree() {
        std::string pattern = "/tmp/velmora-install-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            throw std::runtime_error("mkdtemp failed");
        root = pattern;
        prefix = root / "usr";
        status = runCommand({VELMORA_CMAKE_COMMAND, "--install", VELMORA_BUILD_DIR, "--prefix", prefix.string()}, {});
    }
    ~InstalledTree() { fs::remove_all(root); }

    fs::path root;
    fs::path prefix;
    int status = -1;
};

// Runs the rest of a test in another working directory and with a folder put first on the
// PATH, as a desktop launcher starting "velmora" would; both come back afterwards.
class LauncherSurroundings {
public:
    LauncherSurroundings(const fs::path& workingDirectory, const fs::path& pathFolder)
        : previousDirectory(fs::current_path()), previousPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        fs::current_path(workingDirectory);
        setenv("PATH", (pathFolder.string() + ":" + previousPath).c_str(), 1);
    }
    ~LauncherSurroundings() {
        fs::current_path(previousDirectory);
        setenv("PATH", previousPath.c_str(), 1);
    }

private:
    fs::path previousDirectory;
    std::string previousPath;
};

// Every file, folder and link below folder as a path relative to it; Data/ is left out when
// skipData is set.
std::set<std::string> entriesBelow(const fs::path& folder, bool skipData) {
    std::set<std::string> entries;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        std::string relative = it->path().lexically_relative(folder).string();
        if (skipData && relative.rfind("lib/games/velmora/Data/", 0) == 0)
            continue;
        entries.insert(relative + (it->is_directory() && !it->is_symlink() ? "/" : ""));
    }
    return entries;
}

// Width and height from a PNG's header chunk.
std::pair<unsigned, unsigned> pngSize(const std::string& path) {
    std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {word(16), word(20)};
}

const std::vector<int> iconSizes{16, 22, 24, 32, 48, 64, 128, 256};

TEST(InstalledGameTest, TheTreeHoldsTheGameItsDataAndItsDesktopFilesAndNothingElse) {
    InstalledTree tree;
    ASSERT_EQ(tree.status, 0) << "cmake --install failed";
    std::set<std::string> expected{"games/",
                                   "games/velmora",
                                   "lib/",
                                   "lib/games/",
                                   "lib/games/velmora/",
                                   "lib/games/velmora/velmora",
                                   "lib/games/velmora/Data/",
                                   "share/",
                                   "share/applications/",
                                   "share/applications/velmora.desktop",
                                   "share/metainfo/",
                                   "share/metainfo/org.example.velmora.metainfo.xml",
                                   "share/icons/",
                                   "share/icons/hicolor/",
                                   "share/man/",
                                   "share/man/man6/",
                                   "share/man/man6/velmora.6.gz",
                                   "share/doc/",
                                   "share/doc/velmora/",
                                   "share/doc/velmora/copyright",
                                   "share/doc/velmora/changelog.gz"};
    for (int size : iconSizes) {
        std::string folder = "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/";
        expected.insert({folder, folder + "apps/", folder + "apps/velmora.png"});
    }
    EXPECT_EQ(entriesBelow(tree.prefix, true), expected);

    fs::path data = fs::path(VELMORA_EXECUTABLE).parent_path() / "Data";
    EXPECT_EQ(entriesBelow(tree.prefix / "lib/games/velmora/Data", false), entriesBelow(data, false));

    fs::path link = tree.prefix / "games/velmora";
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../lib/games/velmora/velmora");
    EXPECT_EQ(readFile((tree.prefix / "lib/games/velmora/velmora").string()), readFile(VELMORA_EXECUTABLE));

    for (int size : iconSizes) {
        std::string n = std::to_string(size);
        auto [width, height] =
            pngSize((tree.prefix / "share/icons/hicolor" / (n + "x" + n) / "apps/velmora.png").string());
        EXPECT_EQ(width, static_cast<unsigned>(size)) << n;
        EXPECT_EQ(height, static_cast<unsigned>(size)) << n;
    }
    // At the window icon's own size the desktop icon is the window icon.
    EXPECT_EQ(readFile((tree.prefix / "share/icons/hicolor/64x64/apps/velmora.png").string()),
              readFile((data / "Images" / "Ship Group 1.png").string()));
    // The metadata names its desktop entry and icon, and its file is named by its id.
    EXPECT_EQ(runCommand({"appstreamcli", "validate-tree", "--no-net", "--pedantic", tree.root.string()}, {}), 0);
}

// The game is started by name through the PATH, as the desktop entry's Exec line does, from a
// working directory without any data: it must find its data beside its real executable.
TEST(InstalledGameTest, StartedThroughItsLinkFromAnotherFolderItFindsItsDataAndSettlesOnTheMainMenu) {
    InstalledTree tree;
    ASSERT_EQ(tree.status, 0) << "cmake --install failed";
    TemporaryHome home;
    std::unique_ptr<GameProcess> game;
    {
        LauncherSurroundings launcher(home.path(), tree.prefix / "games");
        GameProcess::Options options;
        options.executable = "velmora";
        game = std::make_unique<GameProcess>(home, options);
    }
    ASSERT_TRUE(game->waitForLogLine("Finished transitioning in for Scene \"Main Menu\"", 60.0));
    EXPECT_TRUE(game->logHas("Found file path of program.  Absolute path to folder is being used."));
    EXPECT_GT(game->logCount("Texture loaded correctly name = "), 0);
    // A fresh HOME has no settings file yet, which is no error.
    EXPECT_TRUE(game->logHas("No settings file yet, the defaults are used."));
    EXPECT_EQ(game->logCount("ERROR:"), 0);
    ASSERT_TRUE(game->closeWindow());
    EXPECT_EQ(game->waitForExit(), 0);
    EXPECT_EQ(game->logLines().back(), "Reached end of program");
}
}
