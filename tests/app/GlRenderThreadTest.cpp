/*
 * Compares what OpenGL calls do while the render thread runs them with what the driver reports or
 * draws when they are made directly. The calls look the same in both cases; whether they are
 * recorded depends on start and stop of the shared GlRenderThread. After stop the context is back
 * on the calling thread, so the direct side of each comparison is taken with the thread not
 * running.
 */
#include "app/GlRenderThread.h"
#include "combat/BusyRoundFixture.h"
#include "support/GlFixture.h"

#include <functional>
#include <glad/gl.h>

namespace {
// The states the main thread reads back each frame, as the render thread's calls left them.
struct ReadBack {
    GLint viewport[4] = {0, 0, 0, 0};
    GLint drawFramebuffer = -1, readFramebuffer = -1;
    GLboolean blend = GL_FALSE;

    static ReadBack now() {
        ReadBack r;
        glGetIntegerv(GL_VIEWPORT, r.viewport);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &r.drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &r.readFramebuffer);
        r.blend = glIsEnabled(GL_BLEND);
        return r;
    }
    bool operator==(const ReadBack& o) const {
        return std::equal(viewport, viewport + 4, o.viewport) && drawFramebuffer == o.drawFramebuffer &&
               readFramebuffer == o.readFramebuffer && blend == o.blend;
    }
};

std::ostream& operator<<(std::ostream& out, const ReadBack& r) {
    // GLboolean is an unsigned char, so blend is cast to print as 0 or 1 and not as a raw
    // character.
    return out << "viewport " << r.viewport[0] << "," << r.viewport[1] << " " << r.viewport[2] << "x" << r.viewport[3]
               << ", framebuffers " << r.drawFramebuffer << "/" << r.readFramebuffer << ", blend " << int(r.blend);
}

GLuint newFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    return framebuffer;
}

class GlRenderThreadTest : public GlFixture {
protected:
    void TearDown() override {
        // A failed ASSERT leaves a test early, perhaps with the shared thread still running;
        // stopping it first gives the context back before the base class tears down.
        GlRenderThread::shared().stop();
        GlFixture::TearDown();
    }
};

// The main thread's answers while the render thread runs the calls, against the driver's own
// once it has run them all and the context is back.
TEST_F(GlRenderThreadTest, StatesReadBackAreTheDriversAfterTheRecordedCalls) {
    const struct {
        const char* what;
        std::function<void()> calls;
    } cases[] = {
        {"nothing changed", [] {}},
        {"a viewport", [] { glViewport(10, 20, 300, 400); }},
        {"a viewport beyond the driver's largest", [] { glViewport(0, 0, 100000, 90000); }},
        {"a negative size, refused", [] { glViewport(5, 5, -1, 10); }},
        {"a framebuffer to draw into only", [] { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, newFramebuffer()); }},
        {"a framebuffer to read from only", [] { glBindFramebuffer(GL_READ_FRAMEBUFFER, newFramebuffer()); }},
        {"a framebuffer bound for both, then deleted",
         [] {
             GLuint framebuffer = newFramebuffer();
             glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
             // Deleting a bound framebuffer sets both bindings back to 0, so the kept state has to
             // follow deletes as well as binds.
             glDeleteFramebuffers(1, &framebuffer);
         }},
        {"the default framebuffer", [] { glBindFramebuffer(GL_FRAMEBUFFER, 0); }},
        {"blending off", [] { glDisable(GL_BLEND); }},
        {"blending off, then on",
         [] {
             glDisable(GL_BLEND);
             glEnable(GL_BLEND);
         }},
    };
    // State carries over between cases: the refused negative size follows the oversized viewport,
    // so the driver still holds the clamped size there, and each start has to take up whatever
    // state the last case left.
    for (const auto& c : cases) {
        ASSERT_TRUE(GlRenderThread::shared().start(gl.glfwWindow())) << c.what;
        c.calls();
        const ReadBack kept = ReadBack::now();
        GlRenderThread::shared().stop();
        EXPECT_EQ(kept, ReadBack::now()) << c.what;
    }
}

TEST_F(GlRenderThreadTest, AStoppedThreadLeavesTheCallsDirect) {
    ASSERT_TRUE(GlRenderThread::shared().start(gl.glfwWindow()));
    EXPECT_TRUE(GlRenderThread::shared().running());
    GlRenderThread::shared().stop();
    EXPECT_FALSE(GlRenderThread::shared().running());
    // Taken after stop, so the comparison covers just the viewport call and the queries in now().
    const long waits = GlRenderThread::shared().waits();
    glViewport(1, 2, 30, 40);
    EXPECT_EQ(ReadBack::now().viewport[2], 30);
    EXPECT_EQ(GlRenderThread::shared().waits(), waits) << "no call went through the stopped thread";
}

// The busy round drawn through the render thread (batched into the window's framebuffer, with
// the drawing's buffer and uniform uploads copied into the records) against the same round
// drawn directly.
class RenderThreadRoundTest : public BusyRoundFixture {
protected:
    RenderThreadRoundTest() : BusyRoundFixture(GlTestContext::Target::Window) {}
    void TearDown() override {
        GlRenderThread::shared().stop();
        BusyRoundFixture::TearDown();
    }
};

TEST_F(RenderThreadRoundTest, ABusyRoundShowsTheSamePixelsDrawnOnTheRenderThread) {
    const std::vector<std::uint8_t> direct = drawn(SpriteBatch::Mode::Batched);
    GlRenderThread& thread = GlRenderThread::shared();
    ASSERT_TRUE(thread.start(gl.glfwWindow()));
    // One round goes through the thread before the count, so waits that belong to a first use stay
    // out of it.
    drawn(SpriteBatch::Mode::Batched);
    const long waitsBefore = thread.waits();
    gl.clear();
    scene->draw();
    // Without the flush, sprites could still sit in the batch when the waits are compared. The
    // pixels are read only after that, since a readback needs a result.
    SpriteBatch::shared().flush();
    EXPECT_EQ(thread.waits(), waitsBefore) << "a frame of the round waits for no result";
    const std::vector<std::uint8_t> threaded = gl.readAll();
    thread.stop();
    EXPECT_EQ(direct, threaded);
}
}
