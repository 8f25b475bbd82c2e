#include "work/long_work.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(LongWork, ThePlainCallNeverStopsAndReportsNowhere) {
    const LongWork work;
    EXPECT_FALSE(work.StopRequested());
    EXPECT_FALSE(work.ReportDue());
    work.Report(1, 2, "nessuno ascolta");  // must not throw or crash
}

TEST(LongWork, StopsWhenAskedAndHandsEveryReportToItsSink) {
    std::stop_source stop;
    std::vector<WorkProgress> seen;
    const LongWork work(stop.get_token(), [&](const WorkProgress& progress) { seen.push_back(progress); });
    EXPECT_FALSE(work.StopRequested());
    work.Report(312000, 658008, "Verifica");
    stop.request_stop();
    EXPECT_TRUE(work.StopRequested());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].done, 312000);
    EXPECT_EQ(seen[0].total, 658008);
    EXPECT_EQ(seen[0].text, "Verifica");
}

// A loop asks on every step; only the first of a burst is due, also across threads and copies.
TEST(LongWork, OneReportIsDuePerPaceAcrossThreadsAndCopies) {
    const LongWork work(std::stop_token{}, [](const WorkProgress&) {});
    const LongWork copy = work;
    std::atomic<int> due = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            const LongWork& mine = t % 2 == 0 ? work : copy;
            for (int i = 0; i < 1000; ++i)
                if (mine.ReportDue()) ++due;
        });
    for (auto& thread : threads) thread.join();
    // The threads run well within one pace of 50 ms unless the machine stalls them; a stall can only
    // add a report or two, never one per step.
    EXPECT_GE(due.load(), 1);
    EXPECT_LT(due.load(), 40);
}
