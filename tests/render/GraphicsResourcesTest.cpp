/*
 * Runs the shared GraphicsResources against a real GL context and checks which textures, shader
 * programs and quad buffers it creates, shares, refuses and deletes. Images are filled through it,
 * and the results are read back from their fields, from GL itself and from the log, where the
 * number of lines tells how often work was done. The object outlives every test, so each one ends
 * by emptying it; the counts of records and log lines rely on that.
 */
#include "render/GraphicsResources.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/ImageRect.h"
#include "render/ShaderSource.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <glad/gl.h>
#include <gtest/gtest.h>

namespace {
// A real GL context, a temporary HOME for the log and a data folder with pictures made here.
class GraphicsResourcesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test calls GL without a
    // context.
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        openLog();
        data.writePng("Wide.png", 100, 30);
        data.writePng("White Pixel.png", 1, 1);
    }
    // Runs before the fixture's members are destroyed, while the context that owns the GL names
    // still exists. Names left behind would be handed to the next test, whose context does not
    // know them.
    void TearDown() override { resources.deleteAll(); }

    // The :: is needed because this member hides the free function of the same name.
    int logCount(const std::string& prefix) { return ::logCount(home, prefix); }

    TemporaryHome home;
    TemporaryDataFolder data;
    GlTestContext gl;
    GraphicsResources& resources = GraphicsResources::shared();
};

TEST_F(GraphicsResourcesTest, ATextureIsLoadedOnceAndShared) {
    Image first, second;
    resources.getTexture(first, "Wide.png");
    resources.getTexture(second, "Wide.png");
    EXPECT_NE(first.texture, 0u);
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.sourceWidth, 100);
    EXPECT_EQ(first.sourceHeight, 30);
    // The picture is padded to powers of two, 100 x 30 to 128 x 32, and the scales tell which
    // share of the texture is picture. The source size stays unpadded.
    EXPECT_FLOAT_EQ(first.uScale, 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(first.vScale, 30.0f / 32.0f);
    EXPECT_EQ(resources.textures().size(), 1u);
    EXPECT_EQ(logCount("Texture loaded correctly name = \"Wide.png\""), 1);
}

// The pixels go into a texture when it is first bound (in any order) or when a frame leaves
// time for it, never before: a texture without storage reports a width of 0.
TEST_F(GraphicsResourcesTest, ATexturesPixelsWaitUntilItIsUsedOrAFrameHasTime) {
    // Binds with plain GL rather than through the resources, so that looking at a texture does not
    // itself cause the upload. The start value -1 keeps a failed query apart from a width of 0.
    auto storedWidth = [](const Image& image) {
        GLint width = -1;
        glBindTexture(GL_TEXTURE_2D, image.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        return width;
    };
    Image wide, pixel;
    resources.getTexture(wide, "Wide.png");
    resources.getTexture(pixel, "White Pixel.png");
    // A deadline already past leaves no time, so nothing may be uploaded.
    resources.uploadWaitingUntil(clockMicros() - 1);
    EXPECT_EQ(storedWidth(wide), 0);
    EXPECT_EQ(storedWidth(pixel), 0);
    // The texture asked for second goes first, which shows that the upload on use does not depend
    // on the waiting order.
    resources.ensureUploaded(pixel.texture);
    EXPECT_EQ(storedWidth(pixel), 1);
    EXPECT_EQ(storedWidth(wide), 0);
    // The clock counts microseconds, so this allows ten seconds, ample for the one texture still
    // waiting.
    resources.uploadWaitingUntil(clockMicros() + 10000000);
    EXPECT_EQ(storedWidth(wide), 128);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GraphicsResourcesTest, AMissingTextureIsTriedAndLoggedEachTime) {
    Image image;
    resources.getTexture(image, "Missing.png");
    // A failed load is not remembered, so the second request tries the file again and logs again.
    // Failed shader programs behave the other way round.
    resources.getTexture(image, "Missing.png");
    EXPECT_EQ(image.texture, 0u);
    EXPECT_EQ(logCount("ERROR: LodePNG error filename = \"Missing.png\""), 2);
    EXPECT_TRUE(resources.textures().empty());
}

TEST_F(GraphicsResourcesTest, APictureBeyondTheContextsTextureLimitIsRefused) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ASSERT_GT(maxSide, 0);
    data.writePng("Widest.png", static_cast<unsigned>(maxSide), 1);
    // One column over the limit is enough because padding rounds up: with a limit of 16384, 16385
    // columns would need 32768.
    data.writePng("Too Wide.png", static_cast<unsigned>(maxSide) + 1, 64);
    Image widest, tooWide;
    resources.getTexture(widest, "Widest.png");
    resources.getTexture(tooWide, "Too Wide.png");
    EXPECT_NE(widest.texture, 0u) << "a padded side equal to the limit is taken";
    EXPECT_EQ(tooWide.texture, 0u);
    EXPECT_EQ(tooWide.sourceWidth, 0);
    EXPECT_EQ(resources.textures().size(), 1u);
    EXPECT_EQ(logCount("ERROR: LodePNG error filename = \"Too Wide.png\" error = picture too large"), 1);
    EXPECT_EQ(logCount("Texture loaded correctly name = \"Too Wide.png\""), 0);
}

