/*
 * Lays out and fills the two read-only fields that repeat a bet, its numbers and its wheels, each
 * with a message beside it. The constructor makes the widgets and places them through AddFieldRow,
 * which other forms can use for their own rows; Show then only replaces texts. The parent widget
 * owns what is created, so the class keeps plain pointers and must not be used after that parent
 * is gone.
 */
#include "ui/bet_fields.h"

#include "dialogkit/controls.h"
#include "play/played_wheels.h"
#include "ui/message_label.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <bit>

namespace {

QLineEdit* ReadOnlyField(QWidget& parent, const QString& name) {
    auto* field = new QLineEdit(&parent);
    field->setReadOnly(true);
    field->setAccessibleName(name);
    return field;
}

QString WheelsShown(WheelSet wheels) {
    // Each wheel is one bit of the set, so counting bits counts wheels: two give "(2 ruote)", one
    // the singular "(1 ruota)", and an empty set leaves the field blank.
    const int count = std::popcount(wheels);
    if (count == 0) return {};
    return dk::FromUtf8(PlayedWheelsText(wheels)) +
           (count == 1 ? QStringLiteral(" (1 ruota)") : QStringLiteral(" (%1 ruote)").arg(count));
}

}  // namespace

QString NumbersShown(const std::vector<std::int32_t>& numbers) {
    QStringList texts;
    for (const std::int32_t number : numbers) texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

void AddFieldRow(QGridLayout& grid, int row, const QString& caption, QWidget* field, QLabel* message) {
    auto* label = new QLabel(caption, grid.parentWidget());
    // The buddy makes the key marked with & in the caption move the focus to the field.
    label->setBuddy(field);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(message, row, 2);
}

BetFields::BetFields(QGridLayout& grid, QWidget& parent)
    : m_numbers(ReadOnlyField(parent, QStringLiteral("Numeri"))),
      m_numbersMessage(MakeMessageLabel(&parent, QStringLiteral("Messaggio dei numeri"))),
      m_wheels(ReadOnlyField(parent, QStringLiteral("Ruote"))),
      m_wheelsMessage(MakeMessageLabel(&parent, QStringLiteral("Messaggio delle ruote"))) {
    AddFieldRow(grid, 0, QStringLiteral("&Numeri"), m_numbers, m_numbersMessage);
    AddFieldRow(grid, 1, QStringLiteral("&Ruote"), m_wheels, m_wheelsMessage);
}

void BetFields::Show(const std::vector<std::int32_t>& numbers, WheelSet wheels,
                     const std::string& numbersMessage, const std::string& numbersNote,
                     const std::string& wheelsMessage) {
    m_numbers->setText(NumbersShown(numbers));
    m_wheels->setText(WheelsShown(wheels));
    // There is one label for both texts, so a message hides the note; the note appears only when
    // the message is empty.
    m_numbersMessage->setText(dk::FromUtf8(numbersMessage.empty() ? numbersNote : numbersMessage));
    m_wheelsMessage->setText(dk::FromUtf8(wheelsMessage));
}
