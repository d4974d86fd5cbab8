#include "render/SpriteBatch.h"
#include "render/GraphicsResources.h"
#include "render/ImageHud3x3.h"
#include "render/ImageRect.h"
#include "support/GlFixture.h"
#include "support/PngBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
// Pictures drawn through the sprite batch from the atlas, against the same pictures drawn one
// by one from their own textures with the sprite program, as before the batch.
class SpriteBatchTest : public GlFixture {
protected:
    void TearDown() override {
        SpriteBatch::shared().mode = SpriteBatch::Mode::Batched;
        GlFixture::TearDown();
    }
    // A picture whose every pixel differs from its neighbours, with a frame of its own colour
    // along the edges: what filtering reads at a sprite's edge shows.
    void writePicture(const std::string& name, unsigned width, unsigned height, unsigned seed) {
        std::vector<unsigned char> rgba(width * height * 4);
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                unsigned char* p = &rgba[(y * width + x) * 4];
                const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                p[0] = static_cast<unsigned char>(edge ? 255 : (x * 37 + seed * 11) % 256);
                p[1] = static_cast<unsigned char>(edge ? seed * 50 % 256 : (y * 53 + seed * 7) % 256);
                p[2] = static_cast<unsigned char>((x * y + seed) % 256);
                p[3] = static_cast<unsigned char>(edge ? 200 : 255);
            }
        pngBytes::write(data.path() + "Data/Images/" + name, pngBytes::encoded(width, height, rgba));
    }
    // The target after the draws, batched and then each picture on its own.
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> drawnBothWays(const std::function<void()>& draws) {
        std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> pictures;
        for (SpriteBatch::Mode mode : {SpriteBatch::Mode::Batched, SpriteBatch::Mode::Unbatched}) {
            SpriteBatch::shared().mode = mode;
            gl.clear();
            draws();
            (mode == SpriteBatch::Mode::Batched ? pictures.first : pictures.second) = gl.readAll();
        }
        return pictures;
    }
    // The atlas's texture coordinates are sums of their own: now and then a filtering weight is
    // a 256th off, which moves a channel by a step or two; nothing more, and seldom.
    static void expectTheSamePicture(const std::vector<std::uint8_t>& batched, const std::vector<std::uint8_t>& own,
                                     const char* what) {
        int drawn = 0, differing = 0;
        for (std::size_t p = 0; p < own.size(); ++p) {
            drawn += own[p] != 0;
            differing += own[p] != batched[p];
        }
        EXPECT_LE(GlTestContext::largestDifference(batched, own), 2) << what;
        EXPECT_LE(differing, drawn / 100) << what;
    }
    static bool drawnSomething(const std::vector<std::uint8_t>& pixels) {
        for (std::size_t p = 0; p < pixels.size(); p += 4)
            if (pixels[p] || pixels[p + 1] || pixels[p + 2])
                return true;
        return false;
    }

    TemporaryDataFolder data;
};

TEST_F(SpriteBatchTest, PicturesFromTheAtlasDrawAsFromTheirOwnTextures) {
    // Neighbours in the atlas, of a power-of-two size (their own textures repeat at the
    // edges) and of other sizes (padded with transparent black).
    const struct {
        const char* name;
        unsigned width, height;
    } pictures[] = {{"Square.png", 8, 8}, {"Wide.png", 6, 5}, {"Tall.png", 3, 16}, {"Dot.png", 1, 1}};
    std::vector<ImageRect> sprites;
    unsigned seed = 1;
    for (const auto& p : pictures) {
        writePicture(p.name, p.width, p.height, seed++);
        sprites.emplace_back(p.name, 300, 200, AnchorMode::Center, 0, 0, Color{1, 0.9f, 0.8f, 1}, 0);
        ASSERT_NE(GraphicsResources::shared().atlas().regionOf(sprites.back().texture), nullptr) << p.name;
    }
    const struct {
        const char* what;
        float angle, scaleImageX, alpha, fColor;
    } cases[] = {
        {"straight", 0, 1, 1, -1},
        {"turned and faded", 0.3f, 1, 0.7f, -1},
        {"mirrored", 1.1f, -1, 1, -1},
        {"flat grey", 2.0f, 1, 0.9f, 0.5f},
    };
    for (const auto& c : cases) {
        auto [batched, own] = drawnBothWays([&] {
            float x = -1.2f;
            for (ImageRect& sprite : sprites) {
                sprite.drawFull(x, 0.013f, c.angle, c.alpha, 1, c.scaleImageX, 1, sprite.color, c.fColor);
                x += 0.8f;
            }
        });
        EXPECT_TRUE(drawnSomething(batched)) << c.what;
        expectTheSamePicture(batched, own, c.what);
    }
}

// A panel of another program between two sprites: what the batch holds is drawn before it,
// so the first sprite stays below the panel and the second above it.
TEST_F(SpriteBatchTest, PicturesOfOtherProgramsKeepTheirPlaceInTheDrawOrder) {
    data.writePng("Red.png", 16, 16, 0xff0000ffu);
    data.writePng("Green.png", 16, 16, 0x00ff00ffu);
    data.writePng("Panel.png", 30, 30, 0x0000ffffu);
    ImageRect below("Red.png", 400, 400, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    ImageRect above("Green.png", 100, 100, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    ImageHud3x3 panel("Panel.png", HudFrameCuts{10, 10, 10, 10, 10, 10}, HudFrameFit{300, 300, 30, 30, false});
    ASSERT_NE(panel.program, below.program) << "the panel has a program of its own";
    auto [batched, own] = drawnBothWays([&] {
        below.draw(0, 0, 1.0f);
        panel.draw(-0.3f, 0.3f, 1.0f);
        above.draw(0, 0, 1.0f);
    });
    EXPECT_EQ(gl.pixelAt(0, 0), 0x00ff00ffu);
    EXPECT_EQ(batched, own);
}

TEST_F(SpriteBatchTest, PicturesBeyondAFullPageGoOnANewOne) {
    const int count = 16;  // 800 pixels a side, the largest the atlas takes: 13 fill a page
    std::vector<ImageRect> sprites;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Picture " + std::to_string(i) + ".png";
        data.writePng(name, 800, 800, 0x102030ffu + 0x0c0a0600u * static_cast<unsigned>(i));
        sprites.emplace_back(name, 300, 300, AnchorMode::Center, 0, 0, Color{1, 1, 1, 1}, 0);
    }
    const SpriteAtlas& atlas = GraphicsResources::shared().atlas();
    ASSERT_EQ(atlas.pageTextures().size(), 2u);
    EXPECT_NE(atlas.regionOf(sprites.front().texture)->page, atlas.regionOf(sprites.back().texture)->page);
    auto [batched, own] = drawnBothWays([&] {
        sprites.front().draw(-0.6f, 0.1f, 0.2f, 1.0f);
        sprites.back().draw(0.6f, -0.1f, -0.2f, 1.0f);
    });
    EXPECT_TRUE(drawnSomething(batched));
    expectTheSamePicture(batched, own, "first and last");
}
}
