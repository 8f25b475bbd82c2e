/*
 * Translates between LF lines in the widget and CR LF lines in the members, keeping the converted
 * text until the next change.
 */
#include "dialogkit/multiline_edit.h"

namespace dk {

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_memberTextStale = true; });
}

QString MultiLineEdit::MemberText() const {
    if (m_memberTextStale) {
        m_memberText = toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        m_memberTextStale = false;
    }
    return m_memberText;
}

void MultiLineEdit::SetMemberText(const QString& text) {
    QString lines = text;
    // setPlainText emits textChanged, which marks the kept member text stale.
    setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace dk
