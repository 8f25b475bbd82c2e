#include "ui/stake_form.h"

#include "ui/message_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

constexpr int kFieldChars = 9;
constexpr int kFieldPadding = 12;  // the frame and margins of a line edit

QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

StakeForm::StakeForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* fields = nullptr;
    QLabel* rowMessage = nullptr;
    int lastRow = -1;
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        const StakeFieldKind& kind = kStakeFields[k];
        auto* field = new QLineEdit(this);
        const QString name = FromUtf16(kind.name);
        field->setAccessibleName(name);
        field->setPlaceholderText(QStringLiteral("0,00"));
        // Fields side by side in one row are half as wide, so the five positions fit where one stands.
        const int chars = kind.caption.empty() ? kFieldChars * 2 : kFieldChars;
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars);
        // Even where the window is narrow, a stake such as "10,50" stays readable whole.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00,000")) +
                               kFieldPadding);
        m_fields[k] = field;
        if (kind.row != lastRow) {
            lastRow = kind.row;
            auto* caption = new QLabel(FromUtf16(kind.rowCaption) + QStringLiteral(" \u20ac"), this);
            caption->setBuddy(field);
            fields = new QHBoxLayout;
            // Fields side by side share one message, so their row is no taller than any other.
            rowMessage = MakeMessageLabel(
                this, FromUtf16(kind.rowCaption).remove(QLatin1Char('&')) + QStringLiteral(": messaggio"));
            grid->addWidget(caption, kind.row, 0);
            grid->addLayout(fields, kind.row, 1);
            grid->addWidget(rowMessage, kind.row, 2);
        }
        if (!kind.caption.empty()) fields->addWidget(new QLabel(FromUtf16(kind.caption), this));
        fields->addWidget(field);
        m_messages[k] = rowMessage;
        connect(field, &QLineEdit::textChanged, this, &StakeForm::Changed);
    }
    // Each row's fields start under one another, at the left of the column, whatever its width.
    for (int row = 0; row <= lastRow; ++row) {
        if (auto* rowFields = qobject_cast<QHBoxLayout*>(grid->itemAtPosition(row, 1)->layout()))
            rowFields->addStretch();
    }
    m_costMessage = MakeMessageLabel(this, QStringLiteral("Messaggio del costo"));
    grid->addWidget(m_costMessage, lastRow + 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

StakeTexts StakeForm::Texts() const {
    StakeTexts texts;
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) texts[k] = m_fields[k]->text().toStdString();
    return texts;
}

// A shared row's message is its first fault, named by its field's caption, then the other fields of
// the row that have one: two lines hold it however many of them are wrong.
void StakeForm::Show(const StakeFieldsRead& read) {
    std::array<QString, kStakeFieldCount> first;
    std::array<QStringList, kStakeFieldCount> others;
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        m_fields[k]->setEnabled(read.open[k]);
        if (read.messages[k].empty()) continue;
        const auto row = static_cast<std::size_t>(kStakeFields[k].row);
        const QString caption = FromUtf16(kStakeFields[k].caption);
        if (!first[row].isEmpty()) {
            others[row] << caption;
            continue;
        }
        const QString message = QString::fromStdString(read.messages[k]);
        first[row] = caption.isEmpty() ? message : caption + QStringLiteral(": ") + message;
    }
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        const auto row = static_cast<std::size_t>(kStakeFields[k].row);
        m_messages[k]->setText(others[row].isEmpty()
                                   ? first[row]
                                   : first[row] + QStringLiteral(" Da correggere anche: ") +
                                         others[row].join(QStringLiteral(", ")) + QLatin1Char('.'));
    }
    m_costMessage->setText(QString::fromStdString(read.costMessage));
}

QLineEdit* StakeForm::FieldNamed(const QString& name) const {
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        const std::string_view key = kStakeSorts[static_cast<std::size_t>(kStakeFields[k].sort - 1)].key;
        if (m_fields[k]->accessibleName().compare(name, Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(key.data(), static_cast<qsizetype>(key.size())),
                         Qt::CaseInsensitive) == 0)
            return m_fields[k];
    }
    return nullptr;
}
