/*
 * Puts the first fault of a system request into an Italian sentence, or gives an empty string when
 * it passes. The checks go from the sizes of massa and columns to the guarantee and then the count
 * of columns, so each calculation works on figures the earlier tests have bounded. An integral
 * request leaves before its guarantee is read.
 */
#include "systems/system_request.h"

#include "play/payout.h"
#include "systems/lower_bound.h"
#include "text/italian_format.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

std::string Number(std::int64_t value) { return GroupedCount(value); }

// "di 40 numeri in colonne di 6 con cinquina se escono 5"
std::string ReducedOf(const SystemRequest& request) {
    return "Il sistema ridotto di " + Number(static_cast<std::int64_t>(request.massa.size())) +
           " numeri in colonne di " + Number(request.k) + " con " + SortName(request.guarantee.sort) +
           " se escono " + Number(request.guarantee.drawn);
}

std::string AtMost() { return ": se ne sviluppano al massimo " + Number(kMostIntegralColumns) + "."; }

}  // namespace

std::string TooManyReducedColumns(const SystemRequest& request) {
    return ReducedOf(request) + " ha pi\xC3\xB9 di " + Number(kMostIntegralColumns) + " colonne" + AtMost();
}

// Sorts count from 1 and the table from 0, so sort 2 reads entry 1. Nothing is checked here: the
// sort must already name an entry.
std::string SortName(int sort) { return std::string(kSortNames[static_cast<std::size_t>(sort - 1)]); }

std::string SystemRequestProblem(const SystemRequest& request) {
    const int n = static_cast<int>(request.massa.size());
    const int k = request.k;
    if (n < 2) return "La massa deve avere almeno 2 numeri: ora ne ha " + Number(n) + ".";
    if (k < kLeastColumnNumbers || k > kMostColumnNumbers)
        return "Le colonne devono avere da 2 a 10 numeri: ora " + Number(k) + ".";
    if (k >= n)
        return "Le colonne devono avere meno numeri della massa: colonne di " + Number(k) + " su " +
               Number(n) + " numeri.";
    if (request.kind == SystemKind::Integral) {
        // 22 numbers in columns of 6 make 74,613 columns and pass; 23 make 100,947 and are
        // refused.
        const std::int64_t columns = Combinations(n, k);
        if (columns > kMostIntegralColumns)
            return "Lo sviluppo integrale di " + Number(n) + " numeri in colonne di " + Number(k) + " ha " +
                   Number(columns) + " colonne" + AtMost();
        return {};
    }
    // p has no lower test of its own: t is at least 2 and may not exceed p, so p ends up from 2 to
    // 5. The range of t is settled before SortName puts it into words.
    const auto [t, p] = request.guarantee;
    if (n > kMostReducedMassa)
        return "Un sistema ridotto prende al massimo " + Number(kMostReducedMassa) +
               " numeri: la massa ne ha " + Number(n) + ".";
    if (p > kMostDrawnOnWheel)
        return "Su una ruota escono al massimo 5 numeri: la garanzia non pu\xC3\xB2 chiederne " + Number(p) +
               ".";
    if (t < kLeastGuaranteedSort || t > kMostDrawnOnWheel)
        return "La sorte garantita va dall'ambo alla cinquina.";
    if (t > p)
        return "La sorte " + SortName(t) + " chiede almeno " + Number(t) +
               " numeri usciti: la garanzia ne dice " + Number(p) + ".";
    if (t > k)
        return "Per garantire la sorte " + SortName(t) + " le colonne devono avere almeno " + Number(t) +
               " numeri.";
    if (p > n) return "Non possono uscire " + Number(p) + " numeri di una massa di " + Number(n) + ".";
    // An empty optional compares less than any number, so a request without a known bound passes,
    // and `least` is read only when it holds a value.
    if (const auto least = ReducedLowerBound(n, k, request.guarantee).columns; least > kMostIntegralColumns)
        return ReducedOf(request) + " ha almeno " + Number(*least) + " colonne" + AtMost();
    return {};
}
