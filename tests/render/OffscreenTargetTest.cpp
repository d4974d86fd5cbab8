#include "render/OffscreenTarget.h"
#include "render/GraphicsResources.h"
#include "support/GlFixture.h"

#include <cstddef>
#include <cstdint>
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {
class OffscreenTargetTest : public GlFixture {
protected:
    static unsigned int drawBinding() {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        return static_cast<unsigned int>(bound);
    }
    // How many pixels of the bound framebuffer's width x height corner have this red value.
    static int pixelsWithRed(int width, int height, std::uint8_t red) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0xee);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int count = 0;
        for (std::size_t p = 0; p < pixels.size(); p += 4)
            count += pixels[p] == red;
        return count;
    }
};

// Each new size gets a colour buffer of that size, and once the graphics store has deleted
// everything the target makes its objects afresh instead of binding names that are gone; it
// draws into itself and hands the framebuffer bound before back.
TEST_F(OffscreenTargetTest, EachSizeAndEachNewGenerationGetsAColourBufferOfThatSize) {
    const struct {
        int width, height;
        bool deletedBefore;
    } steps[] = {{64, 48, false}, {16, 80, false}, {16, 80, true}, {96, 8, false}, {96, 8, true}};
    for (OffscreenTarget::Colour colour : {OffscreenTarget::Colour::Renderbuffer, OffscreenTarget::Colour::Texture}) {
        OffscreenTarget target(colour);
        const unsigned int screen = drawBinding();
        std::uint8_t red = 0;
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message()
                         << (colour == OffscreenTarget::Colour::Texture ? "texture " : "renderbuffer ") << step.width
                         << " x " << step.height);
            if (step.deletedBefore) {
                const unsigned int old = target.framebuffer();
                GraphicsResources::shared().deleteAll();
                EXPECT_FALSE(glIsFramebuffer(old)) << "the store deletes the target's objects";
                EXPECT_FALSE(target.exists());
            }
            ASSERT_TRUE(target.beginDrawing(step.width, step.height));
            EXPECT_TRUE(target.exists());
            EXPECT_EQ(drawBinding(), target.framebuffer());
            EXPECT_EQ(target.width(), step.width);
            EXPECT_EQ(target.height(), step.height);
            red = static_cast<std::uint8_t>(red + 50);
            glClearColor(red / 255.0f, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            EXPECT_EQ(pixelsWithRed(step.width, step.height, red), step.width * step.height);
            target.endDrawing({0, 0, 1920, 1080});
            EXPECT_EQ(drawBinding(), screen);
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
    }
}
}
