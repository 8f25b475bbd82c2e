/*
 * Passes progress to the sink and paces it against a steady clock, which changes of the system
 * time don't disturb.
 */
#include "work/long_work.h"

#include <utility>

namespace {

constexpr std::chrono::milliseconds kReportPace{50};

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

LongWork::LongWork(std::stop_token stop, Sink sink)
    : stop_(std::move(stop)),
      sink_(std::move(sink)),
      nextReportNs_(std::make_shared<std::atomic<std::int64_t>>(0)) {}

bool LongWork::ClockSaysDue() const noexcept {
    const std::int64_t now = NowNs();
    std::int64_t next = nextReportNs_->load(std::memory_order_relaxed);
    if (now < next) return false;
    const std::int64_t pace = std::chrono::duration_cast<std::chrono::nanoseconds>(kReportPace).count();
    // When several threads find the same report due, one exchange succeeds and moves the time on
    // by 50 ms; the others get false and skip theirs.
    return nextReportNs_->compare_exchange_strong(next, now + pace, std::memory_order_relaxed);
}

void LongWork::Report(std::int64_t done, std::int64_t total, std::string text) const {
    if (sink_) sink_(WorkProgress{done, total, std::move(text)});
}
