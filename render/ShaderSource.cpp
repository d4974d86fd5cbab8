#include "render/ShaderSource.h"

// Every vertex shader divides the final x by the fixed 16:9 "aspectRatio", so that x = ±16/9
// and y = ±1 GL units land on the edges of the letterboxed drawing area.
namespace {
const char* const rectVertex = R"(#version 330 core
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
const char* const rectFragment = R"(#version 330 core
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

const char* const genericVertex = R"(#version 330 core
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
const char* const genericFragment = R"(#version 330 core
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

const char* const selectionRectVertex = R"(#version 330 core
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

const char* const moveLineVertex = R"(#version 330 core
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
const char* const plainFragment = R"(#version 330 core
in vec2 texCoordVSOutput;
uniform vec4 drawColor;
uniform sampler2D textureID;
out vec4 outputColor;
void main() {
    outputColor = texture(textureID, texCoordVSOutput) * drawColor;
}
)";
}

const ShaderSource shaderImageRect = {"shaderImageRect", rectVertex, rectFragment};
const ShaderSource shaderImageGeneric = {"shaderImageGeneric", genericVertex, genericFragment};
const ShaderSource shaderImageSelectionRect = {"shaderImageSelectionRect", selectionRectVertex, plainFragment};
const ShaderSource shaderImageMoveLine = {"shaderImageMoveLine", moveLineVertex, plainFragment};
