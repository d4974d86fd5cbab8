/*
 * Keeps a drawn backdrop offscreen and blits it for as long as its state is unchanged. When holds
 * says no, the backdrop is drawn between beginCapture and endCapture; copyToScreen then relies on
 * the viewport kept by that capture.
 */
#include "render/BackdropCache.h"

#include <glad/gl.h>

bool BackdropState::operator==(const BackdropState& other) const {
    return angles == other.angles && shifts == other.shifts && colours == other.colours && textures == other.textures &&
           viewport == other.viewport && alpha == other.alpha;
}

bool BackdropCache::holds(const BackdropState& state) const { return valid && target.exists() && kept == state; }

bool BackdropCache::beginCapture(const BackdropState& state) {
    // Stays false until endCapture, so a failed or unfinished capture never passes for a picture.
    valid = false;
    if (!target.beginDrawing(state.viewport[2], state.viewport[3]))
        return false;
    kept = state;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void BackdropCache::endCapture() {
    target.endDrawing(kept.viewport);
    valid = true;
}

void BackdropCache::copyToScreen() const {
    // The blit lands in the current draw framebuffer, which afterwards is bound for reading too.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const std::array<int, 4>& v = kept.viewport;
    const int width = target.width(), height = target.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBlitFramebuffer(0, 0, width, height, v[0], v[1], v[0] + width, v[1] + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}
