/*
 * Builds the updater's Italian messages as strings and keeps no state between calls. Texts about a
 * line of the archive start with LinePrefix, those about a saved draw with SavedDraw, and
 * OutcomeText passes a plan's error through Failed, which puts the common opening before it. Dates
 * arrive either as YYYYMMDD integers, formatted through official_text.h, or as text that is copied
 * unchanged.
 */
#include "updater/core/update_texts.h"

#include "updater/core/official_text.h"

#include <string>

namespace update_texts {
namespace {

std::string LinePrefix(int line) { return "Riga " + std::to_string(line) + ": "; }

// An empty field still shows, as a bare pair of quotes; the two extra bytes reserved are for those
// quotes.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// "ROMA" becomes "Roma".
std::string WheelName(Wheel wheel) {
    std::string name(kWheelCaptions[static_cast<std::size_t>(wheel)]);
    // The shift is right only for the letters A to Z, so captions must be plain capitals: 'O' is
    // 79, and 79 - 65 + 97 = 111 is 'o'.
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

// Leaves the sentence open, with no verb and no full stop, because DrawDiffers and DrawDropped
// each add their own ending.
std::string SavedDraw(int concorso, std::int32_t year, std::string_view date) {
    return "Il concorso " + std::to_string(concorso) + " del " + std::to_string(year) + " (" +
           std::string(date) + ") già presente in storico.txt";
}

// "le" is plural, so Updated words the case of a single new draw by itself.
constexpr std::string_view kHowToSee = "Quorvela le mostra con «Ricarica estrazioni» o al prossimo avvio.";

}  // namespace

std::string LineLayout(int line) {
    return LinePrefix(line) + "attesi una data, una ruota e cinque numeri separati da TAB.";
}

std::string BlankLine(int line) { return LinePrefix(line) + "riga vuota."; }

std::string BadDate(int line, std::string_view field) {
    return LinePrefix(line) + "data non valida " + Quoted(field) + ".";
}

std::string UnknownWheel(int line, std::string_view field) {
    return LinePrefix(line) + "ruota sconosciuta " + Quoted(field) + ".";
}

std::string BadNumber(int line, std::string_view field) {
    return LinePrefix(line) + "numero non valido " + Quoted(field) + " (ammessi da 1 a 90).";
}

std::string RepeatedNumber(int line, int number) {
    return LinePrefix(line) + "il numero " + std::to_string(number) + " compare due volte.";
}

// Both dates are shown year first, as the operator's file writes them, so they can be found there:
// 20240105 gives "2024/01/05".
std::string DateBackwards(int line, std::int32_t date, std::int32_t previousDate) {
    return LinePrefix(line) + "la data " + OfficialDateText(date) +
           " viene prima di quella della riga precedente (" + OfficialDateText(previousDate) + ").";
}

// Unlike the other line faults, this one names the draw's date day first: 20240105 gives
// "05/01/2024".
std::string WheelTwice(int line, Wheel wheel, std::int32_t drawDate) {
    return LinePrefix(line) + "la ruota di " + WheelName(wheel) + " compare due volte nell'estrazione del " +
           HistoryDateText(drawDate) + ".";
}

std::string StrayLineRefused(int line, Wheel wheel, std::int32_t date) {
    return LinePrefix(line) + "la riga di " + WheelName(wheel) + " del " + OfficialDateText(date) +
           " non ha un'estrazione vicina a cui manchi quella ruota.";
}

std::string NoDraws() { return "L'archivio non contiene estrazioni."; }

std::string DrawDiffers(int concorso, std::int32_t year, std::string_view date) {
    return SavedDraw(concorso, year, date) + " è diverso nel nuovo archivio: nessuna modifica.";
}

std::string DrawDropped(int concorso, std::int32_t year, std::string_view date) {
    return SavedDraw(concorso, year, date) + " manca nel nuovo archivio: nessuna modifica.";
}

// Starts in lower case because PlanUpdate stores it as the plan's error, which OutcomeText sets
// after the colon of Failed.
std::string ExistingUnreadable(std::string_view reason) {
    return "il file storico.txt attuale non è valido (" + std::string(reason) + ")";
}

std::string Created(int draws, std::string_view lastDate) {
    return GroupedThousands(draws) + " estrazioni, l'ultima del " + std::string(lastDate) +
           ": archivio creato. " + std::string(kHowToSee);
}

// One draw needs its own sentence, as noun, adjective and pronoun all change in the singular.
std::string Updated(int newDraws, std::string_view lastDate) {
    if (newDraws == 1) {
        return "1 nuova estrazione, del " + std::string(lastDate) +
               ". Quorvela la mostra con «Ricarica estrazioni» o al prossimo avvio.";
    }
    return GroupedThousands(newDraws) + " nuove estrazioni, l'ultima del " + std::string(lastDate) + ". " +
           std::string(kHowToSee);
}

std::string Converted(int draws, std::string_view lastDate) {
    return GroupedThousands(draws) + " estrazioni, l'ultima del " + std::string(lastDate) +
           ": archivio riscritto nel formato di Quorvela. " + std::string(kHowToSee);
}

std::string UpToDate(std::string_view lastDate) {
    return "Nessuna nuova estrazione: l'ultima resta quella del " + std::string(lastDate) + ".";
}

// Stray lines are usual in the operator's archive; the note says so, lest it read as a fault.
std::string AttachedLines(int count) {
    if (count == 1) {
        return "Dettaglio tecnico, normale per l'archivio ufficiale: 1 riga scritta a parte è stata unita "
               "all'estrazione vicina.";
    }
    return "Dettaglio tecnico, normale per l'archivio ufficiale: " + std::to_string(count) +
           " righe scritte a parte sono state unite all'estrazione vicina.";
}

std::string Failed(std::string_view reason) { return "Aggiornamento non riuscito: " + std::string(reason); }

std::string AlreadyRunning() { return "Aggiornamento già in corso."; }

std::string Unreachable(bool network) {
    return Failed(network ? "archivio non raggiungibile." : "archivio non leggibile.");
}

// Already ends with the sentence of HistoryUnchanged, so a caller that shows this hint should not
// add it again.
std::string CheckConnectionHint() {
    return "Controllare la connessione a Internet e riprovare. " + HistoryUnchanged();
}

std::string HistoryUnchanged() { return "Il file storico.txt non è stato modificato."; }

// The sign is put back last, so the grouping counts digits only: -123456 is grouped as "123.456"
// and then becomes "-123.456", with no dot after the minus.
std::string GroupedThousands(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from right to left so that an inserted dot does not shift the places still to come:
    // "1234567" gets a dot at 4, then at 1, giving "1.234.567". The position is signed because it
    // can pass below zero, as with two digits, where it starts at -1; three digits start at 0 and
    // get no leading dot.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, '.');
    }
    if (value < 0) digits.insert(0, 1, '-');
    return digits;
}

}  // namespace update_texts
