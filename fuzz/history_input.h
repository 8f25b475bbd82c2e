#pragma once

#include "methods/method_table.h"

#include <array>

// The history targets' input: one byte that picks what reads the archive and how, then the history.
// Each target picks among its own consumers, a run of them in this order: the byte's value modulo
// their count picks the consumer, the quotient modulo the consumer's variants picks the variant
// (which wheels, which method), so that one input pays for one reading and a slow one, as every
// wheel's figures, does not set the pace of the others. Built without a run of its own, the entry
// picks among all, as the seeds' test runs it.
enum HistoryConsumer : int {
    kWheelStatisticsConsumer,
    kGroupsConsumer,
    kEvaluationConsumer,
    kEuroPlayConsumer,
    kSystemConsumer,
    kMethodsConsumer,
    kProgressionConsumer,
    kHistoryConsumerCount
};

// Each consumer's variants: the wheels of the evaluation, of the play in euro, of the system and of
// the progression; the methods' play (ambo or cinquina), method and wheel (Bari or the Nazionale).
inline constexpr std::array<int, kHistoryConsumerCount> kHistoryVariants = {
    1, 1, 2, 2, 2, static_cast<int>(2 * kMethods.size() * 2), 2};
