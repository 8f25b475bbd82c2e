/*
 * Drives the "Sistemi" window from a scenario line and reports what it then holds.
 * RunSystemCommand sorts the words into the system's fields and the stakes, refuses contradictions
 * before it opens the window, and then works the controls in two rounds: develop the system and
 * wait, then stake it, check it against the history and wait again. SystemDump reads the window's
 * results without changing them, so it describes the last system developed. WindowAndFile is the
 * common gate of the commands that take a file, and RunSystemPdfCommand is built on it.
 */
#include "system_commands.h"

#include "json_text.h"
#include "stake_arguments.h"
#include "typing.h"

#include "dialogkit/named_control.h"
#include "systems/conditioned_system.h"
#include "systems/system_request.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"
#include "ui/systems_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace {

using dk::Named;

// A missing or greyed button is passed over without an error, so the command goes on and the dump
// shows the window as it stayed. Pending events run in either case.
void Press(const QWidget& window, const QString& name) {
    if (auto* button = Named<QAbstractButton>(window, name); button != nullptr && button->isEnabled())
        button->click();
    QCoreApplication::processEvents();
}

std::string Numbers(const std::vector<int>& numbers) {
    std::string list = "[";
    for (std::size_t k = 0; k < numbers.size(); ++k) list += (k > 0 ? "," : "") + std::to_string(numbers[k]);
    return list + "]";
}

// The columns as the window shows them, "3.17.42." a line.
std::string ShownColumns(const QString& text) {
    // "3.17.42." and "5.8.9." on two lines give [[3,17,42],[5,8,9]]. Empty parts are skipped, so
    // the dot that ends a line adds no number, and an empty text gives [].
    std::string list = "[";
    bool first = true;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        std::vector<int> column;
        for (const QString& number : line.split(QLatin1Char('.'), Qt::SkipEmptyParts))
            column.push_back(number.toInt());
        list += (first ? "" : ",") + Numbers(column);
        first = false;
    }
    return list + "]";
}

std::string Sort(int sort) { return JsonString(QString::fromStdString(SortName(sort))); }

}  // namespace

