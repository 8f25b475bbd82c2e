/*
 * Drives the "Giocata in euro" window for a scenario and writes its state as JSON. PlayInEuro
 * sorts all its arguments first, then opens the window through the dialog's system command, and
 * only then types the stakes and "Colpi" and picks the page. A word it cannot sort therefore fails
 * before the window is touched. EuroPlayDump reads the window back: the form's numbers and wheels
 * in either case, then the form's message when there is no result, or the run's totals and the
 * table of wins when there is one.
 */
#include "euro_play_commands.h"

#include "json_text.h"
#include "stake_arguments.h"
#include "typing.h"

#include "play/played_wheels.h"
#include "ui/euro_play_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/stake_form.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <bit>
#include <optional>

namespace {

// Reads the text displayed in the cell, so the dump holds what the table shows.
QString Shown(const EuroPlayModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

// {"estratto":50,"ambo":100,...,"determinato":[0,100,0,0,0],"ambetto":0}, in cents.
std::string StakesJson(const SortStakes& stakes) {
    // One flat array holds all the stakes: the named sorts from index 0, one stake per place from
    // kDeterminatoStake, and the ambetto at kAmbettoStake.
    std::string json = "{";
    for (std::size_t k = 0; k < kSortCount; ++k)
        json += '"' + std::string(kSortNames[k]) + "\":" + std::to_string(stakes[k]) + ',';
    json += "\"determinato\":[";
    for (std::size_t place = 0; place < kPositionCount; ++place)
        json += (place > 0 ? "," : "") + std::to_string(stakes[kDeterminatoStake + place]);
    return json + "],\"ambetto\":" + std::to_string(stakes[kAmbettoStake]) + '}';
}

}  // namespace

bool PlayInEuro(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QMap<QString, QString> stakes;  // by the field's name
    std::optional<QString> colpi;
    std::optional<int> page;
    for (const QString& argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "ambo=1" gives the key "ambo" and the value "1". Without an equals sign the index is -1,
        // for which left() returns the whole argument, and the value stays empty.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString key = argument.left(equals);
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        if (key == QLatin1String("scheda") &&
            (value == QLatin1String("grafico") || value == QLatin1String("vincenti"))) {
            page = value == QLatin1String("grafico") ? 1 : 0;
        } else if (key == QLatin1String("colpi") && equals > 0) {
            // Typed as given: the window reads "tutti", the older "tutte" and a count, and tells the rest.
            colpi = value;
        } else if (equals > 0) {
            // Keys are put in lower case, so "Ambo=1" and "ambo=2" share one entry and the later
            // value wins. The name itself is not checked here.
            stakes[key.toLower()] = value;
        } else {
            error = QStringLiteral("not a stake or colpi: \"") + argument + QLatin1Char('"');
            return false;
        }
    }
    dialog.DispatchSysCommand(ids::kEuroPlayCommand);
    // Asked for only after the command, since the command is what opens the window.
    EuroPlayWindow* window = dialog.EuroPlay();
    if (window == nullptr) {
        error = QStringLiteral("the window \"Giocata in euro\" did not open");
        return false;
    }
    // A failure here returns with the window still open, and with "Colpi" and the page left as
    // they were.
    if (!TypeStakes(window->Stakes(), stakes, error)) return false;
    if (colpi) TypeInto(window->ColpiField(), *colpi);
    if (page) window->findChild<QTabWidget*>()->setCurrentIndex(*page);
    // Lets pending events run, so the window can react to the typing before its state is read.
    QCoreApplication::processEvents();
    return true;
}

std::string EuroPlayDump(const CQuorvelaDlg& dialog) {
    const EuroPlayWindow* window = dialog.EuroPlay();
    if (window == nullptr) return {};
    const PlayForm& form = window->Form();
    std::string json = ",\"giocata\":{\"numbers\":[";
    for (std::size_t k = 0; k < form.numbers.size(); ++k)
        json += (k > 0 ? "," : "") + std::to_string(form.numbers[k]);
    // form.wheels is a set of bits, one per wheel, so the divisor is the number of bits set: three
    // wheels give 3.
    json += "],\"wheels\":" + JsonString(QString::fromStdString(PlayedWheelsText(form.wheels))) +
            ",\"divisor\":" + std::to_string(std::popcount(form.wheels));
    // Closes the object early with the form's message. The code below reads form.play, so it
    // relies on a result meaning that the play is filled in.
    if (!window->HasResult())
        return json + ",\"error\":" + JsonString(QString::fromStdString(form.FirstMessage())) + '}';

    const PlayRun& run = window->Run();
    const EuroPlayModel& model = window->WinsModel();
    // The first win is taken from row 0 of the model, or is null when the table has no rows.
    json += ",\"stakes\":" + StakesJson(form.play->stakes) + ",\"cost\":" + std::to_string(run.cost) +
            ",\"colpi\":" + std::to_string(run.colpi) + ",\"spent\":" + std::to_string(run.spent) +
            ",\"gross\":" + std::to_string(run.gross) + ",\"tax\":" + std::to_string(run.tax) +
            ",\"net\":" + std::to_string(run.net) + ",\"balance\":" + std::to_string(run.balance) +
            ",\"first_win\":" +
            (model.rowCount() > 0 ? Shown(model, 0, kPlayColpoColumn).toStdString() : std::string("null")) +
            ",\"wins\":[";
    // The colpo goes in without quotes, so its cell must show a plain number for the JSON to be
    // valid. The amounts are also read from displayed text and go through JsonCents.
    for (int row = 0; row < model.rowCount(); ++row) {
        json += (row > 0 ? ",{\"colpo\":" : "{\"colpo\":") +
                Shown(model, row, kPlayColpoColumn).toStdString() +
                ",\"date\":" + JsonString(Shown(model, row, kPlayDateColumn)) +
                ",\"what\":" + JsonString(Shown(model, row, kPlayWhatWonColumn)) +
                ",\"gross\":" + JsonCents(Shown(model, row, kPlayGrossColumn)) +
                ",\"tax\":" + JsonCents(Shown(model, row, kPlayTaxColumn)) + '}';
    }
    return json + "]}";
}
