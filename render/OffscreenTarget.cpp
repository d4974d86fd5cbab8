/*
 * Redirects drawing into a framebuffer of its own and back again. beginDrawing notes the bound
 * framebuffer, brings the GL objects up to date through ensureSize and binds the target;
 * endDrawing restores what was noted. Only one earlier binding is kept, so calls on one target
 * must come in pairs and not nest. The viewport is not remembered, so the caller has to pass it to
 * endDrawing.
 */
#include "render/OffscreenTarget.h"

#include "render/GraphicsResources.h"
#include "render/RenderTexture.h"

#include <glad/gl.h>

bool OffscreenTarget::exists() const {
    return framebufferName != 0 && generation == GraphicsResources::shared().generation();
}

bool OffscreenTarget::beginDrawing(int width, int height) {
    // Asked before ensureSize, because attachStorage binds this framebuffer and then returns to
    // boundBefore.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    boundBefore = static_cast<unsigned int>(bound);
    if (!ensureSize(width, height))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    glViewport(0, 0, storedWidth, storedHeight);
    return true;
}

void OffscreenTarget::endDrawing(const std::array<int, 4>& viewport) const {
    glBindFramebuffer(GL_FRAMEBUFFER, boundBefore);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void OffscreenTarget::forgetIfDeleted() {
    if (framebufferName != 0 && generation != GraphicsResources::shared().generation()) {
        // The names are only forgotten, not deleted: the store has done that, and GL may since
        // have given the same numbers to other objects.
        framebufferName = colourName = 0;
        storedWidth = storedHeight = 0;
        complete = false;
    }
}

bool OffscreenTarget::ensureSize(int width, int height) {
    forgetIfDeleted();
    if (width <= 0 || height <= 0)
        return false;
    // An unchanged size returns the earlier result, so an incomplete framebuffer is not tried
    // again until the size or the generation changes.
    if (framebufferName != 0 && width == storedWidth && height == storedHeight)
        return complete;
    if (framebufferName == 0)
        make();
    attachStorage(width, height);
    return complete;
}

void OffscreenTarget::make() {
    GraphicsResources& resources = GraphicsResources::shared();
    glGenFramebuffers(1, &framebufferName);
    if (colour == Colour::Renderbuffer) {
        glGenRenderbuffers(1, &colourName);
        resources.registerFramebuffer(framebufferName, colourName);
    } else {
        glGenTextures(1, &colourName);
        resources.registerRenderTexture(framebufferName, colourName);
    }
    // Ties the names to this generation; exists and forgetIfDeleted compare against it.
    generation = resources.generation();
}

// Leaves the framebuffer bound before beginDrawing bound, complete or not.
void OffscreenTarget::attachStorage(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferName);
    if (colour == Colour::Renderbuffer) {
        glBindRenderbuffer(GL_RENDERBUFFER, colourName);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourName);
    } else {
        renderTexture::allocate(colourName, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourName, 0);
    }
    // The check looks at the bound framebuffer, so it has to come before the old one is bound
    // again.
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, boundBefore);
    storedWidth = width;
    storedHeight = height;
}
