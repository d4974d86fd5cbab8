#include "render/SpaceBackdrop.h"

#include "platform/RandomSource.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"
#include "render/SpriteBatch.h"

#include <glad/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
const float pi = 3.14159265358979f;
const float twoPi = 2.0f * pi;
const float margin = 1.03f;

// The colours a gas layer may take, with equal chance.
const Color gasColours[] = {
    {0, 1, 1, 0.5f}, {0, 1, 0, 0.5f}, {1, 0, 0, 1},    {1, 0, 1, 1},    {1, 0.5f, 0, 0.5f}, {1, 1, 0, 0.5f},
    {1, 1, 1, 0.5f}, {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {1, 0, 1, 0.5f}, {0, 0, 1, 1},
};
const int gasColourCount = sizeof(gasColours) / sizeof(gasColours[0]);

// How far each layer follows the pointer: the second gas layer is the nearest.
const float parallaxFactors[SpaceBackdrop::layerCount] = {0.75f, 1.0f, 0.25f, 0.5f};

// The diagonal of the 1920 × 1080 screen in reference pixels.
float screenDiagonal() { return std::hypot(coords::referenceWidth, coords::referenceHeight); }

Color randomGasColour() { return gasColours[RandomSource::shared().next() % gasColourCount]; }
}

const char* const SpaceBackdrop::layerPictures[layerCount] = {"Background Gas 1.png", "Background Gas 2.png",
                                                              "Background Stars 1.png", "Background Stars 2.png"};
const float SpaceBackdrop::easeTime = 0.5f;
// One degree a second, so a full turn takes six minutes.
const float SpaceBackdrop::turnSpeed = pi / 180.0f;

float SpaceBackdrop::layerSize() { return screenDiagonal() * margin; }

float SpaceBackdrop::parallaxRange() {
    // The 3 % is about 66 of 2203 pixels, 33 on each side. The screen is 2 GL units high, so
    // dividing the full 66 by the height gives that half in GL units, 0.061. The sine of 45°
    // splits it between the axes, about 0.043 each, so that a pointer in a corner uses up the room
    // but does not exceed it.
    return std::sin(pi / 4.0f) * screenDiagonal() * (margin - 1.0f) / coords::referenceHeight;
}

SpaceBackdrop::SpaceBackdrop() {
    const Color white{1, 1, 1, 1};
    for (int i = 0; i < layerCount; ++i)
        layers[i] = ImageRect(layerPictures[i], layerSize(), layerSize(), AnchorMode::Center, 0, 0, white, 0);
    savedGas[0] = savedGas[1] = white;
    // Saves the new colours but the angles from before the call, which are still 0; restoreSaved
    // right after construction therefore gives unturned layers in these colours.
    recolor(true, true);
    buildComposite();
}

namespace {
// The one pass's geometry, in the target's normalised device coordinates: a quad over the
// whole target (its corners top-right, bottom-right, bottom-left, top-left, as every sprite's),
// then a polygon of polygonSides around the unit circle (a fan about its centre), which the
// pass scales to the disc that any turn of the drawing area covers.
const int polygonSides = 16;
const int geometryVertices = 4 + 1 + polygonSides;
const int screenIndices = 6, polygonIndices = polygonSides * 3;

void onePassGeometry(float (&vertices)[geometryVertices * 2],
                     std::uint32_t (&indices)[screenIndices + polygonIndices]) {
    const float quad[8] = {1, 1, 1, -1, -1, -1, -1, 1};
    std::copy(quad, quad + 8, vertices);
    const std::uint32_t quadIndices[6] = {0, 1, 3, 1, 2, 3};
    std::copy(quadIndices, quadIndices + 6, indices);
    // The polygon's edges touch the unit circle, so its corners lie a little beyond it.
    const float corner = 1.0f / std::cos(pi / polygonSides);
    const std::uint32_t centre = 4;
    vertices[centre * 2] = vertices[centre * 2 + 1] = 0.0f;
    for (std::uint32_t k = 0; k < polygonSides; ++k) {
        const float a = twoPi * static_cast<float>(k) / polygonSides;
        vertices[(centre + 1 + k) * 2] = corner * std::cos(a);
        vertices[(centre + 1 + k) * 2 + 1] = corner * std::sin(a);
        indices[screenIndices + k * 3] = centre;
        indices[screenIndices + k * 3 + 1] = centre + 1 + k;
        indices[screenIndices + k * 3 + 2] = centre + 1 + (k + 1) % polygonSides;
    }
}
}

