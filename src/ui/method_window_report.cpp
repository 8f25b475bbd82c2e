// The half of MethodWindow that saves what it shows as a CSV report.
#include "ui/method_window.h"

#include "methods/method_table.h"
#include "play/stake_fields.h"
#include "text/italian_format.h"
#include "ui/quorvela_dlg.h"
#include "ui/save_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <string>

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

// The settings as the window shows them, those the method reads, then from which draw to which.
std::vector<CaptionedValue> MethodWindow::ReportSettings() const {
    const MethodInfo& method = MethodOf(m_settings.kind);
    std::vector<CaptionedValue> lines = {{"Metodo", Utf8(m_method->currentText())},
                                         {"Ruota", Utf8(m_wheel->currentText())}};
    // Inputs the method does not use are left out, because m_settings can still hold their values
    // from a method chosen earlier.
    if (method.Uses(MethodInput::PickCount))
        lines.emplace_back("Numeri", std::to_string(m_settings.pickCount));
    if (method.Uses(MethodInput::Bet))
        lines.emplace_back(Utf8(m_fixedNumbers->accessibleName()), Utf8(m_fixedNumbers->text()));
    lines.emplace_back("Colpi", std::to_string(m_settings.colpi));
    if (method.Uses(MethodInput::Window)) lines.emplace_back("Finestra", std::to_string(m_settings.window));
    if (method.Uses(MethodInput::Seed)) lines.emplace_back("Seme", std::to_string(m_settings.seed));
    for (const StakeFieldKind& field : kStakeFields) {
        // Sorts count from 1 and the array from 0: the stake of sort 2 is stakes[1]. A sort with
        // no stake gets no line, and the amounts are written without thousands separators.
        const Cents stake = m_settings.stakes[static_cast<std::size_t>(field.sort - 1)];
        if (stake > 0)
            lines.emplace_back(
                Utf8(QString::fromUtf16(field.name.data(), static_cast<qsizetype>(field.name.size()))),
                ItalianMoney(stake, Grouping::None));
    }
    const CaseSequence& sequence = m_result.sequence;
    lines.emplace_back("Dal", Utf8(DrawText(sequence.firstPlayed)));
    // Needs at least one case; SaveReport checks the result before it calls this.
    lines.emplace_back("Al", Utf8(DrawText(sequence.cases.back().LastDraw())));
    return lines;
}

bool MethodWindow::SaveReport(const QString& path) {
    // The same condition enables the button in ShowOutcome. Repeated here, it makes a direct call
    // return false and write nothing when there are no figures to save.
    if (!m_inputProblem.isEmpty() || !m_result.ok()) return false;
    return SaveReportFile(this, path, MethodCsv(ReportSettings(), m_result, m_owner.Draws()));
}

void MethodWindow::OnSaveReport() {
    const QString path = AskSavePath(this, QStringLiteral("Salva rapporto"), QStringLiteral("metodo.csv"),
                                     QStringLiteral("CSV (*.csv)"));
    // An empty path means that no file was chosen, so nothing is written.
    if (!path.isEmpty()) SaveReport(path);
}
