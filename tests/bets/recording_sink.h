#pragma once

#include "archive/message_sink.h"

#include <string>
#include <string_view>
#include <vector>

// Keeps every message the logic shows, in order.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};
