#include "platform/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// The game refuses a data file beyond its folder's cap. The build's own files must stay far
// below it, or a picture or track grown with the art would be refused as if damaged.
TEST(DataFileCapsTest, EveryGeneratedFileFitsItsFolderCapFourTimesOver) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_EXECUTABLE).parent_path() / "Data";
    if (!std::filesystem::is_directory(data))
        GTEST_SKIP() << "no generated data in this build";
    const std::pair<DataFolder, const char*> folders[] = {{DataFolder::Images, "Images"},
                                                          {DataFolder::Fonts, "Fonts"},
                                                          {DataFolder::Sounds, "Sounds"},
                                                          {DataFolder::Music, "Music"}};
    for (const auto& [folder, name] : folders) {
        std::uintmax_t largest = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data / name))
            largest = std::max(largest, entry.file_size());
        EXPECT_GT(largest, 0u) << name;
        EXPECT_LE(largest * 4, dataFileCap(folder)) << name << ": largest file " << largest << " bytes";
    }
}
}
