#pragma once

#include <string>
#include <string_view>

// 8-bit text of the history (its dates) as the screen shows it, in UTF-8. On Windows the bytes are
// read in the code page of the calling thread (CP_THREAD_ACP), as the user's other programs read
// them; elsewhere in Windows-1252, the code page in which such files are written.
std::string DecodeCodePageText(std::string_view bytes);
