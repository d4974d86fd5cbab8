/*
 * Draws textured geometry either through the shared sprite batch or at once with GL calls of its
 * own. The direct path has a fixed order: bindForDraw makes the program current, the uniforms are
 * set on that program, and drawTriangles then reads the bound geometry.
 */
#include "render/Image.h"

#include "render/GraphicsResources.h"
#include "render/SpriteBatch.h"

#include <glad/gl.h>

void Image::draw(float, float, float) {}
void Image::draw(float, float, float, float) {}

void Image::drawWithSpriteProgram(float x, float y, float angle, float scaleVertex, float scaleImageX,
                                  float scaleImageY, const Color& drawColor, float alpha, float fColor,
                                  int indexCount) const {
    if (program == 0 || texture == 0 || vertexArray == 0)
        return;
    const SpriteBatch::Placement placement{x,           y,         angle, scaleVertex, scaleImageX,
                                           scaleImageY, drawColor, alpha, fColor};
    // Once the batch has taken the image there is nothing left to do here; binding as well would
    // draw it twice.
    if (SpriteBatch::shared().add(*this, indexCount, placement))
        return;
    bindForDraw();
    setRectUniforms(x, y, angle, scaleVertex, scaleImageX, scaleImageY, drawColor, alpha, fColor);
    drawTriangles(indexCount);
}

bool Image::bindForDraw() const {
    if (program == 0 || texture == 0 || vertexArray == 0)
        return false;
    // Flushing comes before the binds below, so that nothing the batch binds while drawing can
    // replace them.
    SpriteBatch::shared().flush();
    GraphicsResources::shared().ensureUploaded(texture);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glUniform2f(GraphicsResources::shared().uniformsOf(program).uvImage, uScale, vScale);
    return true;
}

// The uniform locations come from the program's record, looked up once when it was made.
void Image::setRectUniforms(float x, float y, float angle, float scaleVertex, float scaleImageX, float scaleImageY,
                            const Color& drawColor, float alpha, float fColor) const {
    const GraphicsResources::ProgramUniforms& u = GraphicsResources::shared().uniformsOf(program);
    glUniform1f(u.angle, angle);
    glUniform2f(u.translate, x + offsetX, y + offsetY);
    glUniform1f(u.scaleVertex, scaleVertex);
    glUniform2f(u.scaleImage, scaleImageX, scaleImageY);
    glUniform1f(u.fColor, fColor);
    // Only the alpha is multiplied: a colour alpha of 0.5 drawn at alpha 0.5 gives 0.25, with red,
    // green and blue unchanged.
    glUniform4f(u.drawColor, drawColor.r, drawColor.g, drawColor.b, alpha * drawColor.a);
}

// The null pointer is offset 0 into the element buffer of the bound vertex array.
void Image::drawTriangles(int indexCount) { glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr); }
