/*
 * Plays scenario lines on the window "Le mie giocate" and turns what it then shows into JSON
 * pieces for the dump. A command splits its arguments into words, finds the window through the
 * main dialog, types into fields and clicks buttons, and on success ends by processing pending
 * events, so that a later dump reads the result. ShowMyBets opens the window; SetBetStakes and
 * MarkBet need it already open and go through WindowWithLine, which selects the bet before
 * anything is clicked. Nothing is kept here between calls: the state is the window's own. The
 * cells are read back as displayed text and converted by the kind of their column, so a display
 * fault reaches the dump.
 */
#include "my_bets_commands.h"

#include "json_text.h"
#include "stake_arguments.h"

#include "dialogkit/controls.h"
#include "dialogkit/named_control.h"
#include "reports/my_bets_report.h"
#include "ui/bet_settings_window.h"
#include "ui/my_bets_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/stake_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

namespace {

QString Shown(const MyBetsModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

// "3 (20/04/2019)" is colpo 3; "nessuno" or a blank is no winning colpo.
std::string FirstWinShown(const QString& shown) {
    // The part before the first blank decides: "3 (20/04/2019)" gives "3", while "nessuno" is no
    // number and leaves ok false.
    bool ok = false;
    const int colpo = shown.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? std::to_string(colpo) : std::string("null");
}

// Turns one cell's text into a JSON value. The kind comes from the column's entry in
// kMyBetColumns, so a new column needs a kind there that fits its text.
std::string CellDump(const QString& shown, MyBetDump dump) {
    switch (dump) {
        case MyBetDump::Text:
            return JsonString(shown);
        case MyBetDump::DateOfDraw:
            // "145/2019, 31/12/2019": the date follows the draw's number.
            return JsonString(shown.section(QStringLiteral(", "), 1));
        case MyBetDump::Count: {
            // Unlike an amount, where a blank is 0, a blank count comes out as null.
            bool ok = false;
            const int count = shown.toInt(&ok);
            return ok ? std::to_string(count) : std::string("null");
        }
        case MyBetDump::Amount:
            return JsonCents(shown);
        case MyBetDump::Colpo:
            return FirstWinShown(shown);
        case MyBetDump::OwnStakes:
            // Three outcomes: a blank cell is null, the text of kOwnStakes is true and another
            // text is false. The test for a blank has to come first, or a blank would read as
            // false.
            if (shown.isEmpty()) return "null";
            return shown == dk::FromUtf8(std::string(kOwnStakes)) ? "true" : "false";
        case MyBetDump::Mark:
            return shown.isEmpty() ? "false" : "true";
    }
    // Reached only with a value that no case names, since each case returns.
    return "null";
}

// Every column of a row under its key; the total's row too, its caption and count in the first two.
std::string CellsDump(const MyBetsModel& model, int row) {
    std::string json;
    // The order of kMyBetColumns is the order of the keys in the dump. A dumpKey is written
    // without escaping, so it must hold no quote or backslash.
    for (const MyBetColumnInfo& info : kMyBetColumns) {
        json += (json.empty() ? "\"" : ",\"") + std::string(info.dumpKey) +
                "\":" + CellDump(Shown(model, row, ColumnIndex(info.column)), info.dump);
    }
    return json;
}

// The line and the draw come from the bet itself, the rest from the displayed cells. The braces
// are added here because CellsDump leaves them out, which lets the totals use it too.
std::string RowDump(const MyBetsModel& model, int row, const MyBetRow& bet) {
    return "{\"line\":" + std::to_string(bet.line) + ",\"draw\":" + std::to_string(bet.draw) + ',' +
           CellsDump(model, row) + '}';
}

// The bet of journal line `line` selected in the open window, or null with `error`.
MyBetsWindow* WindowWithLine(CQuorvelaDlg& dialog, const QString& lineText, QString& error) {
    MyBetsWindow* window = dialog.MyBets();
    bool ok = false;
    // A text that is no number leaves ok false, and ok is tested before SelectLine, so such a text
    // selects nothing.
    const int line = lineText.toInt(&ok);
    if (window == nullptr) {
        error = QStringLiteral("the window \"Le mie giocate\" is not open");
    } else if (!ok || !window->SelectLine(line)) {
        error = QStringLiteral("no bet of journal line \"") + lineText + QStringLiteral("\" is shown");
    } else {
        return window;
    }
    return nullptr;
}

// The count the window says first: "2 giocate vincono ..." is 2, "Nessuna giocata ..." is 0.
int WinningOnLastShown(const QString& headline) { return headline.section(QLatin1Char(' '), 0, 0).toInt(); }

}  // namespace

bool ShowMyBets(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    // Unset means that "colpi" was not given and the field keeps its text; "colpi=" sets it to a
    // blank instead.
    std::optional<QString> colpi;
    QMap<QString, QString> stakes;  // by the field's key
    bool onlyWinning = false;
    bool showHidden = false;
    for (const QString& argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Without "=" the index is -1 and left(-1) is the whole word, so a bare "colpi" has the
        // right key. The tests for equals > 0 below are what send it to the error, along with
        // "=5", whose key is empty.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString key = argument.left(equals);
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        if (argument == QLatin1String("solo-vincenti")) {
            onlyWinning = true;
        } else if (argument == QLatin1String("nascoste")) {
            showHidden = true;
        } else if (key == QLatin1String("colpi") && equals > 0) {
            colpi = value;  // typed as given: the window reads a count or "tutti" and tells the rest
        } else if (equals > 0) {
            // A key given twice keeps its last value: "ambo=1 ambo=2" stakes 2.
            stakes.insert(key.toLower(), value);
        } else {
            error = QStringLiteral("not a stake, colpi or solo-vincenti: \"") + argument + QLatin1Char('"');
            return false;
        }
    }
    // The window is touched only after all the words have been read, so a malformed word leaves it
    // as it was.
    dialog.DispatchSysCommand(ids::kMyBetsCommand);
    MyBetsWindow* window = dialog.MyBets();
    if (window == nullptr) {
        error = QStringLiteral("the window \"Le mie giocate\" did not open");
        return false;
    }
    // No stake at all leaves each bet on its default.
    if (!TypeStakes(window->Stakes(), stakes, error)) return false;
    if (colpi) window->ColpiField()->setText(*colpi);
    // A click flips the box, so it is made only when the box differs from what the command asks.
    // click() also emits clicked(), which setChecked() would not. An option that the line does not
    // name is cleared, even if an earlier command had ticked it.
    if (window->OnlyWinningOnLast()->isChecked() != onlyWinning) window->OnlyWinningOnLast()->click();
    if (window->ShowHidden()->isChecked() != showHidden) window->ShowHidden()->click();
    QCoreApplication::processEvents();
    return true;
}

bool SetBetStakes(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    // The note takes the rest of the line, blanks and all.
    const qsizetype noteAt = arguments.indexOf(QStringLiteral("nota="));
    // The note is cut off before the words are split, or its blanks would break it up. In "12
    // ambo=1 nota=prova a b" the mark is at 10, the note starts 5 characters later and is "prova a
    // b", and the words left are "12" and "ambo=1".
    const QString note = noteAt < 0 ? QString() : arguments.mid(noteAt + 5);
    QStringList words =
        (noteAt < 0 ? arguments : arguments.left(noteAt)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        error = QStringLiteral("giocata-poste needs the journal line");
        return false;
    }
    // Takes the journal line off the list, so that only KEY=VALUE words remain. The bet is
    // selected here, before those words are checked, and stays selected if one of them is refused.
    MyBetsWindow* window = WindowWithLine(dialog, words.takeFirst(), error);
    if (window == nullptr) return false;
    std::optional<QString> colpi;
    QMap<QString, QString> stakes;
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            error = QStringLiteral("not a stake or colpi: \"") + word + QLatin1Char('"');
            return false;
        }
        if (word.left(equals) == QLatin1String("colpi"))
            colpi = word.mid(equals + 1);
        else
            stakes.insert(word.left(equals).toLower(), word.mid(equals + 1));
    }
    // The click comes before OwnStakesWindow() is asked for, because the button is what opens that
    // window for the selected bet.
    window->OwnStakesButton()->click();
    BetSettingsWindow* settings = window->OwnStakesWindow();
    if (settings == nullptr) {
        error = QStringLiteral("the window \"Poste della giocata\" did not open");
        return false;
    }
    if (!TypeStakes(settings->Stakes(), stakes, error)) return false;
    if (colpi) settings->ColpiField()->setText(*colpi);
    // Set even when the command has no "nota=", so a note already there is blanked. The colpi
    // differ: not given, they stay as the window shows them.
    settings->NoteField()->setText(note);
    // click() on a disabled button does nothing, so without this test a stake that does not read
    // would pass as a command that ran.
    if (!settings->ApplyButton()->isEnabled()) {
        error = QStringLiteral("\"Applica\" is disabled: a stake or the colpi do not read");
        return false;
    }
    settings->ApplyButton()->click();
    QCoreApplication::processEvents();
    return true;
}

