/*
 * Requests one list of pictures without any prefetch, then again with one and with three decoding
 * workers, and compares the log lines and texels of the runs. requestAll is a single run and
 * deletes its textures at the end, so the next run has to load them anew. The prefetch is started
 * before such a run and stopped after it.
 */
#include "render/PicturePrefetch.h"
#include "render/GraphicsResources.h"
#include "render/Image.h"
#include "support/GlFixture.h"
#include "support/PngBytes.h"

#include <glad/gl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Textures requested in one order, with the pictures decoded by the prefetch's workers or not
// at all: the same log lines in the same order, the same textures.
class PicturePrefetchTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        data.writePng("Large.png", 900, 700, 0x336699ffu);
        data.writePng("Small.png", 20, 10, 0xff8800ffu);
        data.writePng("Dot.png", 1, 1);
        data.writePng("Never Asked For.png", 64, 64);
        data.writeFile("Data/Images/Garbage.png", "not a picture at all");
        data.writePng("Empty Side.png", 0, 5);
    }
    void TearDown() override {
        // The prefetch is shared and outlives the test, so it is stopped before the GL fixture is
        // torn down and the data folder is removed.
        PicturePrefetch::shared().stop();
        GlFixture::TearDown();
    }

    struct Outcome {
        std::vector<std::string> logLines;
        std::vector<std::vector<std::uint8_t>> texels;
    };
    // Requests the pictures in one order, twice over, and reads back what each texture holds.
    Outcome requestAll() {
        // The log keeps growing over the whole test, so only the lines after this mark belong to
        // the run.
        const std::size_t linesBefore = readLines(newestLog(home)).size();
        Outcome outcome;
        // The second round shows what repeated requests do: a loaded picture adds no second line,
        // while a failure is logged again.
        for (int round = 0; round < 2; ++round)
            for (const char* name :
                 {"Small.png", "Garbage.png", "Large.png", "Missing.png", "Dot.png", "Empty Side.png", ""}) {
                Image image;
                GraphicsResources::shared().getTexture(image, name);
                outcome.texels.push_back(texelsOf(image));
            }
        std::vector<std::string> lines = readLines(newestLog(home));
        outcome.logLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end());
        GraphicsResources::shared().deleteAll();
        return outcome;
    }
    static std::vector<std::uint8_t> texelsOf(const Image& image) {
        // A picture that failed to load is recorded as an empty vector, so failures are compared
        // along with the textures.
        if (image.texture == 0)
            return {};
        GLint width = 0, height = 0;
        // The queries below read the GL texture itself, so its pixels have to be uploaded first.
        GraphicsResources::shared().ensureUploaded(image.texture);
        glBindTexture(GL_TEXTURE_2D, image.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    TemporaryDataFolder data;
};

TEST_F(PicturePrefetchTest, DecodedAheadOnWorkersTheTexturesAndLogLinesAreTheSame) {
    const Outcome onTheMainThread = requestAll();
    ASSERT_EQ(onTheMainThread.logLines.size(), 11u) << "three loaded, three failures twice, two empty names";
    for (unsigned workers : {1u, 3u}) {
        // Not There.png has no file and requestAll does not ask for it, so a log line about it
        // during the run would break the comparison.
        PicturePrefetch::shared().start({"Large.png", "Not There.png"}, workers);
        const Outcome prefetched = requestAll();
        PicturePrefetch::shared().stop();
        EXPECT_EQ(prefetched.logLines, onTheMainThread.logLines) << workers << " workers";
        EXPECT_TRUE(prefetched.texels == onTheMainThread.texels) << workers << " workers";
    }
}
}
