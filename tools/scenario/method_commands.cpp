#include "method_commands.h"

#include "json_text.h"

#include "archive/wheel.h"
#include "dialogkit/named_control.h"
#include "methods/method_table.h"
#include "play/payout.h"
#include "reports/method_report.h"
#include "ui/method_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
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

using dk::Named;

// The text a control shows: a chooser's choice, a field's or a label's text; "" for a control the
// window lacks, which the expected dump then shows.
template <class Control>
QString Shown(const QWidget& window, const char* name) {
    const Control* control = Named<Control>(window, name);
    if (control == nullptr) return {};
    if constexpr (std::is_same_v<Control, QComboBox>) {
        return control->currentText();
    } else {
        return control->text();
    }
}

// Each figure under its caption, as the window's labels of that name show it.
template <std::size_t kRows>
std::string ShownFigures(const QWidget& window, const std::array<std::string_view, kRows>& captions) {
    std::string object = "{";
    for (const std::string_view caption : captions) {
        const QString name = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
        const QLabel* label = Named<QLabel>(window, name);
        object += (object.size() > 1 ? "," : "") + JsonString(name) + ':' +
                  (label != nullptr ? JsonString(label->text()) : std::string("null"));
    }
    return object + '}';
}

// Every message the window shows, under its label's name ("Messaggio", "Ambo: messaggio"), in the
// window's order.
std::string ShownMessages(const QWidget& window) {
    std::string object = "{";
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = label->accessibleName();
        const bool message =
            name.startsWith(QLatin1String("Messaggio")) || name.endsWith(QLatin1String(": messaggio"));
        if (!message || label->text().isEmpty()) continue;
        object += (object.size() > 1 ? "," : "") + JsonString(name) + ':' + JsonString(label->text());
    }
    return object + '}';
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
    // The settings as the choosers and the fields show them; a method that plays the bet's numbers
    // shows them in place of the count it does not read.
    const QLineEdit* numbers = Named<QLineEdit>(*window, QStringLiteral("Numeri"));
    std::string json = ",\"metodo\":{\"method\":" + JsonString(Shown<QComboBox>(*window, "Metodo")) +
                       ",\"wheel\":" + JsonString(Shown<QComboBox>(*window, "Ruota")) + ",\"numbers\":" +
                       JsonString(numbers != nullptr && numbers->isEnabled()
                                      ? numbers->text()
                                      : Shown<QLabel>(*window, "Numeri della giocata")) +
                       ",\"colpi\":" + JsonString(Shown<QLineEdit>(*window, "Colpi"));
    json += ",\"messages\":" + ShownMessages(*window);
    const QWidget* results = Named<QWidget>(*window, QStringLiteral("Risultati"));
    if (results == nullptr || results->isHidden()) return json + "}";

    json += ",\"title\":" + JsonString(Shown<QLabel>(*window, "Estrazioni"));
    json += ",\"record\":" + ShownFigures(*window, kRecordCaptions);
    json += ",\"per_colpo\":" + ShownCounts(window->PerColpoTable());
    json += ",\"chance\":" + ShownFigures(*window, kChanceCaptions);
    return json + "}";
}
