#pragma once

#include "ui/program_folders.h"

class QWidget;

// The built-in guide to the main window, in a small modal window with an OK button. The platform
// has no help engine, so "&?" and F1 open this instead of a help file.
// The guide names the folders in use.
void ShowHelpGuide(QWidget* parent, const FoldersInUse& folders);
