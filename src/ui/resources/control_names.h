#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names by which scenario files and tests call the controls of the main window, so that a step
// reads "click Vincite" rather than "click 1213".
//   Chiudi, Year, DrawOfYear, NextDraw, Vincite, ...   the controls of ids:: by their constant's name
//   Bari.1 ... Nazionale.5                              a number field: its wheel, then its place
//   Toggle.1 ... Toggle.90, Toggle.BA ... Toggle.TT     a toggle button by its caption
// Names are matched exactly, except the wheel of a number field, which may be written in any case.
std::optional<int> ControlIdByName(std::string_view name);

// The name of a control of the main window; empty for an id that has none.
std::string ControlNameOf(int id);