bool RunSystemCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QMap<QString, QString> values;
    QMap<QString, QString> stakes;
    bool integral = false;
    for (const QString& argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Without an equals sign the index is -1 and left() returns the whole word; such a word,
        // and one that begins with the sign, is refused by the test below 1. Keys are lowered, so
        // "Massa=" is taken as "massa=", while integrale must be written in small letters.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString key = argument.left(equals).toLower();
        if (argument == QLatin1String("integrale")) {
            integral = true;
        } else if (equals < 1) {
            error = QStringLiteral("not a KEY=VALUE or integrale: \"") + argument + QLatin1Char('"');
            return false;
        } else if (QStringList{"massa", "colonne", "garanzia", "su", "ruote", "colpi", "condizioni", "uso"}
                       .contains(key)) {
            values[key] = argument.mid(equals + 1);
        } else {
            // A key that is none of the system's own is taken for a stake and judged only by
            // TypeStakes, after the system has been developed.
            stakes[key] = argument.mid(equals + 1);
        }
    }
    // Equal truth values are the two wrong cases: both given, or neither. Just one of integrale
    // and garanzia= gets past this test.
    if (integral == values.contains(QStringLiteral("garanzia"))) {
        error = QStringLiteral("sistema needs either integrale or garanzia=SORT su=P");
        return false;
    }
    const bool conditioned = values.contains(QStringLiteral("condizioni"));
    if ((conditioned || values.contains(QStringLiteral("uso"))) && integral) {
        error = QStringLiteral("condizioni= and uso= need garanzia=SORT su=P, the guarantee proven or asked");
        return false;
    }
    const QMap<QString, ConditionUse> uses{{QStringLiteral("filtro"), ConditionUse::Filter},
                                           {QStringLiteral("garanzia"), ConditionUse::Guarantee}};
    // A missing uso= counts as filtro. The word is checked even without condizioni=, though it is
    // used only with them.
    const QString use = values.value(QStringLiteral("uso"), QStringLiteral("filtro"));
    if (!uses.contains(use)) {
        error = QStringLiteral("uso= is filtro or garanzia, not \"") + use + QLatin1Char('"');
        return false;
    }
    dialog.DispatchSysCommand(ids::kSystemsCommand);
    SystemsWindow* window = dialog.Systems();
    if (window == nullptr) {
        error = QStringLiteral("the window \"Sistemi\" did not open");
        return false;
    }
    // A key that is not given leaves its field as it is, so an open window keeps the massa, the
    // columns and the wheels of the command before.
    if (values.contains(QStringLiteral("massa")))
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Massa")), values[QStringLiteral("massa")]);
    if (values.contains(QStringLiteral("colonne")))
        Named<QSpinBox>(*window, QStringLiteral("Colonne di"))
            ->setValue(values[QStringLiteral("colonne")].toInt());
    Named<QComboBox>(*window, QStringLiteral("Tipo"))->setCurrentIndex(integral ? 0 : 1);
    if (!integral) {
        auto* sort = Named<QComboBox>(*window, QStringLiteral("Garanzia"));
        // findText matches the whole text and its case, so garanzia= must be written just as the
        // box lists it. The fields set above stay changed when it is not found.
        const int found = sort->findText(values[QStringLiteral("garanzia")]);
        if (found < 0) {
            error =
                QStringLiteral("no sort is named \"") + values[QStringLiteral("garanzia")] + QLatin1Char('"');
            return false;
        }
        sort->setCurrentIndex(found);
        // A missing or unreadable su= reads as 0, which the spin box moves to the nearest value in
        // its range.
        Named<QSpinBox>(*window, QStringLiteral("Se escono"))
            ->setValue(values.value(QStringLiteral("su")).toInt());
    }
    if (values.contains(QStringLiteral("ruote")))
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Ruote")), values[QStringLiteral("ruote")]);
    // Without condizioni= the field is emptied, so that the system is a plain one.
    TypeInto(Named<QLineEdit>(*window, QStringLiteral("Condizioni")),
             values.value(QStringLiteral("condizioni")));
    // The entry is found by the ConditionUse stored as its data, so neither its caption nor its
    // place in the list matters here.
    if (conditioned) {
        auto* choice = Named<QComboBox>(*window, QStringLiteral("Uso"));
        choice->setCurrentIndex(choice->findData(static_cast<int>(uses[use])));
    }
    // The system must be complete before the stakes of its columns are typed, hence a wait here
    // and a second one after the history check.
    Press(*window, QStringLiteral("Sviluppa"));
    window->WaitUntilIdle();
    // A refused stake ends the command before the history check, with the developed system left in
    // the window.
    if (!TypeStakes(window->Stakes(), stakes, error)) return false;
    if (values.contains(QStringLiteral("colpi")))
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Colpi")), values[QStringLiteral("colpi")]);
    Press(*window, QStringLiteral("Verifica storica"));
    window->WaitUntilIdle();
    return true;
}

