/*
 * Saves a report as one whole file and turns the outcome into a bool, after telling the player
 * about a failure. The writing itself is done by WriteWholeFile; this code converts the Qt path,
 * asks for an existing file to be replaced, and puts the reason it gets back into an Italian
 * message. A caller that gets false need not report the failure again.
 */
#include "ui/report_file.h"

#include "dialogkit/message_box.h"
#include "platform/whole_file.h"

#include <filesystem>

bool SaveReportFile(QWidget* parent, const QString& path, const std::string& text) {
    std::string reason;
    // The path is handed over as UTF-16, so std::filesystem does the conversion to the platform's
    // own form and accented folder names do not pass through a narrow string here. Only the result
    // Written counts as success; every other result leads to the message.
    if (WriteWholeFile(std::filesystem::path(path.toStdU16String()), text, IfPresent::Replace, reason) ==
        WholeFileResult::Written) {
        return true;
    }
    // Both values go into one arg() call, which fills the two places in a single pass. With two
    // chained calls, a path that itself contains %2 would have that piece replaced by the reason.
    // The reason is read as UTF-8.
    dk::ShowMessageBox(parent, QStringLiteral("Il rapporto non \u00e8 stato salvato in %1: %2")
                                   .arg(path, QString::fromStdString(reason)));
    return false;
}
