#pragma once

#include <QString>

#include <cstdint>

namespace dk {

class Dialog;

// One run of the exchange between controls and members, in the order the dialog's DoDataExchange
// calls these. Once a step fails while reading the screen, the later steps do nothing.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate, bool silent);

    bool saveAndValidate() const { return m_save; }
    bool failed() const { return m_failed; }

    // Text fields, whole. Multi-line edits hold CR LF line ends in the member.
    void Text(int id, QString& member);
    // Integer fields: written with "%d"; read like "%d" from the first 63 characters (leading blanks
    // skipped, characters after the number ignored); a field without a number fails with
    // "Immettere un valore integer.".
    void Text(int id, std::int32_t& member);
    // Length limit: on the way to the screen it limits typing; on the way back a longer text fails
    // with "Non immettere più di <n> caratteri.".
    void MaxChars(int id, const QString& member, int limit);

private:
    void Fail(int id, const QString& message);

    Dialog& m_dialog;
    bool m_save;
    bool m_silent;
    bool m_failed = false;
    // The text member read last and its value before, so that a failed length check leaves it as
    // it was, like every other step that fails.
    QString* m_lastText = nullptr;
    QString m_lastTextBefore;
};

}  // namespace dk
