#pragma once
#include "support/GlTestContext.h"

#include <functional>
#include <vector>

// The tests' hidden window with the game's GL set-up, its own framebuffer of a chosen size as
// the target (the kind the game draws into), for the benchmarks: every frame is drawn into the
// target and finished before the clock is read.
class BenchContext {
public:
    // Finds the program folder beside the benchmark (the build folder, with the game's Data).
    BenchContext();
    bool ready() const { return gl.ready(); }
    GLFWwindow* window() const { return gl.glfwWindow(); }

    // Uses a width × height target from now on (the viewport follows).
    void resize(int width, int height);
    // Microseconds per frame of drawFrame over `frames` frames, after a few unmeasured ones.
    double microsPerFrame(const std::function<void()>& drawFrame, int frames);
    // The median microseconds per frame of each of drawFrames, measured in turns of
    // framesPerBlock frames each, `blocks` times over: a slow spell of the machine then weighs
    // on all of them alike instead of on whichever ran at that moment.
    std::vector<double> medianMicrosInTurns(const std::vector<std::function<void()>>& drawFrames, int blocks,
                                            int framesPerBlock);

private:
    GlTestContext gl{GlTestContext::Target::Window};
};
