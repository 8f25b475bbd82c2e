#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace dk {

// Shows a message modally with an OK button and the warning icon; the caption is the executable's
// file name without extension.
void ShowMessageBox(QWidget* parent, const QString& text);

// The program's name as message boxes show it.
QString ProgramCaption();

// Where message boxes go. The default shows a real QMessageBox; tests install a recorder.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void Present(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// Installs a presenter (nullptr restores the real message box); the caller keeps ownership.
void SetMessageBoxPresenter(MessageBoxPresenter* presenter);

// Records every text instead of blocking, as if the user pressed OK at once.
class RecordingMessageBoxes : public MessageBoxPresenter {
public:
    RecordingMessageBoxes() { SetMessageBoxPresenter(this); }
    ~RecordingMessageBoxes() override { SetMessageBoxPresenter(nullptr); }
    void Present(QWidget* parent, const QString& caption, const QString& text) override;

    QStringList texts;
    QStringList captions;
    // Takes the texts recorded so far.
    QStringList Take();
};

}  // namespace dk
