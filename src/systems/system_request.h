#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a player asks of a system: a massa of numbers cut into columns of k, either every column
// (sviluppo integrale) or a reduced set with a guarantee "sorte t se escono p": whenever p numbers of
// the massa come out on a played wheel, at least one column holds t of them.

enum class SystemKind { Integral, Reduced };

struct Guarantee {
    int sort = 2;   // t: 2 ambo to 5 cinquina
    int drawn = 2;  // p: t to 5, as a wheel draws five numbers

    friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

struct SystemRequest {
    std::vector<int> massa;  // distinct, 1 to 90, ascending
    int k = 0;
    SystemKind kind = SystemKind::Integral;
    Guarantee guarantee;  // for a reduced system only
};

inline constexpr int kLeastColumnNumbers = 2;
inline constexpr int kMostColumnNumbers = 10;
// The most columns any system is developed to, integral or reduced.
inline constexpr std::int64_t kMostIntegralColumns = 100'000;
// The exhaustive proof walks every p-subset of the massa as bits of one word.
inline constexpr int kMostReducedMassa = 40;
inline constexpr int kLeastGuaranteedSort = 2;
inline constexpr int kMostDrawnOnWheel = 5;

// What the system promises: a reduced one its guarantee; the integral, whose columns hold every pair
// of the massa, an ambo whenever two of its numbers come out.
inline Guarantee PromisedGuarantee(const SystemRequest& request) {
    return request.kind == SystemKind::Reduced ? request.guarantee
                                               : Guarantee{kLeastGuaranteedSort, kLeastGuaranteedSort};
}

// Why the request cannot be developed, as the window shows it; "" when it can. A reduced system
// whose least possible count of columns is past kMostIntegralColumns is refused before any work.
std::string SystemRequestProblem(const SystemRequest& request);

// The refusal of a reduced system that turned out to need more than kMostIntegralColumns columns.
std::string TooManyReducedColumns(const SystemRequest& request);

// "ambo", "terno", ... for sorts 2 to 5.
std::string SortName(int sort);