bool MarkBet(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2) {
        error = QStringLiteral("giocata-segna needs LINE davvero|nascosta|visibile");
        return false;
    }
    MyBetsWindow* window = WindowWithLine(dialog, words[0], error);
    if (window == nullptr) return false;
    const QString& mark = words[1];
    // The button's name tells the bet's state: "Nascondi" while the bet can be hidden, another
    // name once it is.
    const bool hidden = window->HideButton()->accessibleName() != QLatin1String("Nascondi");
    if (mark == QLatin1String("davvero")) {
        // Marks but never unmarks: a bet already marked is left alone, since a second click would
        // flip the button.
        if (!window->PlayedButton()->isChecked()) window->PlayedButton()->click();
    } else if (mark == QLatin1String("nascosta") || mark == QLatin1String("visibile")) {
        // Clicks only when the state has to change. A hidden bet with "visibile" compares true
        // with false and is clicked; with "nascosta" it compares true with true and is left as it
        // is.
        if (hidden != (mark == QLatin1String("nascosta"))) window->HideButton()->click();
    } else {
        error = QStringLiteral("not davvero, nascosta or visibile: \"") + mark + QLatin1Char('"');
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

std::string MyBetsDump(const CQuorvelaDlg& dialog) {
    const MyBetsWindow* window = dialog.MyBets();
    if (window == nullptr) return {};
    const MyBetsModel& model = window->Model();
    std::string json = ",\"giocate\":{\"rows\":[";
    // Row numbers of the two totals, -1 while not found.
    int total = -1;
    int playedTotal = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const MyBetRow* bet = model.BetAt(row);
        // A row without a bet is a total. With three bets, rows 3 and 4 have none: the first sets
        // total, the second playedTotal.
        if (bet == nullptr) {
            // The total of the rows shown, then that of the bets really played.
            (total < 0 ? total : playedTotal) = row;
            continue;
        }
        // The comma depends on the row number, so the bets must come before the totals in the
        // model.
        json += (row > 0 ? "," : "") + RowDump(model, row, *bet);
    }
    // A total that the model lacks is written as an empty object, so its key is in the dump either
    // way.
    json += "],\"total\":{" + (total < 0 ? std::string() : CellsDump(model, total)) + "},\"played_total\":{" +
            (playedTotal < 0 ? std::string() : CellsDump(model, playedTotal)) + "},\"months\":[";
    const QTableWidget* months = window->MonthsTable();
    // In the order of the table's columns 1 to 5; column 0 is the month. Key k is read from column
    // k + 1, so "balance", k = 4, comes from column 5.
    constexpr std::array<const char*, 5> kMonthKeys = {"spent", "gross", "tax", "net", "balance"};
    for (int row = 0; row < months->rowCount(); ++row) {
        json += (row > 0 ? ",{\"month\":" : "{\"month\":") + JsonString(months->item(row, 0)->text());
        for (std::size_t k = 0; k < kMonthKeys.size(); ++k)
            json += ",\"" + std::string(kMonthKeys[k]) +
                    "\":" + JsonCents(months->item(row, static_cast<int>(k) + 1)->text());
        json += '}';
    }
    json += "],\"unreadable\":[";
    const QTableWidget* unread = window->UnreadTable();
    for (int row = 0; row < unread->rowCount(); ++row) {
        // The line is written without quotes, so its cell must show plain digits for the dump to
        // stay valid JSON.
        json += (row > 0 ? ",{\"line\":" : "{\"line\":") + unread->item(row, 0)->text().toStdString() +
                ",\"reason\":" + JsonString(unread->item(row, 1)->text()) +
                ",\"file\":" + JsonString(unread->item(row, 2)->text()) + '}';
    }
    return json + "],\"winning_on_last\":" + std::to_string(WinningOnLastShown(window->Headline()->text())) +
           '}';
}

std::string WinnersNoticeDump(const CQuorvelaDlg& dialog) {
    const auto* notice = dk::Named<QWidget>(dialog, QStringLiteral("Avviso giocate vincenti"));
    // isVisible() is also false while a parent is hidden, so the notice counts only when the main
    // window itself is shown.
    if (notice == nullptr || !notice->isVisible()) return {};
    const auto* text = dk::Named<QPushButton>(*notice, QStringLiteral("Giocate vincenti"));
    return ",\"winners_notice\":" + JsonString(text == nullptr ? QString() : text->text());
}
