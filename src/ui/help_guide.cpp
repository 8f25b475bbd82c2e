/*
 * Builds the guide on the stack and runs it modally, so ShowHelpGuide returns once the reader
 * closes it, and the child widgets go with the dialog.
 */
#include "ui/help_guide.h"

#include "ui/resources/help_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr int kGuideWidth = 520;
constexpr int kGuideHeight = 440;
}  // namespace

void ShowHelpGuide(QWidget* parent, const FoldersInUse& folders) {
    QDialog guide(parent);
    guide.setWindowTitle(HelpGuideTitle());
    guide.setAccessibleName(HelpGuideTitle());
    guide.resize(kGuideWidth, kGuideHeight);

    auto* layout = new QVBoxLayout(&guide);
    auto* text = new QTextBrowser(&guide);
    text->setHtml(HelpGuideText(folders.history, folders.journal));
    text->setAccessibleName(HelpGuideTitle());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &guide);
    // The box only emits accepted when OK is clicked; this connection is what closes the window.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &guide, &QDialog::accept);
    layout->addWidget(buttons);

    guide.exec();
}
