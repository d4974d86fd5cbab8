/*
 * Checks that calls recorded on one thread run later, in order, on the channel's own thread. Each
 * record is a function pointer plus bytes that the test fills in the storage append returns;
 * submit hands records over, runAndWait also waits for them, and stop runs what is left before the
 * end hook. The channel tests share one global journal, while the queue test uses no channel and
 * calls runAll itself.
 */
#include "app/desktop/GlCommandChannel.h"

#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
// What the recorded calls did, in order, and on which thread; written only by the channel's
// thread, read once it has handed back everything.
struct Journal {
    std::vector<int> values;
    std::vector<std::thread::id> threads;
};
Journal journal;

void record(GlCommandChannel& channel, int value) {
    struct Entry {
        int value;
        static void run(unsigned char* bytes) {
            journal.values.push_back(std::launder(reinterpret_cast<Entry*>(bytes))->value);
            journal.threads.push_back(std::this_thread::get_id());
        }
    };
    // The entry is built in place in the queue's bytes, and run gets them back as a raw pointer,
    // hence the launder before it reads value.
    new (channel.recording().append(&Entry::run, sizeof(Entry))) Entry{value};
}

class GlCommandChannelTest : public ::testing::Test {
protected:
    // The journal is global, so entries of an earlier test would otherwise count in this one.
    void SetUp() override { journal = Journal(); }
    GlCommandChannel channel;
};

TEST_F(GlCommandChannelTest, RecordsRunInOrderOnTheThreadAndAWaitedCallAfterThem) {
    ASSERT_TRUE(channel.start({}));
    record(channel, 1);
    record(channel, 2);
    channel.submit();
    record(channel, 3);
    std::size_t seenBeforeIt = 0;
    auto waited = [&] { seenBeforeIt = journal.values.size(); };
    // Record 3 was never submitted, yet the waited call sees three entries: runAndWait hands over
    // the open records first.
    channel.runAndWait(waited);
    EXPECT_EQ(seenBeforeIt, 3u);
    EXPECT_EQ(journal.values, (std::vector<int>{1, 2, 3}));
    for (std::thread::id id : journal.threads)
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(channel.finishes(), 1);
}

TEST_F(GlCommandChannelTest, StoppingRunsWhatIsRecordedAndThenTheEndHook) {
    bool ended = false;
    ASSERT_TRUE(channel.start({nullptr, [&] { ended = journal.values.size() == 2; }}));
    record(channel, 7);
    channel.submit();
    record(channel, 8);
    channel.stop();
    EXPECT_FALSE(channel.running());
    EXPECT_EQ(journal.values, (std::vector<int>{7, 8}));
    EXPECT_TRUE(ended) << "after the last record";
}

TEST_F(GlCommandChannelTest, AThreadThatCannotServeIsNotStarted) {
    bool ended = false;
    // The first hook's false makes start fail, and the end hook is then not run either.
    EXPECT_FALSE(channel.start({[] { return false; }, [&] { ended = true; }}));
    EXPECT_FALSE(channel.running());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(channel.start({})) << "and can be started again";
}

// Records beyond the storage a queue starts with: the storage grows, and the records already
// made keep their bytes.
TEST(GlCommandQueueTest, RecordsBeyondTheFirstStorageKeepTheirBytesAndOrder) {
    // Static because run, a static function of a local struct, cannot reach the test's ordinary
    // locals.
    static std::vector<std::vector<unsigned char>> seen;
    seen.clear();
    GlCommandQueue queue;
    // The payloads of 3 and 1 bytes end off any alignment boundary, so the record after each shows
    // whether append aligns its storage.
    const std::size_t sizes[] = {3, 700000, 1, 900000, 2500000, 16};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        struct Sized {
            std::size_t size;
            static void run(unsigned char* bytes) {
                const std::size_t n = std::launder(reinterpret_cast<Sized*>(bytes))->size;
                seen.emplace_back(bytes + sizeof(Sized), bytes + sizeof(Sized) + n);
            }
        };
        unsigned char* bytes = queue.append(&Sized::run, sizeof(Sized) + sizes[i]);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u);
        new (bytes) Sized{sizes[i]};
        std::memset(bytes + sizeof(Sized), static_cast<int>(i + 1), sizes[i]);
    }
    queue.runAll();
    ASSERT_EQ(seen.size(), std::size(sizes));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], std::vector<unsigned char>(sizes[i], static_cast<unsigned char>(i + 1))) << i;
    EXPECT_TRUE(queue.empty());
}
}
