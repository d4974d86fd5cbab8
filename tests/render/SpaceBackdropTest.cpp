#include "render/SpaceBackdrop.h"
#include "platform/Log.h"
#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"
#include "support/GlFixture.h"

#include <cmath>
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
const float pi = 3.14159265358979f;
// Each layer's share of the full parallax shift, in layer order. Layer 1 has the factor 1, so the
// easing test can compare its offset with the plain range.
const float layerFactors[4] = {0.75f, 1.0f, 0.25f, 0.5f};

// The backdrop's layers are sprites, so it needs a GL context; the pointer it follows is
// handed to each update.
class SpaceBackdropTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        RandomSource::shared().seed(7);
        pointAt(960, 0);
    }
    void pointAt(float x, float y) { pointer = {x, y}; }
    void update(SpaceBackdrop& backdrop, float dt, bool drifting) {
        backdrop.update(dt, drifting, pointer.first, pointer.second);
    }
    // The angle turned from before to after, as a value in [0, 2π).
    static float turned(float before, float after) { return std::fmod(after - before + 4 * pi, 2 * pi); }

    TemporaryDataFolder data;
    std::pair<float, float> pointer;
};

TEST_F(SpaceBackdropTest, LayersCoverTheScreenDiagonalAndShiftAtMostTheSpareRoom) {
    SpaceBackdrop backdrop;
    // The diagonal of 1920 × 1080 is about 2203. A shift of 23.4 on both axes moves a layer 23.4 ×
    // √2, about 33, and that much spare on either side makes 2269.
    EXPECT_NEAR(backdrop.layers[0].width, 2269.0f, 1.0f);
    EXPECT_NEAR(SpaceBackdrop::parallaxRange() * 540, 23.4f, 0.05f) << "in reference pixels";
}

TEST_F(SpaceBackdropTest, CalmLayersFollowThePointerNearerOnesMore) {
    const float r = SpaceBackdrop::parallaxRange();
    const struct {
        const char* what;
        float x, y;
        float shiftX, shiftY;
    } cases[] = {
        {"right edge", 960, 0, 1, 0},
        {"beyond the right edge shifts no further", 5000, 0, 1, 0},
        {"top-left corner", -960, 540, -1, 1},
        {"below the bottom edge", 0, -900, 0, -1},
        {"half way to the bottom-right", 480, -270, 0.5f, -0.5f},
    };
    for (const auto& c : cases) {
        SpaceBackdrop backdrop;
        pointAt(c.x, c.y);
        update(backdrop, 0.6f, false);
        ASSERT_EQ(backdrop.motionState, SpaceBackdrop::Still) << c.what;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(backdrop.layers[i].offsetX, c.shiftX * r * layerFactors[i], 1e-6) << c.what << ", layer " << i;
            EXPECT_NEAR(backdrop.layers[i].offsetY, c.shiftY * r * layerFactors[i], 1e-6) << c.what << ", layer " << i;
        }
    }
}

TEST_F(SpaceBackdropTest, SwitchingBetweenCalmAndDriftingEasesOverHalfASecond) {
    const float r = SpaceBackdrop::parallaxRange();
    // turnSeconds: how long the layers turned at full speed in all.
    const struct {
        const char* what;
        std::vector<std::pair<float, bool>> steps;  // (dt, drifting)
        SpaceBackdrop::MotionState state;
        float easeTimer, shift, turnSeconds;
        // clang-format off
    } cases[] = {
        // clang-format on
        {"calm, half way in: half the shift, half the turning",
         {{0.25f, false}},
         SpaceBackdrop::Easing,
         0.25f,
         0.5f,
         0.125f},
        {"calm, arrived: full shift, no turning in that frame",
         {{0.5f, false}},
         SpaceBackdrop::Still,
         0.5f,
         1.0f,
         0.0f},
        {"calm, then drifting half way out",
         {{0.6f, false}, {0.25f, true}},
         SpaceBackdrop::Easing,
         0.25f,
         0.5f,
         0.125f},
        {"drifting, arrived: full speed, the shift is left as it was",
         {{0.6f, false}, {0.6f, true}},
         SpaceBackdrop::Drifting,
         0.0f,
         1.0f,
         0.6f},
        {"drifting from the start", {{0.1f, true}, {0.2f, true}}, SpaceBackdrop::Drifting, 0.0f, 0.0f, 0.3f},
    };
    for (const auto& c : cases) {
        SpaceBackdrop backdrop;
        const float before = backdrop.angle[2];
        for (const auto& step : c.steps)
            update(backdrop, step.first, step.second);
        EXPECT_EQ(backdrop.motionState, c.state) << c.what;
        EXPECT_NEAR(backdrop.easeTimer, c.easeTimer, 1e-6) << c.what;
        EXPECT_NEAR(backdrop.layers[1].offsetX, c.shift * r, 1e-6) << c.what;
        EXPECT_NEAR(turned(before, backdrop.angle[2]), c.turnSeconds * SpaceBackdrop::turnSpeed, 1e-5) << c.what;
    }
}

