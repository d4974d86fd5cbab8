#include "render/DriftingBackdropCache.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/ShaderSource.h"

#include <glad/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const float twoPi = 2.0f * coords::pi;
// Two layers count as turned alike when their turns differ by less than this (radians):
// rounding moves the angles apart by about 1e-7 a frame.
const float sameTurn = 1e-5f;

// The drawing area's half diagonal in GL units: the farthest a screen point lies from the
// centre the layers turn about.
float reach() { return std::hypot(coords::aspectRatio, 1.0f); }

bool sameButAnglesAndShifts(const BackdropState& a, const BackdropState& b) {
    return a.colours == b.colours && a.textures == b.textures && a.viewport == b.viewport && a.alpha == b.alpha;
}

// The smallest side at least `least` with the parity of `screen`, so that the composite's
// pixel centres fall on the screen's when it is drawn unturned.
int sideMatching(int screen, float least) {
    int side = static_cast<int>(std::ceil(least));
    return side % 2 == screen % 2 ? side : side + 1;
}

// Whether a texture and a viewport of that size fit the context.
bool withinContextLimits(int width, int height) {
    GLint largestTexture = 0, largestViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largestViewport);
    return std::max(width, height) <= std::min(largestTexture, std::min(largestViewport[0], largestViewport[1]));
}
}

float DriftingBackdropCache::displacement(const BackdropState& kept, const BackdropState& now) {
    if (!sameButAnglesAndShifts(kept, now))
        return std::numeric_limits<float>::infinity();
    const float commonTurn = now.angles[0] - kept.angles[0];
    float worst = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float layerTurn = now.angles[i] - kept.angles[i];
        // A turn of its own beyond the common one moves the layer by up to reach() times it.
        const float ownTurn = std::fabs(std::remainder(layerTurn - commonTurn, twoPi));
        // The copy turns the kept shift with the layer; the screen does not turn shifts.
        const float c = std::cos(layerTurn), s = std::sin(layerTurn);
        const float kx = kept.shifts[i * 2], ky = kept.shifts[i * 2 + 1];
        const float dx = now.shifts[i * 2] - (kx * c - ky * s), dy = now.shifts[i * 2 + 1] - (kx * s + ky * c);
        worst = std::max(worst, ownTurn * reach() + std::hypot(dx, dy));
    }
    return worst * static_cast<float>(now.viewport[3]) / 2.0f;
}

bool DriftingBackdropCache::turnedAsAWhole(const BackdropState& before, const BackdropState& now) {
    if (!sameButAnglesAndShifts(before, now) || before.shifts != now.shifts || before.angles[0] == now.angles[0])
        return false;
    const float commonTurn = now.angles[0] - before.angles[0];
    for (int i = 1; i < 4; ++i)
        if (std::fabs(std::remainder(now.angles[i] - before.angles[i] - commonTurn, twoPi)) > sameTurn)
            return false;
    return true;
}

bool DriftingBackdropCache::holds(const BackdropState& state) const {
    return valid && target.exists() && displacement(kept, state) <= largestShift;
}

// The composite reaches two pixels beyond the drawing area's half diagonal, so that the turned
// copy's filtering never reads past what was drawn.
bool DriftingBackdropCache::beginCapture(const BackdropState& state, CaptureArea& area) {
    valid = false;
    const int screenWidth = state.viewport[2], screenHeight = state.viewport[3];
    if (screenWidth <= 0 || screenHeight <= 0)
        return false;
    const float radius = std::hypot(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) / 2.0f + 2.0f;
    const int width = sideMatching(screenWidth, radius * 2.0f), height = sideMatching(screenHeight, radius * 2.0f);
    if (!withinContextLimits(width, height) || !target.beginDrawing(width, height))
        return false;
    kept = state;
    const float screenPixelsPerUnit = static_cast<float>(screenHeight) / 2.0f;
    keptHalf[0] = area.halfExtent[0] = static_cast<float>(width) / 2.0f / screenPixelsPerUnit;
    keptHalf[1] = area.halfExtent[1] = static_cast<float>(height) / 2.0f / screenPixelsPerUnit;
    area.shapeScale[0] = radius / (static_cast<float>(width) / 2.0f);
    area.shapeScale[1] = radius / (static_cast<float>(height) / 2.0f);
    return true;
}

void DriftingBackdropCache::endCapture() {
    target.endDrawing(kept.viewport);
    valid = true;
}

bool DriftingBackdropCache::ensureProgram() {
    GraphicsResources& resources = GraphicsResources::shared();
    if (programGeneration == resources.generation())
        return turnedCopy.program != 0 && turnedCopy.vertexArray != 0;
    programGeneration = resources.generation();
    turnedCopy = Image();
    resources.getShaderProgram(turnedCopy, shaderBackdropTurned);
    if (turnedCopy.program == 0)
        return false;
    // A quad over the whole drawing area, no further: a software rasterizer draws an
    // axis-aligned quad whose inputs step the same along both pairs of edges (see the
    // program's shaders) as one rectangle, but clips a triangle reaching past the screen and
    // then sets up and bins the pieces over every tile, several times the work.
    const float corners[8] = {1, 1, 1, -1, -1, -1, -1, 1};
    const std::uint32_t indices[6] = {0, 1, 3, 1, 2, 3};
    resources.createLayoutBuffers(turnedCopy, corners, 8, indices, 6, {2});
    glUseProgram(turnedCopy.program);
    glUniform1i(glGetUniformLocation(turnedCopy.program, "kept"), 0);
    turnUniform = glGetUniformLocation(turnedCopy.program, "turn");
    screenHalfUniform = glGetUniformLocation(turnedCopy.program, "screenHalf");
    keptHalfUniform = glGetUniformLocation(turnedCopy.program, "keptHalf");
    return turnedCopy.vertexArray != 0;
}

// The copy covers every pixel and is opaque, so it is drawn without blending.
void DriftingBackdropCache::drawTurned(const BackdropState& state) {
    if (!ensureProgram())
        return;
    const float turn = state.angles[0] - kept.angles[0];
    const GLboolean blending = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    glUseProgram(turnedCopy.program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.texture());
    glBindVertexArray(turnedCopy.vertexArray);
    glUniform2f(turnUniform, std::cos(turn), std::sin(turn));
    glUniform2f(screenHalfUniform, coords::aspectRatio, 1.0f);
    glUniform2f(keptHalfUniform, keptHalf[0], keptHalf[1]);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    if (blending)
        glEnable(GL_BLEND);
}
