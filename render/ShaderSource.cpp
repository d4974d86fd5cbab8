#include "render/ShaderSource.h"

// Every vertex shader divides the final x by the fixed 16:9 "aspectRatio", so that x = ±16/9
// and y = ±1 GL units land on the edges of the letterboxed drawing area.
namespace {
const char* const rectVertex = R"(
layout(location = 0) in vec2 posGL;
layout(location = 1) in vec2 texCoord;
uniform float aspectRatio;
uniform vec2 UVImage;
uniform float angle;
uniform vec2 translate;
uniform float scaleVertex;
uniform vec2 scaleImage;
out vec2 texCoordVSOutput;
void main() {
    vec2 s = vec2(posGL.x * scaleImage.x, posGL.y * scaleImage.y);
    vec2 r = vec2(s.x * cos(angle) - s.y * sin(angle), s.x * sin(angle) + s.y * cos(angle));
    gl_Position = vec4((r.x + translate.x) / aspectRatio * scaleVertex, (r.y + translate.y) * scaleVertex, 0.0, 1.0);
    texCoordVSOutput = texCoord * UVImage;
}
)";

// fColor >= 0 draws a flat grey of the sprite's shape; otherwise its tinted texture.
const char* const rectFragment = R"(
in vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
uniform float fColor;
out vec4 outputColor;
void main() {
    vec4 c = texture(textureID, texCoordVSOutput) * drawColor;
    if (fColor >= 0.0)
        outputColor = vec4(fColor, fColor, fColor, c.a);
    else
        outputColor = vec4(c.rgb, clamp(c.a, 0.0, 1.0));
}
)";

const char* const genericVertex = R"(
layout(location = 0) in vec2 posGL;
layout(location = 1) in vec2 texCoord;
uniform float aspectRatio;
uniform vec2 UVImage;
uniform vec2 translate;
out vec2 texCoordVSOutput;
void main() {
    gl_Position = vec4((posGL.x + translate.x) / aspectRatio, posGL.y + translate.y, 0.0, 1.0);
    texCoordVSOutput = texCoord * UVImage;
}
)";

// The band of texture rows between repeatTextureInfo1.y and .x is repeated .z times over the
// same stretch of screen, so a stretched panel keeps its pattern instead of smearing it.
const char* const genericFragment = R"(
in vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
uniform vec3 repeatTextureInfo1;
out vec4 outputColor;
void main() {
    vec2 t = texCoordVSOutput;
    vec3 r = repeatTextureInfo1;
    if (r.y <= t.y && t.y <= r.x) {
        float h = r.y - r.x;
        t.y = fract((t.y - r.x) / h * r.z) * h + r.x;
    }
    outputColor = texture(textureID, t) * drawColor;
}
)";

const char* const selectionRectVertex = R"(
layout(location = 0) in vec2 posGL;
layout(location = 1) in vec2 pushDirection;
layout(location = 2) in vec2 texCoord;
uniform float aspectRatio;
uniform vec2 UVImage;
uniform vec2 translate;
uniform vec2 sizeSR;
out vec2 texCoordVSOutput;
void main() {
    gl_Position = vec4((posGL.x + translate.x + sizeSR.x / 2.0 * pushDirection.x) / aspectRatio,
                       posGL.y + translate.y + sizeSR.y / 2.0 * pushDirection.y, 0.0, 1.0);
    texCoordVSOutput = texCoord * UVImage;
}
)";

const char* const moveLineVertex = R"(
layout(location = 0) in vec2 posGL;
layout(location = 1) in float pushDirection;
layout(location = 2) in vec2 texCoord;
uniform float aspectRatio;
uniform vec2 UVImage;
uniform float angle;
uniform vec2 translate;
uniform float length;
out vec2 texCoordVSOutput;
void main() {
    vec2 p = vec2(posGL.x + length / 2.0 * pushDirection, posGL.y);
    vec2 r = vec2(p.x * cos(angle) - p.y * sin(angle), p.x * sin(angle) + p.y * cos(angle));
    gl_Position = vec4((r.x + translate.x) / aspectRatio, r.y + translate.y, 0.0, 1.0);
    texCoordVSOutput = texCoord * UVImage;
}
)";

// Shared by the selection rectangle and the command line.
const char* const plainFragment = R"(
in vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
out vec4 outputColor;
void main() {
    outputColor = texture(textureID, texCoordVSOutput) * drawColor;
}
)";

// The space backdrop in one pass: a quad over the whole drawing area whose every pixel looks up
// the four layers (each a square turned about the screen centre and shifted by its parallax)
// and lays them over each other as four blended draws onto black would, so that each pixel
// of the screen is shaded once instead of four times.
const char* const backdropVertex = R"(
layout(location = 0) in vec2 posGL;
layout(location = 1) in vec2 texCoord;
uniform float aspectRatio;
uniform vec4 layerPlace[4];
uniform vec2 layerUV[4];
uniform float layerSide;
out vec4 layerCoord01;
out vec4 layerCoord23;
// Where a screen point falls on layer i's picture: the inverse of the layer's turn about the
// screen centre and its shift. The mapping is affine, so it is done per corner and the
// rasterizer interpolates it.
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

// Every layer covers the whole screen at any angle and shift (the layers are made large
// enough), so no pixel falls outside a layer's picture.
const char* const backdropFragment = R"(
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
}

const ShaderSource shaderImageRect = {"shaderImageRect", rectVertex, rectFragment};
const ShaderSource shaderImageGeneric = {"shaderImageGeneric", genericVertex, genericFragment};
const ShaderSource shaderImageSelectionRect = {"shaderImageSelectionRect", selectionRectVertex, plainFragment};
const ShaderSource shaderImageMoveLine = {"shaderImageMoveLine", moveLineVertex, plainFragment};
const ShaderSource shaderBackdrop = {"shaderBackdrop", backdropVertex, backdropFragment};
