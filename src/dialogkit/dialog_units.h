#pragma once

#include <QFont>
#include <QRect>

namespace dk {

// Pixels per four horizontal and eight vertical dialog units: the template font's average
// character width and its height, as the Windows dialog manager measures them.
struct BaseUnits {
    int x = 0;
    int y = 0;
};

BaseUnits BaseUnitsOf(const QFont& templateFont);
QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy);

}  // namespace dk
