#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace dk {

// A multi-line edit that shows plain lines while the members hold the platform's CR LF line ends.
// The member form of its text is worked out once per change: the window copies the screen into the
// members whenever a control paints, and converting a long report at every paint would make each
// repaint cost as much as the report is long.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    QString MemberText() const;
    void SetMemberText(const QString& text);

private:
    mutable QString m_memberText;
    mutable bool m_memberTextStale = true;
};

}  // namespace dk
