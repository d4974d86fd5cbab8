#include "render/BackdropCache.h"

#include "render/GraphicsResources.h"

#include <glad/gl.h>

bool BackdropState::operator==(const BackdropState& other) const {
    return angles == other.angles && shifts == other.shifts && colours == other.colours && textures == other.textures &&
           viewport == other.viewport && alpha == other.alpha;
}

bool BackdropCache::holds(const BackdropState& state) const {
    return valid && framebuffer != 0 && generation == GraphicsResources::shared().generation() && kept == state;
}

void BackdropCache::checkStillOwned() {
    if (framebuffer != 0 && generation != GraphicsResources::shared().generation()) {
        framebuffer = colourBuffer = 0;
        width = height = 0;
        valid = false;
    }
}

bool BackdropCache::ensureSize(int newWidth, int newHeight) {
    checkStillOwned();
    if (newWidth <= 0 || newHeight <= 0)
        return false;
    if (framebuffer != 0 && newWidth == width && newHeight == height)
        return true;
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colourBuffer);
        GraphicsResources::shared().registerFramebuffer(framebuffer, colourBuffer);
        generation = GraphicsResources::shared().generation();
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, newWidth, newHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    width = newWidth;
    height = newHeight;
    return complete;
}

bool BackdropCache::beginCapture(const BackdropState& state) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    target = bound;
    valid = false;
    if (!ensureSize(state.viewport[2], state.viewport[3]))
        return false;
    kept = state;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void BackdropCache::endCapture() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(kept.viewport[0], kept.viewport[1], kept.viewport[2], kept.viewport[3]);
    valid = true;
}

void BackdropCache::copyToScreen() const {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const std::array<int, 4>& v = kept.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, v[0], v[1], v[0] + width, v[1] + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}
