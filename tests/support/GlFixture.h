#pragma once
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "render/GraphicsResources.h"
#include "support/GlTestContext.h"
#include "support/TestEnvironment.h"

// A test with a real GL context and a log in a temporary HOME; every GL object made during
// the test is deleted afterwards.
class GlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        openLog();
    }
    void TearDown() override { GraphicsResources::shared().deleteAll(); }

    TemporaryHome home;
    GlTestContext gl;
};
