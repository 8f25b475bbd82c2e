#pragma once

#include "play/payout.h"

// What a play has cost and paid so far, in cents: the spesa, the wins gross, the tax withheld on
// them, the wins net and the saldo, net less spesa. A run, a method's cicli, a system's columns and
// a list of saved bets all keep theirs in one.
struct Ledger {
    Cents spent = 0;
    Cents gross = 0;
    Cents tax = 0;
    Cents net = 0;
    Cents balance = 0;

    // One more colpo: what it cost, and what it paid gross with the tax withheld on that.
    constexpr void AddColpo(Cents cost, Cents paidGross, Cents paidTax) {
        spent += cost;
        gross += paidGross;
        tax += paidTax;
        net = gross - tax;
        balance = net - spent;
    }

    // The figures of another play added to these, as a system adds its columns.
    constexpr Ledger& operator+=(const Ledger& other) {
        spent += other.spent;
        gross += other.gross;
        tax += other.tax;
        net += other.net;
        balance += other.balance;
        return *this;
    }

    friend bool operator==(const Ledger&, const Ledger&) = default;
};
