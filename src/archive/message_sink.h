#pragma once

#include <string_view>

// Where the logic's messages for the user go: the main window shows them in a message box,
// tests record them. Texts are UTF-8.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};
