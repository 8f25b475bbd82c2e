#pragma once

#include "archive/message_sink.h"

class QWidget;

// Shows the logic's messages in the program's message box, over the given window.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent) : m_parent(parent) {}
    void ShowMessage(std::string_view text) override;

private:
    QWidget* m_parent;
};
