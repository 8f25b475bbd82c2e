#include "play/ledger.h"

#include <gtest/gtest.h>

namespace {

// Three colpi at 1,50 €: nothing, then 12,50 € gross with 1,00 € withheld, then 0,94 € with 0,08 €.
TEST(Ledger, EachColpoKeepsNetAndSaldoInStepWithWhatCameBefore) {
    Ledger ledger;
    ledger.AddColpo(150, 0, 0);
    EXPECT_EQ(ledger, (Ledger{150, 0, 0, 0, -150}));
    ledger.AddColpo(150, 1250, 100);
    EXPECT_EQ(ledger, (Ledger{300, 1250, 100, 1150, 850}));
    ledger.AddColpo(150, 94, 8);
    EXPECT_EQ(ledger, (Ledger{450, 1344, 108, 1236, 786}));
}

// Two columns of a system, or two saved bets: every figure is the sum, the saldo too.
TEST(Ledger, AddingAnotherAddsEveryFigure) {
    Ledger first;
    first.AddColpo(100, 0, 0);
    first.AddColpo(100, 562, 45);
    Ledger second;
    second.AddColpo(50, 25000, 2000);
    Ledger total = first;
    total += second;
    EXPECT_EQ(total, (Ledger{250, 25562, 2045, 23517, 23267}));
    EXPECT_EQ(total.balance, total.net - total.spent);
    total += Ledger{};
    EXPECT_EQ(total, (Ledger{250, 25562, 2045, 23517, 23267}));
}

}  // namespace
