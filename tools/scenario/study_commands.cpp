/*
 * Turns the words of a scenario's stats line into a study on the statistics window, then saves the
 * page shown or describes it as JSON. ReadStudyArguments checks and stores the words without
 * touching the window; ShowStudy then writes them into the window's own fields and waits for the
 * counts. SaveStatisticsPage and StudiesDump take no study: they work on the page the window shows
 * at that moment, so what they give depends on the study shown before them.
 */
#include "study_commands.h"

#include "json_text.h"
#include "statistics_pages.h"

#include "archive/wheel.h"
#include "dialogkit/named_control.h"
#include "stats/spia.h"
#include "ui/absences_page.h"
#include "ui/background_job.h"
#include "ui/categories_page.h"
#include "ui/quorvela_dlg.h"
#include "ui/spia_page.h"
#include "ui/statistics_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

namespace {

using dk::Named;

// Every count the window runs, ended.
void WaitForCounts(StatisticsWindow& window) {
    // Events queued by the field edits run first, so that a count started from one of them is
    // under way when the wait begins. The second round delivers what was queued by the time the
    // counts ended.
    QCoreApplication::processEvents();
    window.WaitUntilIdle();
    QCoreApplication::processEvents();
}

// Accepts the whole number after the key when it lies between low and high, both included. `value`
// is written even on failure, so it means something only after true.
bool ReadNumber(const QString& word, const QString& key, int low, int high, int& value, QString& error) {
    bool ok = false;
    value = word.mid(key.size()).toInt(&ok);
    if (ok && value >= low && value <= high) return true;
    error = QStringLiteral("\"%1\" is not %2%3 to %2%4").arg(word, key).arg(low).arg(high);
    return false;
}

QString Text(const QLabel* label) { return label != nullptr ? label->text() : QString(); }

}  // namespace

bool ReadStudyArguments(const QStringList& words, StudyArguments& study, QString& error) {
    for (const QString& word : words) {
        if (word.startsWith(QLatin1String("posizione="))) {
            if (!ReadNumber(word, QStringLiteral("posizione="), 1, kPositionCount, study.position, error))
                return false;
        } else if (word.startsWith(QLatin1String("colpi="))) {
            if (!ReadNumber(word, QStringLiteral("colpi="), kSpiaFewestColpi, kSpiaMostColpi, study.colpi,
                            error))
                return false;
        } else if (word.startsWith(QLatin1String("spia="))) {
            study.spia = word.mid(5);
        } else if (word.startsWith(QLatin1String("ritardi="))) {
            study.absences = word.mid(8);
        } else if (word == QLatin1String("categorie")) {
            study.categories = true;
        } else if (word.startsWith(QLatin1String("dal="))) {
            // The stretch is marked even when nothing follows the equals sign, because ShowStudy
            // must then empty both fields instead of leaving them. "dal=1998/12" gives the year
            // "1998" and the number "12"; "dal=1998" has one part and is refused.
            study.stretch = true;
            const QStringList parts = word.mid(4).split(QLatin1Char('/'));
            if (parts.size() == 2) {
                study.fromYear = parts[0];
                study.fromNumber = parts[1];
            } else if (!word.mid(4).isEmpty()) {
                error = QStringLiteral("\"") + word + QStringLiteral("\" is not dal=YEAR/NUMBER");
                return false;
            }
        } else {
            error = QStringLiteral("\"") + word + QStringLiteral("\" is no word of a stats line");
            return false;
        }
    }
    return true;
}

bool ShowStudy(StatisticsWindow& window, const StudyArguments& study, QString& error) {
    if (study.stretch) {
        Named<QLineEdit>(window, "Dal concorso")->setText(study.fromNumber);
        Named<QLineEdit>(window, "Dal anno")->setText(study.fromYear);
    }
    // One study is shown a call: spia= wins over categorie, and categorie over ritardi=. Without
    // colpi= the box keeps the value it has.
    if (!study.spia.isEmpty()) {
        ShowPageOf(window, window.Spia());
        if (study.colpi > 0) Named<QSpinBox>(window, "Colpi")->setValue(study.colpi);
        // Here posizione=2 selects index 2 and index 0 stands for no posizione=; the "Posizione"
        // box below has no such entry, so there the same word selects index 1.
        Named<QComboBox>(window, "Posizione della spia")->setCurrentIndex(study.position);
        Named<QLineEdit>(window, "Spia")->setText(study.spia);
    } else if (study.categories) {
        ShowPageOf(window, window.Categories());
    } else if (!study.absences.isEmpty()) {
        ShowPageOf(window, window.Absences());
        window.Absences().Study(study.absences);
    } else {
        // The position's page with posizione=N, else the numbers' page.
        if (study.position > 0) Named<QComboBox>(window, "Posizione")->setCurrentIndex(study.position - 1);
        ShowPageOf(window, *Named<QTableView>(window, study.position > 0 ? "Posizioni" : "Numeri"));
    }
    WaitForCounts(window);
    error.clear();
    return true;
}

bool SaveStatisticsPage(CQuorvelaDlg& dialog, const QString& file, PageFile kind, QString& error) {
    StatisticsWindow* window = dialog.Statistics();
    const bool csv = kind == PageFile::Csv;
    if (window == nullptr || file.trimmed().isEmpty()) {
        error = window == nullptr ? QStringLiteral("the statistics window is not open")
                                  : (csv ? QStringLiteral("stats-csv") : QStringLiteral("stats-pdf")) +
                                        QStringLiteral(" needs a file");
        return false;
    }
    // The counts end first, so that the page is saved with their results.
    WaitForCounts(*window);
    // The PDF is painted on the window's job and written when it ends.
    const bool saved = csv ? window->SavePageCsv(file.trimmed())
                           : window->SavePagePdf(file.trimmed()) && window->Job().WaitUntilIdle() &&
                                 QFileInfo::exists(file.trimmed());
    if (!saved)
        error = csv ? QStringLiteral("the CSV was not saved") : QStringLiteral("the PDF was not saved");
    // The answer is read from `error`, so it has to come in empty.
    return error.isEmpty();
}

std::string StudiesDump(const StatisticsWindow& window) {
    if (IsPageShown(window, window.Spia())) {
        return ",\"spia\":{\"events\":" + JsonString(Text(Named<QLabel>(window, "Eventi"))) +
               ",\"in_corso\":" + JsonString(Text(Named<QLabel>(window, "In corso"))) +
               ",\"rows\":" + ShownRows(window.Spia().Numbers(), kHighestNumber) + '}';
    }
    if (IsPageShown(window, window.Categories())) {
        const StudyTableModel& table = window.Categories().Table();
        return ",\"categorie\":{\"rows\":" + ShownRows(table, table.rowCount()) + '}';
    }
    if (IsPageShown(window, window.Absences())) {
        const StudyTableModel& table = window.Absences().Table();
        std::string closed = "[";
        // Each row gives a pair of its first two cells, so two rows become [["a","b"],["c","d"]];
        // value() turns a missing cell into an empty text. The outer bracket is closed in the
        // return below.
        for (int row = 0; row < table.rowCount(); ++row) {
            if (row > 0) closed += ',';
            closed += '[' + JsonString(table.RowAt(row).cells.value(0)) + ',' +
                      JsonString(table.RowAt(row).cells.value(1)) + ']';
        }
        return ",\"ritardi\":{\"closed\":" + closed +
               "],\"present\":" + JsonString(Text(Named<QLabel>(window, "Ritardo attuale"))) + '}';
    }
    return {};
}
