#include "render/Image.h"

#include <glad/gl.h>

void Image::draw(float, float, float) {}
void Image::draw(float, float, float, float) {}

bool Image::bindForDraw() const {
    if (program == 0 || texture == 0 || vertexArray == 0)
        return false;
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glUniform2f(glGetUniformLocation(program, "UVImage"), uScale, vScale);
    return true;
}

// Uniform locations are looked up by name on every draw; the lookups are cheap next to the
// draw itself and keep images free of per-program caches.
void Image::setRectUniforms(float x, float y, float angle, float scaleVertex, float scaleImageX, float scaleImageY,
                            const Color& drawColor, float alpha, float fColor) const {
    glUniform1f(glGetUniformLocation(program, "angle"), angle);
    glUniform2f(glGetUniformLocation(program, "translate"), x + offsetX, y + offsetY);
    glUniform1f(glGetUniformLocation(program, "scaleVertex"), scaleVertex);
    glUniform2f(glGetUniformLocation(program, "scaleImage"), scaleImageX, scaleImageY);
    glUniform1f(glGetUniformLocation(program, "fColor"), fColor);
    glUniform4f(glGetUniformLocation(program, "drawColor"), drawColor.r, drawColor.g, drawColor.b, alpha * drawColor.a);
}

void Image::drawTriangles(int indexCount) { glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr); }
