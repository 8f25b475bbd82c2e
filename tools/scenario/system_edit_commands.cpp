/*
 * Carries out scenario commands on a "Sistemi" window that is already open: editing the columns,
 * saving and loading them, and improving the system. Each command first obtains the window,
 * directly or through WindowAndFile, and stops with an error when there is none. Edits go through
 * the window's own boxes and buttons, while files go through its methods. The commands that can
 * start a job wait until the window is idle, so the next command finds the result in place.
 */
#include "system_edit_commands.h"

#include "system_commands.h"
#include "typing.h"

#include "dialogkit/named_control.h"
#include "ui/background_job.h"
#include "ui/quorvela_dlg.h"
#include "ui/systems_window.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using dk::Named;

SystemsWindow* OpenWindow(CQuorvelaDlg& dialog, const char* command, QString& error) {
    SystemsWindow* window = dialog.Systems();
    if (window == nullptr)
        error = QString::fromLatin1(command) + QStringLiteral(" needs the window \"Sistemi\" open");
    return window;
}

// A greyed button is an error here, since the edit asked for could not have been made.
bool Press(SystemsWindow& window, const QString& name, QString& error) {
    auto* button = Named<QPushButton>(window, name);
    if (!button->isEnabled()) {
        error = QLatin1Char('"') + name + QStringLiteral("\" is greyed");
        return false;
    }
    button->click();
    QCoreApplication::processEvents();
    return true;
}

// A count into its box, as the player types it; a count the box cannot take is the scenario's error.
bool SetBox(SystemsWindow& window, const QString& name, const QString& text, QString& error) {
    auto* box = Named<QSpinBox>(window, name);
    bool read = false;
    const int value = text.toInt(&read);
    // The range is checked by hand because setValue would silently move a count to the nearest
    // limit, and another number or column would then be edited.
    if (!read || value < box->minimum() || value > box->maximum()) {
        error = QLatin1Char('"') + name + QStringLiteral("\" takes ") + QString::number(box->minimum()) +
                QStringLiteral(" to ") + QString::number(box->maximum()) + QStringLiteral(", not \"") + text +
                QLatin1Char('"');
        return false;
    }
    box->setValue(value);
    return true;
}

}  // namespace

bool RunSystemEditCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    SystemsWindow* window = OpenWindow(dialog, "sistema-modifica", error);
    if (window == nullptr) return false;
    const QString argument = arguments.trimmed();
    // Without an equals sign both key and value are the whole text, so "togli" alone reaches
    // SetBox, which refuses it as no number.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString key = argument.left(equals);
    const QString value = argument.mid(equals + 1);
    bool done = false;
    if (key == QLatin1String("sostituisci")) {
        const QStringList numbers = value.split(QLatin1Char('>'));
        // The chain stops at the first step that fails: for "5>77" the boxes take 5 and then 77,
        // and only then is the button pressed. A value that does not split into two parts leaves
        // `error` empty for the general message below.
        done = numbers.size() == 2 &&
               SetBox(*window, QStringLiteral("Numero da sostituire"), numbers[0], error) &&
               SetBox(*window, QStringLiteral("Numero nuovo"), numbers[1], error) &&
               Press(*window, QStringLiteral("Sostituisci"), error);
    } else if (key == QLatin1String("togli")) {
        done = SetBox(*window, QStringLiteral("Colonna da togliere"), value, error) &&
               Press(*window, QStringLiteral("Togli colonna"), error);
    } else if (key == QLatin1String("aggiungi")) {
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Colonna da aggiungere")), value);
        done = Press(*window, QStringLiteral("Aggiungi colonna"), error);
    }
    // Only a failure that has not explained itself gets the general text, so the reason given by
    // SetBox or Press is kept.
    if (!done && error.isEmpty())
        error = QStringLiteral("sistema-modifica needs sostituisci=A>B, togli=N or aggiungi=NUMBERS");
    window->WaitUntilIdle();
    return done;
}

bool RunSystemSaveColumnsCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QString path;
    SystemsWindow* window = WindowAndFile(dialog, "sistema-colonne", arguments, path, error);
    if (window == nullptr) return false;
    if (!window->SaveColumns(path)) {
        error = QStringLiteral("the columns were not saved at ") + path;
        return false;
    }
    return true;
}

bool RunSystemLoadCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QString path;
    SystemsWindow* window = WindowAndFile(dialog, "sistema-carica", arguments, path, error);
    if (window == nullptr) return false;
    // False means that loading did not start; how the loaded columns fared is known only after the
    // wait below.
    if (!window->LoadColumns(path)) {
        error = QStringLiteral("\"Carica colonne\" waits for the job running");
        return false;
    }
    window->WaitUntilIdle();
    return true;
}

bool RunSystemImproveCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    SystemsWindow* window = OpenWindow(dialog, "sistema-migliora", error);
    if (window == nullptr) return false;
    const QString argument = arguments.trimmed();
    // 0 stands for no limit and can't be asked for: secondi=0 is refused along with text that is
    // no number.
    int seconds = 0;
    if (!argument.isEmpty()) {
        bool read = false;
        if (argument.startsWith(QLatin1String("secondi="))) seconds = argument.mid(8).toInt(&read);
        if (!read || seconds < 1) {
            error = QStringLiteral("sistema-migliora takes secondi=N, N from 1");
            return false;
        }
    }
    if (!Press(*window, QStringLiteral("Migliora"), error)) return false;
    // qWaitFor keeps events running and takes milliseconds, so secondi=3 waits up to 3000 and
    // returns early if the job ends. On a timeout "Annulla" only asks the job to stop, so the wait
    // below is needed in that case too.
    if (seconds > 0 && !QTest::qWaitFor([&] { return !window->Job().Running(); }, seconds * 1000))
        Named<QPushButton>(window->Job(), QStringLiteral("Annulla"))->click();
    window->WaitUntilIdle();
    return true;
}
