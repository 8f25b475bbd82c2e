#pragma once

#include <QString>
#include <QStringList>

namespace dk {

// The free faces the windows are measured with, C059 (Century Schoolbook's metrics) and Liberation
// Sans (the dialog font's), come with the Windows program in fonts\ beside it, since few Windows
// systems have them. Registering every face found in `programFolder`/fonts gives the window the same
// look everywhere; a folder without fonts/ (a Linux install, which has them from the system)
// registers nothing. Returns the families registered.
QStringList RegisterShippedFaces(const QString& programFolder);

}  // namespace dk
