#pragma once

#include <QString>

#include <string>

class QWidget;

// Writes a report the player asked to save over whatever the file held; when it cannot, tells him in a
// message box over `parent` which file and why. True when the file was written.
bool SaveReportFile(QWidget* parent, const QString& path, const std::string& text);