TEST_F(SpaceBackdropTest, AMinuteOfDriftingTurnsSixtyDegreesAndAnglesStayWithinATurn) {
    SpaceBackdrop backdrop;
    update(backdrop, 1.0f, true);
    ASSERT_EQ(backdrop.motionState, SpaceBackdrop::Drifting);
    // Starts close to a full turn on either side of zero make the wrapping happen during the run:
    // 6.2 plus a sixth of a turn is about 7.25, past 2π. They are set after the first update,
    // which has already brought the backdrop to Drifting.
    const float start[4] = {6.2f, -6.2f, 0.0f, 2 * pi - 0.5f};
    for (int i = 0; i < 4; ++i)
        backdrop.angle[i] = start[i];
    // 1200 frames of 0.05 seconds make the minute. The bound inside leaves a little room for float
    // rounding.
    for (int frame = 0; frame < 1200; ++frame) {
        update(backdrop, 0.05f, true);
        for (float a : backdrop.angle)
            ASSERT_LE(std::fabs(a), 2 * pi * 1.000001f) << "frame " << frame;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(turned(start[i], backdrop.angle[i]), pi / 3, 1e-3) << "layer " << i;
}

// Exact comparison is right here because saved colours are copied, not computed again.
bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(SpaceBackdropTest, RecolorKeepsWhatItIsToldToAndRestoreBringsItBack) {
    SpaceBackdrop backdrop;
    const Color firstGas[2] = {backdrop.layers[0].color, backdrop.layers[1].color};
    float firstAngles[4];
    std::copy(backdrop.angle, backdrop.angle + 4, firstAngles);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameColour(backdrop.savedGas[i], firstGas[i])) << "the first colours are saved";

    // The first flag says whether the new gas colours become the saved ones, the second whether
    // the angles held before the call are saved. Here the angles are saved and the colours are
    // not, so restoreSaved can go back to the first state in both.
    backdrop.recolor(false, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(backdrop.savedAngle[i], firstAngles[i]) << "the angles from before the call are saved";
        EXPECT_NE(backdrop.angle[i], firstAngles[i]);
        EXPECT_GE(backdrop.angle[i], 0.0f);
        EXPECT_LE(backdrop.angle[i], 2 * pi);
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameColour(backdrop.savedGas[i], firstGas[i])) << "new colours are not saved";
    for (int i = 2; i < 4; ++i)
        EXPECT_TRUE(sameColour(backdrop.layers[i].color, Color{1, 1, 1, 1})) << "star layers stay white";

    backdrop.restoreSaved();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(backdrop.angle[i], firstAngles[i]);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameColour(backdrop.layers[i].color, firstGas[i]));

    backdrop.recolor(true, false);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(backdrop.savedAngle[i], firstAngles[i]) << "angles not saved this time";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameColour(backdrop.savedGas[i], backdrop.layers[i].color)) << "the new colours are saved";
}

TEST_F(SpaceBackdropTest, EveryLayerCoversTheWholeScreenAtAnyAngleAndFullShift) {
    for (const char* name :
         {"Background Gas 1.png", "Background Gas 2.png", "Background Stars 1.png", "Background Stars 2.png"})
        data.writePng(name, 8, 8);
    SpaceBackdrop backdrop;
    pointAt(960, 540);
    update(backdrop, 0.6f, false);
    for (float turn : {0.0f, pi / 4, 1.0f, 2.5f}) {
        for (int layer = 0; layer < 4; ++layer) {
            gl.clear();
            backdrop.layers[layer].color = Color{1, 1, 1, 1};
            backdrop.layers[layer].draw(0, 0, turn, 1.0f);
            EXPECT_EQ(gl.redCoverage().count, 1920 * 1080) << "layer " << layer << " at angle " << turn;
        }
    }
    // draw() draws all four, each at its own angle.
    gl.clear();
    backdrop.draw(1.0f);
    EXPECT_EQ(gl.redCoverage().count, 1920 * 1080);
}
}

