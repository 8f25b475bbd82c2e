/*
 * Moves values between a dialog's controls and its member variables, in the direction fixed when
 * the DataExchange is made. A dialog's DoDataExchange calls the field steps in order, and each
 * looks up its control by id. When reading the screen, the first bad field goes through Fail,
 * which sets m_failed and so turns the later steps into no-ops. Members read before that point
 * keep their new values. A length check has to follow the Text call for the same member, because
 * only the last text read can be put back.
 */
#include "dialogkit/data_exchange.h"

#include "dialogkit/dialog.h"
#include "dialogkit/message_box.h"
#include "dialogkit/multiline_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>

namespace dk {
namespace {

// An integer field is read from this many characters at most, the rest of the field is not looked at.
constexpr qsizetype kIntegerFieldChars = 63;

QString IntegerMessage() { return QStringLiteral("Immettere un valore integer."); }
QString TooLongMessage(int limit) { return QStringLiteral("Non immettere più di %1 caratteri.").arg(limit); }

bool IsBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

// Reads a decimal integer the way "%d" does: leading blanks, an optional sign, at least one digit,
// anything after the digits ignored. Values beyond 32 bits are held at the nearest limit.
std::optional<std::int32_t> ScanInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The cap is 2147483648, one above the largest 32-bit value, so that the smallest one,
    // -2147483648, can still be reached through the sign.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        anyDigit = true;
        // Capping at every digit keeps the product far inside 64 bits however many digits follow.
        magnitude = std::min(kLimit, magnitude * 10 + (text[i].unicode() - u'0'));
    }
    // Blanks or a sign alone, such as "-", are no number; this differs from reading 0.
    if (!anyDigit) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // A positive magnitude at the cap, 2147483648, comes down to 2147483647 here.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* multi = qobject_cast<const MultiLineEdit*>(control)) return multi->MemberText();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return control->windowTitle();
}

// Writes only a text that differs, so an unchanged field is not repainted.
void SetControlText(QWidget* control, const QString& text) {
    // Leaving an equal text alone also keeps the cursor position and undo history of a line edit,
    // which setText would reset.
    if (ControlText(control) == text) return;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* multi = qobject_cast<MultiLineEdit*>(control)) {
        multi->SetMemberText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    }
}

}  // namespace

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate, bool silent)
    : m_dialog(dialog), m_save(saveAndValidate), m_silent(silent) {}

void DataExchange::Text(int id, QString& member) {
    QWidget* control = m_dialog.GetDlgItem(id);
    // An id without a control is skipped and does not count as a failure.
    if (m_failed || control == nullptr) return;
    if (!m_save) {
        SetControlText(control, member);
        return;
    }
    m_lastText = &member;
    // The old value must be saved before the next line overwrites it, since MaxChars may need to
    // restore it.
    m_lastTextBefore = member;
    member = ControlText(control);
}

void DataExchange::Text(int id, std::int32_t& member) {
    QWidget* control = m_dialog.GetDlgItem(id);
    if (m_failed || control == nullptr) return;
    if (!m_save) {
        SetControlText(control, QString::number(member));
        return;
    }
    const std::optional<std::int32_t> value =
        ScanInteger(QStringView(ControlText(control)).left(kIntegerFieldChars));
    if (!value) {
        Fail(id, IntegerMessage());
        return;
    }
    // Reached only with a number, so a failed field leaves the member as it was.
    member = *value;
}

void DataExchange::MaxChars(int id, const QString& member, int limit) {
    if (m_failed) return;
    if (!m_save) {
        // Typing is limited only in single-line edits; a multi-line edit meets its limit when it
        // is read back. Qt also cuts a text already in the field that is longer than the limit.
        if (auto* edit = qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(id))) edit->setMaxLength(limit);
        return;
    }
    if (member.size() <= limit) return;
    // The addresses are compared, not the texts: if another text field was read in between, the
    // saved value belongs to that one and must not be written here.
    if (m_lastText == &member) *m_lastText = m_lastTextBefore;
    Fail(id, TooLongMessage(limit));
}

void DataExchange::Fail(int id, const QString& message) {
    m_failed = true;
    // A silent run still reports failure through failed(), but shows no message and leaves focus
    // and selection alone.
    if (m_silent) return;
    ShowMessageBox(&m_dialog, message);
    QWidget* control = m_dialog.GetDlgItem(id);
    if (control == nullptr) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        multi->selectAll();
    }
}

}  // namespace dk
