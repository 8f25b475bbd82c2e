#include "platform/code_page.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252. The five bytes the code page leaves
// undefined keep their C1 control code point, as the Windows conversion itself does.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};
constexpr unsigned char kHighControlFirst = 0x80;
constexpr unsigned char kHighControlLast = 0x9F;

char32_t CodePointOf(unsigned char byte) {
    if (byte >= kHighControlFirst && byte <= kHighControlLast)
        return kHighControlRange[byte - kHighControlFirst];
    // Everything else in Windows-1252 is the Latin-1 code point of the same value.
    return byte;
}

// Code points of Windows-1252 are all below U+10000, so three UTF-8 bytes at most.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string DecodeCodePageText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) AppendUtf8(text, CodePointOf(static_cast<unsigned char>(byte)));
    return text;
}
