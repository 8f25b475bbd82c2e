#pragma once

#include "play/stake_fields.h"
#include "ui/message_label.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

// The stakes of a play as every window that takes them shows them: one field a sort (the sorts of
// kStakeFields, row by row), each fault beside the field that makes it, the cost's below them all.
// The window reads the texts, has them judged by the logic for its count of numbers, and shows what
// came back.
class StakeForm : public QWidget {
    Q_OBJECT
public:
    explicit StakeForm(QWidget* parent);

    // The texts as typed, in kStakeFields' order.
    StakeTexts Texts() const;
    // Fields the count of numbers closes are disabled; every message goes beside its field.
    void Show(const StakeFieldsRead& read);

    QLineEdit* Field(int sort) const { return m_fields[StakeFieldOf(sort)]; }
    // The message of the field's row: the fields that stand side by side share one.
    QLabel* Message(int sort) const { return m_messages[StakeFieldOf(sort)]; }
    QLabel* CostMessage() const { return m_costMessage; }
    // The field of that accessible name or scenario key ("ambo", "determinato2"), whatever its case;
    // nullptr for none.
    QLineEdit* FieldNamed(const QString& name) const;

Q_SIGNALS:
    // A stake text changed.
    void Changed();

private:
    std::array<QLineEdit*, kStakeFieldCount> m_fields{};
    std::array<QLabel*, kStakeFieldCount> m_messages{};
    QLabel* m_costMessage = nullptr;
};