namespace {
// A real GL context for the one-pass drawing and its kept copy.
class SpaceBackdropOnePassTest : public GlFixture {};

// The one pass over the screen must show what the four blended layers show, at any angle,
// shift, colour and alpha, with the game's own pictures.
TEST_F(SpaceBackdropOnePassTest, ShowsWhatTheFourBlendedLayersShow) {
    RandomSource::shared().seed(3);
    SpaceBackdrop backdrop;
    ASSERT_TRUE(backdrop.drawsInOnePass());
    const struct {
        float angles[4];
        float shiftX, shiftY;
        float alpha;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 1.0f},
        {{0.3f, 1.2f, 2.5f, 4.0f}, 0.02f, -0.03f, 1.0f},
        {{5.9f, 3.1f, 0.7f, 1.6f}, -0.04f, 0.04f, 0.45f},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            backdrop.angle[i] = c.angles[i];
            backdrop.layers[i].offsetX = c.shiftX * (i + 1) / 4;
            backdrop.layers[i].offsetY = c.shiftY * (i + 1) / 4;
        }
        backdrop.recolor(false, false);
        std::copy(c.angles, c.angles + 4, backdrop.angle);
        gl.clear();
        backdrop.drawLayers(c.alpha);
        std::vector<std::uint8_t> layered = gl.readAll();
        gl.clear();
        backdrop.draw(c.alpha);
        std::vector<std::uint8_t> onePass = gl.readAll();
        int worst = 0;
        long off = 0;
        for (std::size_t p = 0; p < layered.size(); p += 4)
            for (std::size_t k = 0; k < 3; ++k) {
                int d = std::abs(int(layered[p + k]) - int(onePass[p + k]));
                worst = std::max(worst, d);
                off += d > 2;
            }
        EXPECT_LE(worst, 6) << "angle " << c.angles[0];
        EXPECT_LT(off, 1920 * 1080 / 1000) << "angle " << c.angles[0] << ": channels more than 2 apart";
    }
}

// A still backdrop is kept after its third identical frame and copied from then on: the copy
// shows what the one pass shows, and any change (a turn, another alpha) is drawn afresh.
TEST_F(SpaceBackdropOnePassTest, AStillBackdropIsKeptAndAChangedOneDrawnAfresh) {
    RandomSource::shared().seed(9);
    SpaceBackdrop backdrop;
    auto drawn = [&](SpaceBackdrop::DrawPath path, float alpha) {
        backdrop.drawPath = path;
        gl.clear();
        backdrop.draw(alpha);
        return gl.readAll();
    };
    std::vector<std::uint8_t> onePass = drawn(SpaceBackdrop::DrawPath::OnePass, 1.0f);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(drawn(SpaceBackdrop::DrawPath::Kept, 1.0f), onePass) << "frame " << frame;
    backdrop.angle[1] += 0.5f;
    std::vector<std::uint8_t> turned = drawn(SpaceBackdrop::DrawPath::OnePass, 1.0f);
    ASSERT_NE(turned, onePass);
    EXPECT_EQ(drawn(SpaceBackdrop::DrawPath::Kept, 1.0f), turned) << "a turned layer is drawn afresh";
    EXPECT_EQ(drawn(SpaceBackdrop::DrawPath::Kept, 1.0f), turned);
    EXPECT_EQ(drawn(SpaceBackdrop::DrawPath::Kept, 0.5f), drawn(SpaceBackdrop::DrawPath::OnePass, 0.5f))
        << "another alpha is drawn afresh";
}
}

