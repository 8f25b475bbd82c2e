#pragma once

#include <QFont>
#include <QRect>

#include <string_view>

namespace dk {

// Pixels per four horizontal and eight vertical dialog units: the template font's average
// character width and its height, as the Windows dialog manager measures them.
struct BaseUnits {
    int x = 0;
    int y = 0;
};

// The font a template names, with common sans faces behind the Windows dialog faces.
QFont TemplateFont(std::string_view face, int points);
BaseUnits BaseUnitsOf(const QFont& templateFont);
QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy);

}  // namespace dk
