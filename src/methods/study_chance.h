#pragma once

#include <cstdint>

// What pure chance gives the studies of "Statistiche...", from closed formulas, never by simulation:
// five numbers drawn out of 90 on each wheel, the wheels and the draws independent. Probabilities
// are doubles turned into text once, by the window that shows them.

// The chance that a number (or, with `ambo`, an ambo) comes out at least once in `colpi` draws of
// `wheels` wheels: 1 - (85/90)^(colpi x wheels), for an ambo 1 - (799/801)^(colpi x wheels).
double PresenceChance(int colpi, int wheels, bool ambo);

// The expected count of `events` windows with the chance `p` each, and how far `count` lies above
// it in standard deviations of that binomial count; 0 when the deviation is 0.
double ExpectedCount(std::int32_t events, double p);
double ExcessInDeviations(std::int32_t count, std::int32_t events, double p);

// How many of `tested` figures, each a binomial count of `events` with the chance `p`, pure chance
// puts at `deviations` standard deviations above the expected count or more: tested x P(X >= that),
// from the law's own terms.
double ExpectedAtOrAbove(int tested, std::int32_t events, double p, double deviations);

// The chance that a draw of one wheel holds at least one number of a group of `size` numbers, and
// that it holds both numbers of at least one of `pairs` ambi that share no number.
double GroupDrawChance(int size);
double PairFamilyDrawChance(int pairs);

// The mean wait in draws for something of chance `p` a wheel's draw on one of `wheels` wheels
// drawn independently: 1 / (1 - (1 - p)^wheels).
double MeanWait(double p, int wheels);

// The chance that an absence lasts exactly `length` draws, 0 and up, for something of chance `p` a
// draw: the geometric law (1 - p)^length x p; and that it lasts `length` or more: (1 - p)^length.
double AbsenceChance(double p, int length);
double AbsenceAtLeastChance(double p, int length);