namespace {
// The one pass as it was first written: a quad over the drawing area drawn with blending, the
// layers' colours read as uniforms in the fragment stage. The faster pass must show its
// picture within one step of 255 on every channel.
const char* const firstOnePassVertex = R"(
layout(location = 0) in vec2 posGL;
uniform float aspectRatio;
uniform vec4 layerPlace[4];
uniform vec2 layerUV[4];
uniform float layerSide;
out vec4 layerCoord01;
out vec4 layerCoord23;
vec2 onLayer(int i) {
    vec2 d = posGL - layerPlace[i].xy;
    vec2 local = vec2(d.x * layerPlace[i].z + d.y * layerPlace[i].w, d.y * layerPlace[i].z - d.x * layerPlace[i].w);
    return (local / layerSide + 0.5) * layerUV[i];
}
void main() {
    gl_Position = vec4(posGL.x / aspectRatio, posGL.y, 0.0, 1.0);
    layerCoord01 = vec4(onLayer(0), onLayer(1));
    layerCoord23 = vec4(onLayer(2), onLayer(3));
}
)";
const char* const firstOnePassFragment = R"(
in vec4 layerCoord01;
in vec4 layerCoord23;
uniform sampler2D layer0;
uniform sampler2D layer1;
uniform sampler2D layer2;
uniform sampler2D layer3;
uniform vec4 layerColor[4];
out vec4 outputColor;
vec3 over(vec3 below, vec4 texel, vec4 colour) {
    vec4 c = texel * colour;
    float a = clamp(c.a, 0.0, 1.0);
    return c.rgb * a + below * (1.0 - a);
}
void main() {
    vec3 c = over(vec3(0.0), textureLod(layer0, layerCoord01.xy, 0.0), layerColor[0]);
    c = over(c, textureLod(layer1, layerCoord01.zw, 0.0), layerColor[1]);
    c = over(c, textureLod(layer2, layerCoord23.xy, 0.0), layerColor[2]);
    c = over(c, textureLod(layer3, layerCoord23.zw, 0.0), layerColor[3]);
    outputColor = vec4(c, 1.0);
}
)";
const ShaderSource firstOnePass = {"firstOnePass", firstOnePassVertex, firstOnePassFragment};

// The first pass draws with the uniforms the game's pass was given for its last frame (read
// back from its program) and the layers' textures it left bound.
class FirstOnePass {
public:
    FirstOnePass() {
        GraphicsResources& resources = GraphicsResources::shared();
        resources.getShaderProgram(quad, firstOnePass);
        const float w = coords::aspectRatio;
        const float vertices[16] = {w, 1, 0, 0, w, -1, 0, 0, -w, -1, 0, 0, -w, 1, 0, 0};
        const std::uint32_t indices[6] = {0, 1, 3, 1, 2, 3};
        resources.createQuadBuffers(quad, vertices, 16, indices, 6);
    }
    void drawAsTheGamesPassWas() {
        GLuint game = 0;
        for (const auto& record : GraphicsResources::shared().programs())
            if (record.name == "shaderBackdrop")
                game = record.program;
        glUseProgram(quad.program);
        for (const char* name : {"layerPlace", "layerColor"})
            copyUniform(game, name, 4, [](GLint at, const float* v) { glUniform4fv(at, 1, v); });
        copyUniform(game, "layerUV", 4, [](GLint at, const float* v) { glUniform2fv(at, 1, v); });
        copyUniform(game, "layerSide", 1, [](GLint at, const float* v) { glUniform1f(at, *v); });
        for (int i = 0; i < 4; ++i)
            glUniform1i(glGetUniformLocation(quad.program, ("layer" + std::to_string(i)).c_str()), i);
        glBindVertexArray(quad.vertexArray);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    }

private:
    template <typename Set>
    void copyUniform(GLuint from, const std::string& name, int count, Set set) {
        for (int i = 0; i < count; ++i) {
            std::string element = count > 1 ? name + "[" + std::to_string(i) + "]" : name;
            float value[4] = {0, 0, 0, 0};
            glGetUniformfv(from, glGetUniformLocation(from, element.c_str()), value);
            set(glGetUniformLocation(quad.program, element.c_str()), value);
        }
    }
    Image quad;
};

class SpaceBackdropPictureTest : public GlFixture {
protected:
    // Puts the layers at these angles and shifts (GL units, the nearer layers more).
    void placeLayers(SpaceBackdrop& backdrop, const float angles[4], float shiftX, float shiftY) {
        for (int i = 0; i < 4; ++i) {
            backdrop.angle[i] = angles[i];
            backdrop.layers[i].offsetX = shiftX * (i + 1) / 4;
            backdrop.layers[i].offsetY = shiftY * (i + 1) / 4;
        }
    }
    std::vector<std::uint8_t> drawn(SpaceBackdrop& backdrop, SpaceBackdrop::DrawPath path, float alpha = 1.0f) {
        backdrop.drawPath = path;
        gl.clear();
        backdrop.draw(alpha);
        return gl.readAll();
    }
    void turnAll(SpaceBackdrop& backdrop, float by) {
        for (float& a : backdrop.angle)
            a += by;
    }
    // The mean difference of the colour channels, in steps of 255.
    static double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        double sum = 0;
        for (std::size_t p = 0; p < a.size(); p += 4)
            for (std::size_t k = 0; k < 3; ++k)
                sum += std::abs(int(a[p + k]) - int(b[p + k]));
        return sum / (a.size() / 4 * 3);
    }
    // The largest difference of an 8 × 8 block's mean colour, in steps of 255.
    static double largestBlockDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        double largest = 0;
        for (int by = 0; by + 8 <= 1080; by += 8)
            for (int bx = 0; bx + 8 <= 1920; bx += 8)
                for (int k = 0; k < 3; ++k) {
                    int sum = 0;
                    for (int y = by; y < by + 8; ++y)
                        for (int x = bx; x < bx + 8; ++x) {
                            const std::size_t p = (static_cast<std::size_t>(y) * 1920 + x) * 4 + k;
                            sum += int(a[p]) - int(b[p]);
                        }
                    largest = std::max(largest, std::abs(sum) / 64.0);
                }
        return largest;
    }
};

