#include "method_commands.h"

#include "json_text.h"

#include "archive/wheel.h"
#include "methods/method_table.h"
#include "play/payout.h"
#include "ui/method_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The window's field for each key of the command; "ruota" chooses the wheel instead.
constexpr std::array<std::pair<const char*, const char*>, 6> kFields = {{
    {"numeri", "Numeri"},
    {"colpi", "Colpi"},
    {"finestra", "Finestra"},
    {"seme", "Seme"},
    {"fino", "Fino al concorso"},
    {"fino_anno", "Fino al concorso: anno"},
}};

// The counts of a table's second column as it shows them ("1.234"), for the dump to catch a
// display fault.
std::string ShownCounts(const QTableWidget& table) {
    std::string list = "[";
    for (int row = 0; row < table.rowCount(); ++row) {
        if (row > 0) list += ',';
        const QTableWidgetItem* item = table.item(row, 1);
        list += item != nullptr ? item->text().remove(QLatin1Char('.')).toStdString() : "null";
    }
    return list + "]";
}

}  // namespace

bool RunMethodCommand(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        error = QStringLiteral("metodo needs a method's name");
        return false;
    }
    const QString name = words.takeFirst();
    const auto method = std::find_if(kMethods.begin(), kMethods.end(), [&](const MethodInfo& known) {
        return name ==
               QLatin1String(known.scenarioName.data(), static_cast<qsizetype>(known.scenarioName.size()));
    });
    if (method == kMethods.end()) {
        error = QStringLiteral("no method is named \"") + name + QLatin1Char('"');
        return false;
    }
    QMap<QString, QString> values;
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals < 1) {
            error = QStringLiteral("not a KEY=VALUE: \"") + word + QLatin1Char('"');
            return false;
        }
        values.insert(word.left(equals), word.mid(equals + 1));
    }

    dialog.DispatchSysCommand(ids::kMethodsCommand);
    MethodWindow* window = dialog.Methods();
    if (window == nullptr) {
        error = QStringLiteral("the methods window did not open");
        return false;
    }
    window->ChooseMethod(method->kind);
    if (values.contains(QStringLiteral("ruota"))) {
        const QString code = values.take(QStringLiteral("ruota"));
        const auto wheel = std::find_if(kWheelCodes.begin(), kWheelCodes.begin() + kWheelCount,
                                        [&](WheelCode known) { return code == QLatin1String(known); });
        if (wheel == kWheelCodes.begin() + kWheelCount) {
            error = QStringLiteral("no wheel has the code \"") + code + QLatin1Char('"');
            return false;
        }
        window->ChooseWheel(static_cast<Wheel>(wheel - kWheelCodes.begin()));
    }
    for (const auto& [key, field] : kFields) {
        if (values.contains(QLatin1String(key)))
            window->SetField(QLatin1String(field), values.take(QLatin1String(key)));
    }
    // A sort that the command does not name stakes nothing; the stake fields are found by their keys.
    for (const StakeSort& sort : kStakeSorts) {
        const QString key = QLatin1String(sort.key.data(), static_cast<qsizetype>(sort.key.size()));
        window->SetField(key, values.take(key));
    }
    if (!values.isEmpty()) {
        error = QStringLiteral("unknown key: ") + values.firstKey();
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

std::string MethodDump(const CQuorvelaDlg& dialog) {
    const MethodWindow* window = dialog.Methods();
    if (window == nullptr) return {};
    const MethodSettings& settings = window->Settings();
    std::string json = ",\"metodo\":{\"method\":\"" + std::string(MethodOf(settings.kind).scenarioName) +
                       "\",\"wheel\":\"" + std::string(CodeOf(settings.wheel)) +
                       "\",\"k\":" + std::to_string(settings.NumbersPlayed()) +
                       ",\"colpi\":" + std::to_string(settings.colpi);
    const QString error = window->ErrorText();
    if (!error.isEmpty()) return json + ",\"error\":" + JsonString(error) + "}";

    const MethodResult& result = window->Result();
    const CaseRecord& record = result.record;
    const MethodMoney& money = result.money;
    const auto field = [&json](const char* key, std::int64_t value) {
        json += ",\"" + std::string(key) + "\":" + std::to_string(value);
    };
    field("cases", record.cases);
    field("positive", record.positive);
    field("negative", record.negative);
    field("open", record.open);
    json += ",\"per_colpo\":" + ShownCounts(window->PerColpoTable());
    field("longest_negative_run", record.longestNegativeRun);
    field("current_negative_run", record.currentNegativeRun);
    field("spent", money.spent);
    field("gross", money.gross);
    field("tax", money.tax);
    field("net", money.net);
    field("balance", money.balance);
    field("chance_p_ppm", PartsPerMillion(result.chance.drawPays));
    field("chance_positive_ppm", PartsPerMillion(result.chance.casePositive));
    field("expected_return_ppm", PartsPerMillion(result.chance.expectedReturn));
    return json + "}";
}
