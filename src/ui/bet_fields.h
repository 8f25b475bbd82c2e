#pragma once

#include "bets/win_evaluation.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// "5 65 86".
QString NumbersShown(const std::vector<std::int32_t>& numbers);

// A row of a grid of fields: its caption (with & before its key) in column 0, the field in column
// 1, the field's message in column 2.
void AddFieldRow(QGridLayout& grid, int row, const QString& caption, QWidget* field, QLabel* message);

// "Numeri" and "Ruote" of a window that plays the bet on the screen: read-only, as the main window
// holds the bet, each with its message, in rows 0 and 1 of the grid.
class BetFields {
public:
    BetFields(QGridLayout& grid, QWidget& parent);

    // The numbers read ("5 65 86") and the wheels ("BA NA (2 ruote)"); beside the numbers their
    // message, or else what the numbers text left out.
    void Show(const std::vector<std::int32_t>& numbers, WheelSet wheels, const std::string& numbersMessage,
              const std::string& numbersNote, const std::string& wheelsMessage);

private:
    QLineEdit* m_numbers = nullptr;
    QLabel* m_numbersMessage = nullptr;
    QLineEdit* m_wheels = nullptr;
    QLabel* m_wheelsMessage = nullptr;
};