// Each piece after the first brings its own leading comma, so a member can be added or left out
// without touching its neighbours. What a system lacks is written as null: the guarantee of an
// integral one, an unknown lower bound, an empty failing combination.
std::string SystemDump(const CQuorvelaDlg& dialog) {
    const SystemsWindow* window = dialog.Systems();
    if (window == nullptr) return {};
    const DevelopedSystem& system = window->System();
    const SystemRequest& request = system.request;
    const bool reduced = request.kind == SystemKind::Reduced;
    std::string json = ",\"sistema\":{\"massa\":" + Numbers(request.massa) +
                       ",\"k\":" + std::to_string(request.k) +
                       ",\"kind\":" + (reduced ? "\"ridotto\"" : "\"integrale\"") + ",\"guarantee\":" +
                       (reduced ? "{\"sort\":" + Sort(request.guarantee.sort) +
                                      ",\"drawn\":" + std::to_string(request.guarantee.drawn) + "}"
                                : std::string("null"));
    json += ",\"columns\":" + ShownColumns(window->ColumnsText()) +
            ",\"count\":" + std::to_string(system.columns.size()) +
            ",\"integral_count\":" + std::to_string(system.integralCount) + ",\"lower_bound\":" +
            (system.lowerBound.columns ? std::to_string(*system.lowerBound.columns) : std::string("null")) +
            ",\"lower_bound_name\":" + JsonString(QString::fromStdString(system.lowerBound.name)) +
            ",\"verified\":" + (system.verified ? "true" : "false") +
            ",\"checked\":" + std::to_string(system.checked) +
            ",\"failing\":" + (system.failing.empty() ? std::string("null") : Numbers(system.failing));
    json += ",\"min_table\":[";
    bool first = true;
    for (const GuaranteeRow& row : window->GuaranteeRows()) {
        json += std::string(first ? "" : ",") + "{\"drawn\":" + std::to_string(row.drawn) +
                ",\"sort\":" + Sort(row.sort) + ",\"min_columns\":" + std::to_string(row.leastColumns) +
                ",\"avg_columns_ppm\":" + std::to_string(row.averageColumnsPpm) +
                ",\"min_gross\":" + std::to_string(row.leastGross) + '}';
        first = false;
    }
    json += ']';
    const SystemHistory& history = window->History();
    // Until the window has a history each figure is null, not 0, so a check that was never run
    // can't be taken for one that won nothing. The keys are there in both cases.
    const auto figure = [&](const char* name, std::int64_t value) {
        json += std::string(",\"") + name + "\":" + (window->HasHistory() ? std::to_string(value) : "null");
    };
    figure("cost", history.cost);
    figure("colpi", history.colpi);
    figure("spent", history.spent);
    figure("gross", history.gross);
    figure("tax", history.tax);
    figure("net", history.net);
    figure("balance", history.balance);
    figure("winning_colpi", history.winningColpi);
    figure("guarantee_events", history.guaranteeEvents);
    figure("guarantee_kept", history.guaranteeKept);
    // These members appear only for a system with conditions, so a reader of the dump must allow
    // for their absence. With None ruled out here, a use that is not Filter can be written as
    // "garanzia".
    if (system.use != ConditionUse::None) {
        json += ",\"conditions\":" + JsonString(QString::fromStdString(ConditionsKey(system.conditions))) +
                ",\"use\":" + (system.use == ConditionUse::Filter ? "\"filtro\"" : "\"garanzia\"") +
                ",\"covered\":" + std::to_string(system.coverage.covered) +
                ",\"combinations\":" + std::to_string(system.coverage.combinations) +
                ",\"missed\":" + ShownColumns(window->MissedText()) +
                ",\"conditions_count\":" + JsonString(window->ConditionsCountText());
        figure("condition_events", history.conditionEvents.events);
        figure("condition_met", history.conditionEvents.met);
    }
    // The summary and the message line as the window shows them, so that a fault of the display
    // fails the scenario.
    json += ",\"summary\":[";
    first = true;
    for (const QString& line : window->SummaryText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        json += std::string(first ? "" : ",") + JsonString(line);
        first = false;
    }
    json += ']';
    const QString message = window->MessageText();
    json += ",\"message\":" + JsonString(message);
    // system.error only decides whether there is an error; the text written is the message the
    // window shows.
    return json + ",\"error\":" + (system.error.empty() ? std::string("null") : JsonString(message)) + '}';
}

SystemsWindow* WindowAndFile(CQuorvelaDlg& dialog, const char* command, const QString& arguments,
                             QString& path, QString& error) {
    const QString verb = QString::fromLatin1(command);
    SystemsWindow* window = dialog.Systems();
    if (window == nullptr) {
        error = verb + QStringLiteral(" needs the window \"Sistemi\" open");
        return nullptr;
    }
    const QString name = arguments.trimmed();
    // The path is cleaned before it is compared, so ".." can't lead out: from /work, "out/a.pdf"
    // becomes /work/out/a.pdf and passes, while "../a.pdf" becomes /a.pdf and is refused. The
    // slash added to the folder keeps /work2/a.pdf from matching /work. `path` is filled even when
    // the file is refused, so it counts only with a window returned.
    path = QDir::current().absoluteFilePath(name);
    if (name.isEmpty() ||
        !QDir::cleanPath(path).startsWith(QDir::current().absolutePath() + QLatin1Char('/'))) {
        error = verb + QStringLiteral(" needs a file in the working folder");
        return nullptr;
    }
    return window;
}

bool RunSystemPdfCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QString path;
    SystemsWindow* window = WindowAndFile(dialog, "sistema-pdf", arguments, path, error);
    if (window == nullptr) return false;
    // SavePdf is called directly, not through the button, so the button's state is checked here to
    // keep the command to what a player could do.
    if (!Named<QPushButton>(*window, QStringLiteral("Salva PDF"))->isEnabled()) {
        error = QStringLiteral("\"Salva PDF\" is greyed: the system is not priced");
        return false;
    }
    // The slips are made and painted on the window's job and written when it ends.
    const bool started = window->SavePdf(path);
    // The file is looked for only after the job has ended, since a start that succeeded does not
    // yet mean a file written.
    if (started) window->WaitUntilIdle();
    if (!started || !QFileInfo::exists(path)) {
        error = QStringLiteral("the PDF was not saved at ") + path;
        return false;
    }
    return true;
}
