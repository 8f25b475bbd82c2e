#pragma once

#include "dialogkit/dialog_template.h"

#include <QString>

#include <string_view>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

// The widgets that stand for the controls of a window template, before the dialog wires them.
namespace dk {

QString FromUtf8(std::string_view text);
// "&Salva" -> "Salva", "A && B" -> "A & B": what the caption says without its mnemonic marks.
QString WithoutMnemonic(const QString& caption);
bool HasMnemonic(const QString& caption);

QPushButton* MakeButton(const ControlTemplate& control, const QString& caption, const QRect& rect,
                        QWidget* parent);
QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent);
QLabel* MakeLabel(const ControlTemplate& control, const QString& caption, QWidget* parent);
QLabel* MakeIcon(const ControlTemplate& control, const QRect& rect, QWidget* parent);

}  // namespace dk