TEST_F(SpaceBackdropPictureTest, TheOnePassShowsTheFirstOnePassPictureWithinOneStep) {
    RandomSource::shared().seed(3);
    SpaceBackdrop backdrop;
    FirstOnePass first;
    const struct {
        float angles[4];
        float shiftX, shiftY, alpha;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 1.0f},
        {{0.3f, 1.2f, 2.5f, 4.0f}, 0.02f, -0.03f, 1.0f},
        {{5.9f, 3.1f, 0.7f, 1.6f}, -0.04f, 0.04f, 0.45f},
    };
    for (const auto& c : cases) {
        backdrop.recolor(false, false);
        placeLayers(backdrop, c.angles, c.shiftX, c.shiftY);
        const std::vector<std::uint8_t> now = drawn(backdrop, SpaceBackdrop::DrawPath::OnePass, c.alpha);
        gl.clear();
        first.drawAsTheGamesPassWas();
        EXPECT_LE(GlTestContext::largestDifference(now, gl.readAll()), 1) << "angle " << c.angles[0];
    }
}

// While the layers turn together the backdrop is composited once and drawn as one turned
// copy of it: the exact picture sampled once more, so stars soften a little but keep their
// light and their places. The bound: a mean difference of at most 0.5 of a step of 255 and no
// 8 × 8 block whose mean differs by more than 4.
TEST_F(SpaceBackdropPictureTest, ADriftingBackdropIsOneTurnedCopyWithinItsBound) {
    RandomSource::shared().seed(5);
    SpaceBackdrop backdrop;
    backdrop.motionState = SpaceBackdrop::Drifting;
    const float angles[4] = {0.4f, 2.0f, 3.3f, 5.1f};
    for (float turn : {0.002f, 0.03f, 0.4f}) {
        placeLayers(backdrop, angles, 0.002f, -0.001f);
        drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
        turnAll(backdrop, 1e-4f);
        drawn(backdrop, SpaceBackdrop::DrawPath::Kept);  // turned as a whole: composited
        turnAll(backdrop, turn);
        const std::vector<std::uint8_t> copy = drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
        const std::vector<std::uint8_t> exact = drawn(backdrop, SpaceBackdrop::DrawPath::OnePass);
        EXPECT_NE(copy, exact) << "turned by " << turn << ": drawn from the composite";
        EXPECT_LE(meanDifference(copy, exact), 0.5) << "turned by " << turn;
        EXPECT_LE(largestBlockDifference(copy, exact), 4.0) << "turned by " << turn;
    }
}

// The copy turns each layer's parallax shift with the layer, the screen does not: once that
// would put a layer a quarter of a pixel off, the composite is made again for the new angle.
TEST_F(SpaceBackdropPictureTest, TheCompositeIsMadeAgainBeforeALayerIsAQuarterPixelOff) {
    RandomSource::shared().seed(6);
    SpaceBackdrop backdrop;
    backdrop.motionState = SpaceBackdrop::Drifting;
    const float angles[4] = {1.0f, 1.5f, 2.0f, 2.5f};
    placeLayers(backdrop, angles, 0.0f, 0.0f);
    backdrop.layers[1].offsetX = 0.02f;  // 10.8 pixels of the 1080 rows
    drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
    turnAll(backdrop, 1e-4f);
    drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
    turnAll(backdrop, 0.01f);  // the shift turned 0.11 pixels away
    std::vector<std::uint8_t> copy = drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
    EXPECT_GT(meanDifference(copy, drawn(backdrop, SpaceBackdrop::DrawPath::OnePass)), 0.05) << "still the copy";
    turnAll(backdrop, 0.04f);  // 0.54 pixels away: made again, and drawn as it was made
    copy = drawn(backdrop, SpaceBackdrop::DrawPath::Kept);
    EXPECT_LE(GlTestContext::largestDifference(copy, drawn(backdrop, SpaceBackdrop::DrawPath::OnePass)), 2);
}
}
