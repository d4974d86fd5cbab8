// Linked into the test programs of the sanitizer build. LeakSanitizer looks for leaks at exit
// by default, while the graphics driver's exit handlers wind down its worker threads; a thread
// caught half-way out of the system's list of threads brings the leak check's tracer down
// ("Tracer caught signal 11"), and the test program fails after every test has passed. This
// environment runs the check when the last test is over, while every thread of the driver
// still waits for work; the check at exit is then skipped.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {
class LeakCheckAfterTheLastTest : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckAfterTheLastTest);
}
