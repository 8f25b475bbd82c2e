/*
 * Hands the cents to ItalianMoney, which the play's messages also use.
 */
#include "play/euro_text.h"

#include "text/italian_format.h"

std::string EuroAmount(Cents cents) { return ItalianMoney(cents); }
