/*
 * Turns what the player types into the index of the draw where counting starts. Nothing parsed is
 * stored: an edit only emits Changed, and FirstDraw reads the fields afresh against the archive
 * and draw it is given, rewriting the message each time. Input that can't be read or matched falls
 * back to draw 1 with a message.
 */
#include "ui/stretch_row.h"

#include "browse/draw_by_number.h"
#include "reports/draw_name.h"
#include "ui/message_label.h"
#include "ui/study_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNumberWidth = 48;
constexpr int kYearWidth = 60;

QLineEdit* ShortField(QWidget* parent, const QString& name, int width) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(name);
    field->setFixedWidth(width);
    return field;
}

// A whole number the player typed, 0 when the field is empty or holds none.
int TypedWhole(const QLineEdit& field, bool& bad) {
    // `bad` is raised here but never reset, so one flag can serve several fields. "0", "-3", "abc"
    // or a number too large for int raises it and yields 0; an empty field yields 0 and leaves it
    // alone.
    const QString text = field.text().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    bad |= !ok || value < 1;
    return ok && value > 0 ? value : 0;
}

}  // namespace

StretchRow::StretchRow(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_number = ShortField(this, QStringLiteral("Dal concorso"), kNumberWidth);
    m_year = ShortField(this, QStringLiteral("Dal anno"), kYearWidth);
    m_last = ShortField(this, QStringLiteral("Ultime estrazioni"), kYearWidth);
    m_number->setPlaceholderText(QStringLiteral("1"));
    row->addWidget(BuddyCaption(QStringLiteral("&Dal concorso"), m_number));
    row->addWidget(m_number);
    row->addWidget(BuddyCaption(QStringLiteral("d&el"), m_year));
    row->addWidget(m_year);
    row->addWidget(BuddyCaption(QStringLiteral("oppure le ulti&me"), m_last));
    row->addWidget(m_last);
    row->addWidget(new QLabel(QStringLiteral("estrazioni (vuoti: dalla prima estrazione dell'archivio)")));
    row->addStretch();
    column->addLayout(row);
    m_message = MakeMessageLabel(this, QStringLiteral("Messaggio del periodo"), 1);
    column->addWidget(m_message);

    // Text in one way empties the other, whoever wrote it, before the pages count again.
    for (QLineEdit* from : {m_number, m_year}) {
        connect(from, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!text.isEmpty()) m_last->clear();
            Q_EMIT Changed();
        });
    }
    // Each clear() that removes text runs the other handler, which finds empty text and clears
    // nothing back, so the two can't loop. Changed also goes out from there, the first time while
    // the year may still be filled.
    connect(m_last, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            m_number->clear();
            m_year->clear();
        }
        Q_EMIT Changed();
    });
}

int StretchRow::FirstDraw(const DrawArchive& draws, int drawCount, int current) {
    bool bad = false;
    const int last = TypedWhole(*m_last, bad);
    const int number = TypedWhole(*m_number, bad);
    const int year = TypedWhole(*m_year, bad);
    QString message;
    int first = 1;
    if (bad) {
        message = QStringLiteral("Scrivi numeri interi: conto dalla prima estrazione.");
    } else if (last > 0) {
        // With draw 100 shown and 10 typed this gives 91, as 91 to 100 is ten draws; a count
        // beyond the history stops at 1.
        first = std::max(1, current - last + 1);
    } else if (number > 0 || year > 0) {
        // Number and year count only as a pair: one alone gives 0, handled like a draw not found
        // but with its own message.
        first = number > 0 && year > 0 ? DrawByNumber(draws, drawCount, year, number) : 0;
        if (first < 1) {
            message =
                number > 0 && year > 0
                    ? QStringLiteral("Nessun concorso %1 del %2 in archivio: conto dalla prima estrazione.")
                          .arg(number)
                          .arg(year)
                    : QStringLiteral("Scrivi il concorso e l'anno: conto dalla prima estrazione.");
            first = 1;
        } else if (first > current) {
            message = QStringLiteral("Il concorso viene dopo l'estrazione mostrata: conto solo questa.");
            first = current;
        }
    }
    m_message->setText(message);
    return first;
}

QString StretchRow::TitleText(const DrawArchive& draws, int drawCount, int first) {
    // A stretch from draw 1 needs no mention, and an index past the archive has no draw to name.
    if (first <= 1 || first > drawCount) return {};
    return QStringLiteral(", dal %1").arg(QString::fromStdString(DrawName(draws, drawCount, first)));
}