void SpaceBackdrop::buildComposite() {
    GraphicsResources& resources = GraphicsResources::shared();
    resources.getShaderProgram(composite, shaderBackdrop);
    if (composite.program == 0)
        return;
    float vertices[geometryVertices * 2];
    std::uint32_t indices[screenIndices + polygonIndices];
    onePassGeometry(vertices, indices);
    resources.createLayoutBuffers(composite, vertices, geometryVertices * 2, indices, screenIndices + polygonIndices,
                                  {2});
    glUseProgram(composite.program);
    const char* const samplers[layerCount] = {"layer0", "layer1", "layer2", "layer3"};
    for (int i = 0; i < layerCount; ++i) {
        uniforms.layerTexture[i] = glGetUniformLocation(composite.program, samplers[i]);
        glUniform1i(uniforms.layerTexture[i], i);
    }
    uniforms.layerColor = glGetUniformLocation(composite.program, "layerColor");
    uniforms.layerPlace = glGetUniformLocation(composite.program, "layerPlace");
    uniforms.layerUV = glGetUniformLocation(composite.program, "layerUV");
    uniforms.layerSide = glGetUniformLocation(composite.program, "layerSide");
    uniforms.shapeScale = glGetUniformLocation(composite.program, "shapeScale");
    uniforms.halfExtent = glGetUniformLocation(composite.program, "halfExtent");
    glGenSamplers(1, &edgeSampler);
    glSamplerParameteri(edgeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(edgeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(edgeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(edgeSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void SpaceBackdrop::recolor(bool saveColours, bool saveAngles) {
    for (int gas = 0; gas < 2; ++gas) {
        layers[gas].color = randomGasColour();
        if (saveColours)
            savedGas[gas] = layers[gas].color;
    }
    // Must run before the loop below overwrites the angles that are to be saved.
    if (saveAngles)
        std::copy(angle, angle + layerCount, savedAngle);
    for (float& a : angle)
        a = RandomSource::shared().nextUnit() * twoPi;
}

void SpaceBackdrop::restoreSaved() {
    std::copy(savedAngle, savedAngle + layerCount, angle);
    layers[0].color = savedGas[0];
    layers[1].color = savedGas[1];
}

// The parallax weight k runs from 1 (calm) to 0 (drifting) while easing; the turning speed
// follows 1 - k, so the two cross-fade.
void SpaceBackdrop::update(float dt, bool drifting, float pointerX, float pointerY) {
    float k = 0.0f;
    if (drifting) {
        // easeTimer is the position of the fade, from 0 (drifting) to easeTime (calm), and both
        // directions share it, so a change of mode halfway turns back from where it stands.
        // Leaving Still with dt 0.1 takes it from 0.5 to 0.4: k is 0.8, and the layers turn at a
        // fifth of full speed.
        if (motionState != Drifting) {
            motionState = Easing;
            easeTimer -= dt;
            if (easeTimer <= 0) {
                motionState = Drifting;
                easeTimer = 0;
            }
        }
        k = easeTimer / easeTime;
    } else if (motionState == Still) {
        k = 1.0f;
    } else {
        motionState = Easing;
        easeTimer += dt;
        if (easeTimer >= easeTime) {
            // Arrived: no turning in this frame.
            easeTimer = easeTime;
            motionState = Still;
            applyParallax(1.0f, pointerX, pointerY);
            return;
        }
        k = easeTimer / easeTime;
    }
    if (motionState != Still)
        turn(dt, k);
    if (motionState != Drifting)
        applyParallax(k, pointerX, pointerY);
}

void SpaceBackdrop::turn(float dt, float parallaxWeight) {
    for (float& a : angle) {
        a += dt * turnSpeed * (1.0f - parallaxWeight);
        // Keeps the angle within one turn either way so that it never loses precision.
        const float turns = a / twoPi;
        // An angle of 6.30 is about 1.003 turns, so one whole turn is taken off and 0.017 remains.
        // trunc rounds towards zero, which makes this work for negative angles as well.
        if (turns < -1.0f || turns > 1.0f)
            a -= std::trunc(turns) * twoPi;
    }
}

void SpaceBackdrop::applyParallax(float parallaxWeight, float pointerX, float pointerY) {
    const float halfWidth = coords::referenceWidth / 2, halfHeight = coords::referenceHeight / 2;
    // A pointer outside the screen counts as being at its edge, which keeps the shift within
    // parallaxRange. At 480 of 960 pixels mx is about 0.022; the second gas layer moves by all of
    // it, the first star layer by a quarter. The offsets are set afresh, not added up.
    const float mx = std::clamp(pointerX, -halfWidth, halfWidth) / halfWidth * parallaxRange();
    const float my = std::clamp(pointerY, -halfHeight, halfHeight) / halfHeight * parallaxRange();
    for (int i = 0; i < layerCount; ++i) {
        layers[i].offsetX = mx * parallaxWeight * parallaxFactors[i];
        layers[i].offsetY = my * parallaxWeight * parallaxFactors[i];
    }
}

void SpaceBackdrop::draw(float alpha) {
    SpriteBatch::shared().flush();
    if (!drawsInOnePass() || drawPath == DrawPath::FourLayers)
        drawLayers(alpha);
    else if (drawPath == DrawPath::OnePass)
        drawOnePass(alpha);
    else
        drawKept(alpha);
}

// Still for a third frame: kept as it is and copied (the two frames start-up draws are not
// worth keeping). Drifting, turned as a whole since the frame before: composited once and
// drawn turned for as long as the composite holds. (Easing in or out lasts half a second:
// not worth a composite.)
void SpaceBackdrop::drawKept(float alpha) {
    BackdropState state = stateFor(alpha);
    stillFrames = state == lastState ? stillFrames + 1 : 0;
    DriftingBackdropCache::CaptureArea area;
    if (cache.holds(state)) {
        cache.copyToScreen();
    } else if (stillFrames >= 2 && cache.beginCapture(state)) {
        drawOnePass(alpha);
        cache.endCapture();
        cache.copyToScreen();
    } else if (driftingCache.holds(state)) {
        driftingCache.drawTurned(state);
    } else if (motionState == Drifting && DriftingBackdropCache::turnedAsAWhole(lastState, state) &&
               driftingCache.beginCapture(state, area)) {
        drawOnePassOnto(alpha, PassShape::TurnedScreen, area.halfExtent, area.shapeScale);
        driftingCache.endCapture();
        driftingCache.drawTurned(state);
    } else {
        drawOnePass(alpha);
    }
    lastState = state;
}

// Gathers the values by which draw tells whether a kept picture still fits. An input added to
// drawOnePass must be added here too, or draw would go on copying an outdated picture.
BackdropState SpaceBackdrop::stateFor(float alpha) const {
    BackdropState state;
    for (int i = 0; i < layerCount; ++i) {
        const ImageRect& layer = layers[i];
        state.angles[i] = angle[i];
        state.shifts[i * 2] = layer.offsetX;
        state.shifts[i * 2 + 1] = layer.offsetY;
        state.colours[i * 4] = layer.color.r;
        state.colours[i * 4 + 1] = layer.color.g;
        state.colours[i * 4 + 2] = layer.color.b;
        state.colours[i * 4 + 3] = layer.color.a;
        state.textures[i] = layer.texture;
    }
    // With the viewport in the state, a picture kept for one window size is not copied at another.
    glGetIntegerv(GL_VIEWPORT, state.viewport.data());
    state.alpha = alpha;
    return state;
}

void SpaceBackdrop::drawLayers(float alpha) {
    // The array order is the blending order: gas first, stars on top.
    for (int i = 0; i < layerCount; ++i)
        layers[i].draw(0, 0, angle[i], alpha);
}

void SpaceBackdrop::drawOnePass(float alpha) {
    const float screenHalf[2] = {coords::aspectRatio, 1.0f}, whole[2] = {1.0f, 1.0f};
    drawOnePassOnto(alpha, PassShape::Screen, screenHalf, whole);
}

// Each layer's colour carries the draw's alpha, within 0..1 as a sprite's alpha is clamped; a
// layer whose picture is missing gets alpha 0 and leaves what lies below it, as its sprite
// would by drawing nothing. The pass writes
// every pixel of its shape opaque, so it is drawn without blending.
void SpaceBackdrop::drawOnePassOnto(float alpha, PassShape shape, const float halfExtent[2],
                                    const float shapeScale[2]) {
    float colours[layerCount * 4], places[layerCount * 4], uv[layerCount * 2];
    for (const ImageRect& layer : layers)
        GraphicsResources::shared().ensureUploaded(layer.texture);
    for (int i = 0; i < layerCount; ++i) {
        const ImageRect& layer = layers[i];
        bool present = layer.texture != 0 && layer.program != 0 && layer.vertexArray != 0;
        colours[i * 4 + 0] = layer.color.r;
        colours[i * 4 + 1] = layer.color.g;
        colours[i * 4 + 2] = layer.color.b;
        colours[i * 4 + 3] = present ? std::clamp(alpha * layer.color.a, 0.0f, 1.0f) : 0.0f;
        places[i * 4 + 0] = layer.offsetX;
        places[i * 4 + 1] = layer.offsetY;
        places[i * 4 + 2] = std::cos(angle[i]);
        places[i * 4 + 3] = std::sin(angle[i]);
        uv[i * 2 + 0] = layer.uScale;
        uv[i * 2 + 1] = layer.vScale;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, layer.texture);
        glBindSampler(static_cast<GLuint>(i), edgeSampler);
    }
    glUseProgram(composite.program);
    glBindVertexArray(composite.vertexArray);
    glUniform4fv(uniforms.layerColor, layerCount, colours);
    glUniform4fv(uniforms.layerPlace, layerCount, places);
    glUniform2fv(uniforms.layerUV, layerCount, uv);
    glUniform1f(uniforms.layerSide, coords::toGL(layerSize()));
    glUniform2fv(uniforms.halfExtent, 1, halfExtent);
    glUniform2fv(uniforms.shapeScale, 1, shapeScale);
    const GLboolean blending = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    if (shape == PassShape::Screen)
        glDrawElements(GL_TRIANGLES, screenIndices, GL_UNSIGNED_INT, nullptr);
    else
        glDrawElements(GL_TRIANGLES, polygonIndices, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(screenIndices * 4)));
    if (blending)
        glEnable(GL_BLEND);
    for (int i = 0; i < layerCount; ++i)
        glBindSampler(static_cast<GLuint>(i), 0);
    glActiveTexture(GL_TEXTURE0);
}
