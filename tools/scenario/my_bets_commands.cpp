#include "my_bets_commands.h"

#include "json_text.h"
#include "stake_arguments.h"

#include "reports/my_bets_report.h"
#include "ui/my_bets_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/stake_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>

#include <optional>

namespace {

QString Shown(const MyBetsModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

// "3 (20/04/2019)" is colpo 3; "nessuno" or a blank is no winning colpo.
std::string FirstWinShown(const QString& shown) {
    bool ok = false;
    const int colpo = shown.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? std::to_string(colpo) : std::string("null");
}

std::string CellDump(const QString& shown, MyBetDump dump) {
    switch (dump) {
        case MyBetDump::Text:
            return JsonString(shown);
        case MyBetDump::DateOfDraw:
            // "145/2019, 31/12/2019": the date follows the draw's number.
            return JsonString(shown.section(QStringLiteral(", "), 1));
        case MyBetDump::Count: {
            bool ok = false;
            const int count = shown.toInt(&ok);
            return ok ? std::to_string(count) : std::string("null");
        }
        case MyBetDump::Amount:
            return JsonCents(shown);
        case MyBetDump::Colpo:
            return FirstWinShown(shown);
    }
    return "null";
}

// Every column of a row under its key; the total's row too, its caption and count in the first two.
std::string CellsDump(const MyBetsModel& model, int row) {
    std::string json;
    for (const MyBetColumnInfo& info : kMyBetColumns) {
        json += (json.empty() ? "\"" : ",\"") + std::string(info.dumpKey) +
                "\":" + CellDump(Shown(model, row, ColumnIndex(info.column)), info.dump);
    }
    return json;
}

std::string RowDump(const MyBetsModel& model, int row, const MyBetRow& bet) {
    return "{\"line\":" + std::to_string(bet.line) + ",\"draw\":" + std::to_string(bet.draw) + ',' +
           CellsDump(model, row) + '}';
}

// The count the window says first: "2 giocate vincono ..." is 2, "Nessuna giocata ..." is 0.
int WinningOnLastShown(const QString& headline) { return headline.section(QLatin1Char(' '), 0, 0).toInt(); }

}  // namespace

bool ShowMyBets(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    std::optional<QString> colpi;
    QMap<QString, QString> stakes;  // by the field's key
    bool onlyWinning = false;
    for (const QString& argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString key = argument.left(equals);
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        if (argument == QLatin1String("solo-vincenti")) {
            onlyWinning = true;
        } else if (key == QLatin1String("colpi") && equals > 0) {
            colpi = value;  // typed as given: the window reads a count or "tutti" and tells the rest
        } else if (equals > 0) {
            stakes.insert(key.toLower(), value);
        } else {
            error = QStringLiteral("not a stake, colpi or solo-vincenti: \"") + argument + QLatin1Char('"');
            return false;
        }
    }
    dialog.DispatchSysCommand(ids::kMyBetsCommand);
    MyBetsWindow* window = dialog.MyBets();
    if (window == nullptr) {
        error = QStringLiteral("the window \"Le mie giocate\" did not open");
        return false;
    }
    // No stake at all leaves each bet on its default.
    if (!TypeStakes(window->Stakes(), stakes, error)) return false;
    if (colpi) window->ColpiField()->setText(*colpi);
    if (window->OnlyWinningOnLast()->isChecked() != onlyWinning) window->OnlyWinningOnLast()->click();
    QCoreApplication::processEvents();
    return true;
}

std::string MyBetsDump(const CQuorvelaDlg& dialog) {
    const MyBetsWindow* window = dialog.MyBets();
    if (window == nullptr) return {};
    const MyBetsModel& model = window->Model();
    std::string json = ",\"giocate\":{\"rows\":[";
    int total = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const MyBetRow* bet = model.BetAt(row);
        if (bet == nullptr) {
            total = row;
            continue;
        }
        json += (row > 0 ? "," : "") + RowDump(model, row, *bet);
    }
    json += "],\"total\":{" + (total < 0 ? std::string() : CellsDump(model, total)) + "},\"unreadable\":[";
    const QTableWidget* unread = window->UnreadTable();
    for (int row = 0; row < unread->rowCount(); ++row) {
        json += (row > 0 ? ",{\"line\":" : "{\"line\":") + unread->item(row, 0)->text().toStdString() +
                ",\"reason\":" + JsonString(unread->item(row, 1)->text()) + '}';
    }
    return json + "],\"winning_on_last\":" + std::to_string(WinningOnLastShown(window->Headline()->text())) +
           '}';
}
