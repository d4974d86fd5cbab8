#include "render/ShaderSource.h"

// Every vertex shader divides the final x by the fixed 16:9 "aspectRatio" (the sprite batch
// does it for its vertices itself), so that x = ±16/9 and y = ±1 GL units land on the edges of
// the letterboxed drawing area.
//
// Fragment shaders take their texture coordinates at highp: where floats default to mediump
// (OpenGL ES), a coordinate near 1 would be off by about one texel of a 2048-texel texture
// (the atlas pages, the backdrop's layers and kept picture), which filtering shows. Colours
// keep the default, which holds far more than their 8 bits.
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
in highp vec2 texCoordVSOutput;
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

// The sprite program's pictures queued in the sprite batch: the batch places every vertex on
// the screen and in the atlas itself (the sprite program's sums, done once per vertex on the
// CPU), so a vertex carries only its place, its texture coordinate, the colour and the grey.
// The colour and grey are the same at a sprite's four corners but are not flat inputs: with a
// flat input the software rasterizer draws every rectangle as two triangles instead of one
// rectangle. A value interpolated between equal corners may miss them by a rounding, so the
// grey's "none" (-1) is told from a grey (0 or more) halfway between.
const char* const batchVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasCoord;
layout(location = 2) in vec4 drawColorIn;
layout(location = 3) in float fColorIn;
out vec2 texCoordVSOutput;
out vec4 drawColor;
out float fColor;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    texCoordVSOutput = atlasCoord;
    drawColor = drawColorIn;
    fColor = fColorIn;
}
)";

const char* const batchFragment = R"(
in highp vec2 texCoordVSOutput;
in vec4 drawColor;
in float fColor;
uniform sampler2D textureID;
out vec4 outputColor;
void main() {
    vec4 c = texture(textureID, texCoordVSOutput) * drawColor;
    if (fColor >= -0.5)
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
in highp vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
uniform highp vec3 repeatTextureInfo1;
out vec4 outputColor;
void main() {
    highp vec2 t = texCoordVSOutput;
    highp vec3 r = repeatTextureInfo1;
    if (r.y <= t.y && t.y <= r.x) {
        highp float h = r.y - r.x;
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
in highp vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
out vec4 outputColor;
void main() {
    outputColor = texture(textureID, texCoordVSOutput) * drawColor;
}
)";

// The space backdrop in one pass: every pixel of the target looks up the four layers (each a
// square turned about the screen centre and shifted by its parallax) and lays them over each
// other as four blended draws onto black would, so that each pixel is shaded once instead of
// four times. The target is the drawing area, or a kept picture larger than it (halfExtent is
// the target's half size in GL units); posNDC, times shapeScale, is where a vertex lies on it.
const char* const backdropVertex = R"(
layout(location = 0) in vec2 posNDC;
uniform vec2 shapeScale;
uniform vec2 halfExtent;
uniform vec4 layerPlace[4];
uniform vec2 layerUV[4];
uniform float layerSide;
uniform vec4 layerColor[4];
out vec4 layerCoord01;
out vec4 layerCoord23;
flat out vec4 colour0;
flat out vec4 colour1;
flat out vec4 colour2;
flat out vec4 colour3;
// Where a point of the target falls on layer i's picture: the inverse of the layer's turn about
// the screen centre and its shift. The mapping is affine, so it is done per corner and the
// rasterizer interpolates it.
vec2 onLayer(int i, vec2 posGL) {
    vec2 d = posGL - layerPlace[i].xy;
    vec2 local = vec2(d.x * layerPlace[i].z + d.y * layerPlace[i].w, d.y * layerPlace[i].z - d.x * layerPlace[i].w);
    return (local / layerSide + 0.5) * layerUV[i];
}
// The colours reach the fragments as flat inputs: the software rasterizer shades them faster
// than uniforms read per fragment.
void main() {
    vec2 p = posNDC * shapeScale;
    gl_Position = vec4(p, 0.0, 1.0);
    vec2 posGL = p * halfExtent;
    layerCoord01 = vec4(onLayer(0, posGL), onLayer(1, posGL));
    layerCoord23 = vec4(onLayer(2, posGL), onLayer(3, posGL));
    colour0 = layerColor[0];
    colour1 = layerColor[1];
    colour2 = layerColor[2];
    colour3 = layerColor[3];
}
)";

// Every layer covers the whole screen at any angle and shift (the layers are made large
// enough), so no pixel falls outside a layer's picture. A colour's alpha lies in 0..1, so a
// texel's alpha times it needs no clamping.
const char* const backdropFragment = R"(
in highp vec4 layerCoord01;
in highp vec4 layerCoord23;
flat in vec4 colour0;
flat in vec4 colour1;
flat in vec4 colour2;
flat in vec4 colour3;
uniform sampler2D layer0;
uniform sampler2D layer1;
uniform sampler2D layer2;
uniform sampler2D layer3;
out vec4 outputColor;
vec3 over(vec3 below, vec4 texel, vec4 colour) {
    return mix(below, texel.rgb * colour.rgb, texel.a * colour.a);
}
void main() {
    vec3 c = over(vec3(0.0), textureLod(layer0, layerCoord01.xy, 0.0), colour0);
    c = over(c, textureLod(layer1, layerCoord01.zw, 0.0), colour1);
    c = over(c, textureLod(layer2, layerCoord23.xy, 0.0), colour2);
    c = over(c, textureLod(layer3, layerCoord23.zw, 0.0), colour3);
    outputColor = vec4(c, 1.0);
}
)";

// The kept composite of the backdrop turned onto the drawing area: a screen point p (GL units)
// shows what the kept picture holds at p turned back by "turn" (cos, sin of the angle the
// layers have turned since it was made). One texture read a pixel. The turn is done per
// fragment: the quad's inputs are then the screen point itself, the same steps along both
// edges, which a software rasterizer needs to draw the quad as one rectangle.
const char* const backdropTurnedVertex = R"(
layout(location = 0) in vec2 posNDC;
uniform vec2 screenHalf;
out vec2 screenPoint;
void main() {
    gl_Position = vec4(posNDC, 0.0, 1.0);
    screenPoint = posNDC * screenHalf;
}
)";

const char* const backdropTurnedFragment = R"(
in highp vec2 screenPoint;
uniform highp vec2 turn;
uniform highp vec2 keptHalf;
uniform sampler2D kept;
out vec4 outputColor;
void main() {
    highp vec2 p = screenPoint;
    highp vec2 q = vec2(p.x * turn.x + p.y * turn.y, p.y * turn.x - p.x * turn.y);
    outputColor = textureLod(kept, q / (2.0 * keptHalf) + 0.5, 0.0);
}
)";
}

const ShaderSource shaderImageRect = {"shaderImageRect", rectVertex, rectFragment};
const ShaderSource shaderSpriteBatch = {"shaderSpriteBatch", batchVertex, batchFragment};
const ShaderSource shaderImageGeneric = {"shaderImageGeneric", genericVertex, genericFragment};
const ShaderSource shaderImageSelectionRect = {"shaderImageSelectionRect", selectionRectVertex, plainFragment};
const ShaderSource shaderImageMoveLine = {"shaderImageMoveLine", moveLineVertex, plainFragment};
const ShaderSource shaderBackdrop = {"shaderBackdrop", backdropVertex, backdropFragment};
const ShaderSource shaderBackdropTurned = {"shaderBackdropTurned", backdropTurnedVertex, backdropTurnedFragment};
