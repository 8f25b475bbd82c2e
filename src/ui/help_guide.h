#pragma once

class QWidget;

// The built-in guide to the main window, in a small modal window with an OK button. The platform
// has no help engine, so "&?" and F1 open this instead of a help file.
void ShowHelpGuide(QWidget* parent);
