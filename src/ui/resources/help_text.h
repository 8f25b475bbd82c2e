#pragma once

#include <QString>

// The built-in guide to the main window, shown by "&?" and F1.
QString HelpGuideTitle();  // "Guida di Quorvela"
// Simple HTML; it names the folders where this program keeps storico.txt and giocateLotto.txt.
QString HelpGuideText(const QString& historyFolder, const QString& journalFolder);
