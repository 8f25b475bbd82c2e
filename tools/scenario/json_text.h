#pragma once

#include <QString>

#include <string>

// A JSON string literal (quotes included) of a text, in UTF-8.
inline std::string JsonString(const QString& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// An amount as a table shows it, "1.234,56", back in cents, so that a dump tells what is on the
// screen; a blank cell is 0, and a text that is no amount stays a string.
inline std::string JsonCents(QString shown) {
    if (shown.isEmpty()) return "0";
    shown.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong cents = shown.toLongLong(&ok);
    return ok ? std::to_string(cents) : JsonString(shown);
}
