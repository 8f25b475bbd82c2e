/*
 * Routes each warning to one process-wide presenter when one is installed, and otherwise to a
 * QMessageBox that blocks until the user closes it.
 */
#include "dialogkit/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace dk {
namespace {

// Not owned, so it must be reset before the object it points to dies.
MessageBoxPresenter* g_presenter = nullptr;

}  // namespace

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) { g_presenter = presenter; }

QString ProgramCaption() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void ShowMessageBox(QWidget* parent, const QString& text) {
    if (g_presenter != nullptr) {
        g_presenter->Present(parent, ProgramCaption(), text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, ProgramCaption(), text, QMessageBox::Ok, parent);
    box.exec();
}

void RecordingMessageBoxes::Present(QWidget* /*parent*/, const QString& caption, const QString& text) {
    captions.append(caption);
    texts.append(text);
}

QStringList RecordingMessageBoxes::Take() {
    QStringList taken;
    taken.swap(texts);
    // Cleared together with the texts so that both lists keep matching index by index.
    captions.clear();
    return taken;
}

}  // namespace dk
