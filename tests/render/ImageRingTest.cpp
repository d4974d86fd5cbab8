#include "render/ImageRing.h"
#include "render/ImageRect.h"
#include "support/GlFixture.h"
#include "support/PngBytes.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {
const unsigned side = 96;

// A ring picture: clear inside 0.85 of its radius, a glow from there to the edge, the colour
// running across the picture so that a misplaced texture coordinate shows.
std::vector<unsigned char> ringPixels() {
    std::vector<unsigned char> rgba(side * side * 4);
    const float half = side / 2.0f;
    for (unsigned y = 0; y < side; ++y)
        for (unsigned x = 0; x < side; ++x) {
            float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            float glow = r < 0.85f || r > 1.0f ? 0.0f : 1.0f - std::fabs(r - 0.93f) / 0.08f;
            unsigned char* p = &rgba[(y * side + x) * 4];
            p[0] = static_cast<unsigned char>(x * 255 / (side - 1));
            p[1] = static_cast<unsigned char>(y * 255 / (side - 1));
            p[2] = 128;
            p[3] = static_cast<unsigned char>(255.0f * std::fmax(glow, 0.0f));
        }
    return rgba;
}

// A ring drawn over an opaque ground, against the same picture drawn whole as a sprite.
class ImageRingTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        data.writePng("Ground.png", 4, 4, 0x304070ffu);
        data.writePng("Opaque.png", side, side);
        pngBytes::write(data.path() + "Data/Images/Ring.png", pngBytes::encoded(side, side, ringPixels()));
        ground = ImageRect("Ground.png", 1920, 1080, AnchorMode::Center, 0, 0, white, 0);
    }
    std::vector<std::uint8_t> drawnOverGround(Image& picture, float x, float y, float angle) {
        gl.clear();
        ground.draw(0, 0, 1.0f);
        picture.draw(x, y, angle, 0.8f);
        return gl.readAll();
    }

    TemporaryDataFolder data;
    const Color white{1, 1, 1, 1};
    ImageRect ground;
};

// Where the picture's middle is clear, leaving it out changes no pixel, wherever the ring is
// drawn and however it is turned; a clear radius that cuts into the glow does.
TEST_F(ImageRingTest, ShowsThePixelsOfTheWholePictureWhileItsMiddleIsClear) {
    const struct {
        const char* what;
        float clearRadius, x, y, angle;
        bool same;
    } cases[] = {
        {"centred", 0.8f, 0, 0, 0, true},
        {"off centre", 0.8f, 0.4f, -0.3f, 0, true},
        {"turned", 0.8f, -0.2f, 0.1f, 0.5f, true},
        {"clear radius past the glow's start", 0.95f, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        ImageRect whole("Ring.png", 400, 400, AnchorMode::Center, 0, 0, white, 0);
        ImageRing ring("Ring.png", 400, c.clearRadius, white);
        std::vector<std::uint8_t> expected = drawnOverGround(whole, c.x, c.y, c.angle);
        std::vector<std::uint8_t> drawn = drawnOverGround(ring, c.x, c.y, c.angle);
        if (c.same)
            EXPECT_LE(GlTestContext::largestDifference(expected, drawn), 1) << c.what;
        else
            EXPECT_GT(GlTestContext::largestDifference(expected, drawn), 50) << c.what;
    }
}

// The middle is really left out: an opaque picture drawn as a ring keeps the ground inside
// the clear radius and covers it from there to the square's edge and corners.
TEST_F(ImageRingTest, LeavesTheMiddleUnshaded) {
    ImageRing ring("Opaque.png", 400, 0.8f, white);
    gl.clear();
    ground.draw(0, 0, 1.0f);
    ring.draw(0, 0, 1.0f);
    const std::uint32_t groundColour = 0x304070ffu, opaque = 0xffffffffu;
    EXPECT_EQ(gl.pixelAt(0, 0), groundColour) << "the centre";
    EXPECT_EQ(gl.pixelAt(150, 0), groundColour) << "inside the clear radius";
    EXPECT_EQ(gl.pixelAt(185, 0), opaque) << "past the clear radius";
    EXPECT_EQ(gl.pixelAt(-190, 190), opaque) << "a corner";
    EXPECT_EQ(gl.pixelAt(0, 203), groundColour) << "outside the square";
}
}
