/*
 * Decodes a message as UTF-8 by its explicit length, since a string_view need not be
 * null-terminated.
 */
#include "ui/message_sink_box.h"

#include "dialogkit/message_box.h"

#include <QString>

void MessageBoxSink::ShowMessage(std::string_view text) {
    dk::ShowMessageBox(m_parent, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
