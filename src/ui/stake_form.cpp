#include "ui/stake_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kFieldChars = 9;
constexpr int kFieldPadding = 12;  // the frame and margins of a line edit
const QColor kMessageColour(170, 0, 0);

QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QLabel* MakeMessageLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kMessageColour);
    label->setPalette(palette);
    return label;
}

StakeForm::StakeForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* fields = nullptr;
    QVBoxLayout* messages = nullptr;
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
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00,000")) + kFieldPadding);
        m_fields[k] = field;
        m_messages[k] = MakeMessageLabel(this, name + QStringLiteral(": messaggio"));
        m_messages[k]->hide();
        if (kind.row != lastRow) {
            lastRow = kind.row;
            auto* caption = new QLabel(FromUtf16(kind.rowCaption) + QStringLiteral(" \u20ac"), this);
            caption->setBuddy(field);
            fields = new QHBoxLayout;
            messages = new QVBoxLayout;
            grid->addWidget(caption, kind.row, 0);
            grid->addLayout(fields, kind.row, 1);
            grid->addLayout(messages, kind.row, 2);
        }
        if (!kind.caption.empty()) fields->addWidget(new QLabel(FromUtf16(kind.caption), this));
        fields->addWidget(field);
        messages->addWidget(m_messages[k]);
        connect(field, &QLineEdit::textChanged, this, &StakeForm::Changed);
    }
    // Each row's fields start under one another, at the left of the column, whatever its width.
    for (int row = 0; row <= lastRow; ++row) {
        if (auto* rowFields = qobject_cast<QHBoxLayout*>(grid->itemAtPosition(row, 1)->layout()))
            rowFields->addStretch();
    }
    m_costMessage = MakeMessageLabel(this, QStringLiteral("Messaggio del costo"));
    m_costMessage->hide();
    grid->addWidget(m_costMessage, lastRow + 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

StakeTexts StakeForm::Texts() const {
    StakeTexts texts;
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) texts[k] = m_fields[k]->text().toStdString();
    return texts;
}

void StakeForm::Show(const StakeFieldsRead& read) {
    const auto showIn = [](QLabel* label, const std::string& message) {
        label->setText(QString::fromStdString(message));
        label->setVisible(!message.empty());
    };
    for (std::size_t k = 0; k < kStakeFieldCount; ++k) {
        m_fields[k]->setEnabled(read.open[k]);
        showIn(m_messages[k], read.messages[k]);
    }
    showIn(m_costMessage, read.costMessage);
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
