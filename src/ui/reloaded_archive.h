#pragma once

#include <QString>

// What a window says in place of its figures while none are of the archive it now has: after the
// main window read storico.txt again, the figures of the archive before are no longer shown, since
// their draws' indices may run past the end of a shorter one.
inline QString CountingText() { return QStringLiteral("Calcolo in corso sulle estrazioni in archivio."); }
inline QString NotCountedText() {
    return QStringLiteral("Calcolo annullato: nessun risultato per le estrazioni in archivio.");
}
