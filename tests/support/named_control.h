#pragma once

#include "dialogkit/named_control.h"

#include <QAnyStringView>
#include <QWidget>

#include <gtest/gtest.h>

// A control of a window by its accessible name; the test fails, saying which name, when the window
// has none of that kind.
template <class Control>
Control* Named(const QWidget& window, QAnyStringView name) {
    Control* control = dk::Named<Control>(window, name);
    if (control == nullptr) ADD_FAILURE() << "no control named " << name.toString().toStdString();
    return control;
}
