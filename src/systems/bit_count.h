#pragma once

#include <utility>

// Every systems loop counts bits, a popcount per column and drawn set. The program is built for any
// x86-64, whose first processors lack the instruction, and there std::popcount is a library call;
// the loops are compiled a second time for the instruction, and the processor is asked once which
// copy it runs.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUORVELA_POPCOUNT_TARGET __attribute__((target("popcnt")))
// A helper of such a loop goes into its copy whole, so that its counts are the instruction too.
#define QUORVELA_COUNTING_INLINE [[gnu::always_inline]] inline
#define QUORVELA_COUNTING_LAMBDA __attribute__((always_inline))

inline bool ProcessorCountsBits() {
    static const bool counts = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return counts;
}
#else
#define QUORVELA_POPCOUNT_TARGET
#define QUORVELA_COUNTING_INLINE inline
#define QUORVELA_COUNTING_LAMBDA
inline bool ProcessorCountsBits() { return false; }
#endif

template <class Loop>
QUORVELA_POPCOUNT_TARGET inline decltype(auto) WithPopcountInstruction(Loop&& loop) {
    return std::forward<Loop>(loop)();
}

// Runs `loop`, a lambda whose counts are std::popcount, in the copy the processor can run.
template <class Loop>
decltype(auto) WithFastBitCount(Loop&& loop) {
    if (ProcessorCountsBits()) return WithPopcountInstruction(std::forward<Loop>(loop));
    return std::forward<Loop>(loop)();
}
