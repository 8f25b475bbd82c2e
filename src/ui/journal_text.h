#pragma once

#include <QString>

#include <string>
#include <string_view>

// The bet journal holds one byte per character, the byte being the character's code, and the screen
// carries its texts both ways in the same way: a recalled line is saved again with exactly the bytes
// it was read with, whatever a hand edit put into it.
QString JournalTextToScreen(std::string_view bytes);

// A character above U+00FF has no byte of its own and is saved as '?'.
std::string ScreenTextToJournal(const QString& text);
