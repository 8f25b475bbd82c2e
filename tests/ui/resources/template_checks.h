#pragma once

#include "dialogkit/dialog_template.h"

#include <array>
#include <string_view>
#include <tuple>

// A control's rectangle in dialog units as x, y, width, height, compared and printed in one piece.
inline std::array<int, 4> RectOf(const dk::ControlTemplate& control) {
    return {control.x, control.y, control.cx, control.cy};
}

// What a template says of its window: id, caption, width, height, font face and points.
using Window = std::tuple<int, std::string_view, int, int, std::string_view, int>;
inline Window WindowOf(const dk::DialogTemplate& tmpl) {
    return {tmpl.id, tmpl.caption, tmpl.cx, tmpl.cy, tmpl.fontFace, tmpl.fontPoints};
}
