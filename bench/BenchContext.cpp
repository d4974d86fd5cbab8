/*
 * Times whole frames, ending each with glFinish so that the clock covers the drawing itself and
 * not just the issuing of calls. The median measurement builds on the per-block average,
 * collecting one list of averages for each drawing function.
 */
#include "BenchContext.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "render/SpriteBatch.h"

#include <algorithm>
#include <glad/gl.h>

BenchContext::BenchContext() {
    findProgramFolder();
    if (gl.ready())
        resize(1920, 1080);
}

void BenchContext::resize(int width, int height) { gl.resize(width, height); }

double BenchContext::microsPerFrame(const std::function<void()>& drawFrame, int frames) {
    auto one = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        drawFrame();
        // Sprites still held in the batch must be issued before glFinish can wait for them.
        SpriteBatch::shared().flush();
        glFinish();
    };
    // Runs at the start of every block, which keeps the change from the previous drawing function
    // out of the timing.
    for (int i = 0; i < 5; ++i)
        one();
    std::int64_t start = clockMicros();
    for (int i = 0; i < frames; ++i)
        one();
    return static_cast<double>(clockMicros() - start) / frames;
}

std::vector<double> BenchContext::medianMicrosInTurns(const std::vector<std::function<void()>>& drawFrames, int blocks,
                                                      int framesPerBlock) {
    std::vector<std::vector<double>> samples(drawFrames.size());
    for (int block = 0; block < blocks; ++block)
        for (std::size_t i = 0; i < drawFrames.size(); ++i)
            samples[i].push_back(microsPerFrame(drawFrames[i], framesPerBlock));
    std::vector<double> medians;
    for (std::vector<double>& s : samples) {
        // Only the middle element needs its sorted place: index 3 of 7 blocks, the upper middle
        // for an even count. At least one block is required.
        std::nth_element(s.begin(), s.begin() + s.size() / 2, s.end());
        medians.push_back(s[s.size() / 2]);
    }
    return medians;
}
