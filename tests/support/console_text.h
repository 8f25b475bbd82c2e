#pragma once

#include <QByteArray>

#include <string>

#include "platform/text_line_end.h"

// What a program printed, read as text: its lines end in "\n" here, whatever this system's text
// streams write ("\r\n" on Windows, where printed help and messages stay in text mode).
inline std::string ConsoleText(QByteArray printed) {
    const QByteArray lineEnd(kTextLineEnd.data(), static_cast<qsizetype>(kTextLineEnd.size()));
    return printed.replace(lineEnd, "\n").toStdString();
}
