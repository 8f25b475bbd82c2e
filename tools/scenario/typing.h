#pragma once

#include <QLineEdit>
#include <QTest>

// Replaces what a field holds as a player does: select all, delete, then the keys of `text`.
inline void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
