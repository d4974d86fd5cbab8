#pragma once
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "render/GraphicsResources.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>

// A test with a real GL context and a log in a temporary HOME; every GL object made during
// the test is deleted afterwards.
class GlFixture : public ::testing::Test {
protected:
    explicit GlFixture(GlTestContext::Target target = GlTestContext::Target::Offscreen) : gl(target) {}

    void SetUp() override {
        if (!gl.ready())
            stopWithoutContext();
        openLog();
    }
    void TearDown() override { GraphicsResources::shared().deleteAll(); }

    // Without a context every fixture built on this one would call into a driver that was never
    // loaded, in its set-up and again in its tear-down; the process stops instead, failed, with
    // the reason (the window system's own error is printed above it).
    static void stopWithoutContext() {
        std::fprintf(stderr, "FAILED: needs a display with OpenGL 3.3 (the test command starts Xvfb)\n");
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    TemporaryHome home;
    GlTestContext gl;
};
