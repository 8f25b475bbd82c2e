#pragma once

#include <QAnyStringView>
#include <QString>
#include <QWidget>

namespace dk {

// A control of a window by its accessible name, as a screen reader finds it: the first of that
// kind with the name, or nullptr when none has it.
template <class Control>
Control* Named(const QWidget& window, QAnyStringView name) {
    for (Control* control : window.findChildren<Control*>()) {
        if (QAnyStringView::equal(control->accessibleName(), name)) return control;
    }
    return nullptr;
}

}  // namespace dk