TEST_F(GraphicsResourcesTest, TheFourProgramsCompileAndAreShared) {
    for (const ShaderSource* source :
         {&shaderImageRect, &shaderImageGeneric, &shaderImageSelectionRect, &shaderImageMoveLine}) {
        Image first, second;
        resources.getShaderProgram(first, *source);
        resources.getShaderProgram(second, *source);
        EXPECT_NE(first.program, 0u) << source->name;
        EXPECT_EQ(first.program, second.program) << source->name;
    }
    // Eight requests, four lines: each program is built on its first request only.
    EXPECT_EQ(logCount("Shader program created correctly name = "), 4);
    EXPECT_EQ(logCount("ERROR:"), 0);
}

TEST_F(GraphicsResourcesTest, AFailedProgramIsTriedOnlyOnce) {
    const ShaderSource broken{"shaderBroken", "void main() { this is not glsl }\n", "void main() {}\n"};
    Image first, second;
    resources.getShaderProgram(first, broken);
    // The length of the whole log is kept, so any line a second attempt might write would show,
    // not just a repeat of the known error.
    int linesAfterFirst = static_cast<int>(readLines(newestLog(home)).size());
    resources.getShaderProgram(second, broken);
    EXPECT_EQ(first.program, 0u);
    EXPECT_EQ(second.program, 0u);
    EXPECT_EQ(logCount("ERROR: problem creating vertex shader. \"shaderBroken\" GLFW error start..."), 1);
    EXPECT_EQ(logCount("...GLFW error end"), 1);
    EXPECT_EQ(static_cast<int>(readLines(newestLog(home)).size()), linesAfterFirst);
}

TEST_F(GraphicsResourcesTest, EmptyBuffersAreNotCreated) {
    Image image;
    const float vertices[16] = {};
    const std::uint32_t indices[6] = {};
    // Each call leaves one of the two counts at 0, since either alone must stop the creation.
    resources.createQuadBuffers(image, vertices, 0, indices, 6);
    resources.createQuadBuffers(image, vertices, 16, indices, 0);
    EXPECT_EQ(image.vertexArray, 0u);
    EXPECT_TRUE(resources.buffers().empty());
}

TEST_F(GraphicsResourcesTest, DeleteAllWritesItsThreeLinesInOrder) {
    Image image;
    resources.getShaderProgram(image, shaderImageRect);
    // Only a program exists at this point, yet the lines for textures and buffers are expected
    // too: they are written even when there is nothing to delete.
    resources.deleteAll();
    std::vector<std::string> lines = readLines(newestLog(home));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Textures deleted", "Shader programs deleted", "Buffers deleted"}));
    EXPECT_TRUE(resources.programs().empty());
}

TEST_F(GraphicsResourcesTest, SpritesOfOneSizeShareAGeometryUnlessTheirOffsetsDiffer) {
    const Color white{1, 1, 1, 1};
    ImageRect a("White Pixel.png", 50, 10, AnchorMode::Center, 0, 0, white, 0);
    ImageRect b("White Pixel.png", 50, 10, AnchorMode::Center, 0, 0, white, 0);
    // For this anchor mode the offset is worked into the vertices and the image's own offset stays
    // 0. Offsets 0.1 and 0.2 therefore need different vertices, and c and d cannot share. Sprites
    // a and b agree in everything, so four sprites make three buffer records.
    ImageRect c("White Pixel.png", 50, 10, AnchorMode::CenterRotatedOffset, 0, 0.1f, white, 0.5f);
    ImageRect d("White Pixel.png", 50, 10, AnchorMode::CenterRotatedOffset, 0, 0.2f, white, 0.5f);
    EXPECT_EQ(a.vertexArray, b.vertexArray);
    EXPECT_NE(a.vertexArray, c.vertexArray);
    EXPECT_NE(c.vertexArray, d.vertexArray);
    EXPECT_FLOAT_EQ(c.offsetY, 0.0f) << "rotated offsets live in the geometry";
    EXPECT_EQ(resources.buffers().size(), 3u);
}
}
