/*
 * Converts between journal bytes and screen text through Latin-1, one byte per character.
 */
#include "ui/journal_text.h"

QString JournalTextToScreen(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ScreenTextToJournal(const QString& text) { return text.toLatin1().toStdString(); }
