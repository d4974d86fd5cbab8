/*
 * Draws two full-screen reference pictures with a single triangle and no vertex data. The
 * constructor links both programs, looks up the layer textures by name and sets the uniforms that
 * stay fixed; each draw then binds its own program and textures and ends in drawWithoutBlending.
 * Only the four-layer draw advances the frame counter that turns the layers. A current GL context
 * is needed from construction to destruction.
 */
#include "PlainReferences.h"

#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "render/SpaceBackdrop.h"

#include <glad/gl.h>

#include <cmath>
#include <string>

namespace {
// One triangle over the whole target; the position in pixels from the centre goes on.
const char* const fullScreenVertex = R"(#version 330 core
uniform float angles[4];
uniform vec2 side;
out vec2 uv0;
out vec2 uv1;
out vec2 uv2;
out vec2 uv3;
vec2 onLayer(int l, vec2 p) {
    float c = cos(angles[l]), s = sin(angles[l]);
    return vec2(c * p.x + s * p.y, -s * p.x + c * p.y) / side + 0.5;
}
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
    vec2 screen = p * vec2(16.0 / 9.0, 1.0);
    uv0 = onLayer(0, screen);
    uv1 = onLayer(1, screen);
    uv2 = onLayer(2, screen);
    uv3 = onLayer(3, screen);
}
)";

const char* const quadFragment = R"(#version 330 core
in vec2 uv0;
uniform sampler2D layer0;
out vec4 outputColor;
void main() {
    outputColor = texture(layer0, uv0);
}
)";

const char* const layersFragment = R"(#version 330 core
in vec2 uv0;
in vec2 uv1;
in vec2 uv2;
in vec2 uv3;
uniform sampler2D layer0;
uniform sampler2D layer1;
uniform sampler2D layer2;
uniform sampler2D layer3;
out vec4 outputColor;
void main() {
    vec3 c = vec3(0.0);
    vec4 t = texture(layer0, uv0);
    c = mix(c, t.rgb, t.a);
    t = texture(layer1, uv1);
    c = mix(c, t.rgb, t.a);
    t = texture(layer2, uv2);
    c = mix(c, t.rgb, t.a);
    t = texture(layer3, uv3);
    c = mix(c, t.rgb, t.a);
    outputColor = vec4(c, 1.0);
}
)";

GLuint compiled(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint linked(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint v = compiled(GL_VERTEX_SHADER, vertex), f = compiled(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Deleting an attached shader only marks it, so both are freed together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    // glUniform1i writes to the program in use, so this comes first. The program stays in use on
    // return, which the constructor relies on when it sets the layers' side.
    glUseProgram(program);
    // The quad's program has only layer0; the other names give location -1, which GL ignores.
    for (int i = 0; i < 4; ++i)
        glUniform1i(glGetUniformLocation(program, ("layer" + std::to_string(i)).c_str()), i);
    return program;
}

std::uint32_t textureNamed(const std::string& name) {
    for (const GraphicsResources::TextureRecord& record : GraphicsResources::shared().textures())
        if (record.name == name) {
            GraphicsResources::shared().ensureUploaded(record.texture);
            return record.texture;
        }
    return 0;
}

void drawWithoutBlending() {
    glDisable(GL_BLEND);
    // Vertex ids 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), which covers the whole target.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Blending is left on, whatever its state was before.
    glEnable(GL_BLEND);
}
}

PlainReferences::PlainReferences() {
    quadProgram = linked(fullScreenVertex, quadFragment);
    layersProgram = linked(fullScreenVertex, layersFragment);
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVertexArray);
    for (int i = 0; i < 4; ++i)
        layerTextures[i] = textureNamed(SpaceBackdrop::layerPictures[i]);
    angleUniform = glGetUniformLocation(layersProgram, "angles");
    sideUniform = glGetUniformLocation(layersProgram, "side");
    // The layers' side in GL units; the quad stretches its picture over the screen unturned.
    const float side = SpaceBackdrop::layerSize() / coords::pixelsPerUnit;
    glUniform2f(sideUniform, side, side);
    glUseProgram(quadProgram);
    // Screen x runs from -16/9 to 16/9, so dividing by 32/9 and adding 0.5 gives 0 to 1. The
    // angles are never set for this program and keep the 0 they get at linking.
    glUniform2f(glGetUniformLocation(quadProgram, "side"), 32.0f / 9.0f, 2.0f);
}

// The layer textures are not deleted here, as they come from the records of GraphicsResources.
PlainReferences::~PlainReferences() {
    glDeleteProgram(quadProgram);
    glDeleteProgram(layersProgram);
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void PlainReferences::drawBareQuad() {
    glUseProgram(quadProgram);
    glBindVertexArray(emptyVertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layerTextures[2]);
    drawWithoutBlending();
}

void PlainReferences::drawFourLayersInOnePass() {
    float angles[4];
    // At frame 10, layer 2 stands at 0.6 + 0.002 * 30 = 0.66 radians.
    for (int l = 0; l < 4; ++l)
        angles[l] = 0.3f * static_cast<float>(l) + 0.002f * static_cast<float>(frame * (l + 1));
    ++frame;
    glUseProgram(layersProgram);
    glUniform1fv(angleUniform, 4, angles);
    glBindVertexArray(emptyVertexArray);
    for (int i = 0; i < 4; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, layerTextures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
    drawWithoutBlending();
}
