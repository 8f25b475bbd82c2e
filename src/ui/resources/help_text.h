#pragma once

#include <QString>

// The built-in guide to the main window, shown by "&?" and F1.
QString HelpGuideTitle();  // "Guida di Quorvela"
QString HelpGuideText();   // simple HTML
