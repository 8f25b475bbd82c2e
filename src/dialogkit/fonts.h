#pragma once

#include <QFont>
#include <QWidget>

namespace dk {

// Height the way the platform asks for it: -(points x logical DPI) / 72, truncated towards zero
// (at 96 DPI: 10 -> -13, 18 -> -24, 20 -> -26, 24 -> -32). Negative means character height.
int FontHeightForPoints(int points, int logicalDpi);

// A bold font of the face "Century SchoolBook" (with metric-compatible fallbacks) whose pixel
// size is the character height above.
QFont CreateBoldFont(int points, int logicalDpi);

// The logical DPI of the screen a widget is on.
int LogicalDpiY(const QWidget& widget);

}  // namespace dk
