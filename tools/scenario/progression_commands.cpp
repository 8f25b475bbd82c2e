/*
 * Fills in the window "Progressioni" from one scenario line, has it calculate, and turns what it
 * shows into JSON. RunProgression sorts the KEY=VALUE words into settings, stakes and a page,
 * types them, clicks "Calcola" and returns only once the window is idle, so that ProgressionDump
 * finds a finished result. The dump reads displayed text and strips units and separators from it,
 * which makes whole cents and parts per million without floating point. It has one other form, a
 * single error message, for a window without a result.
 */
#include "progression_commands.h"

#include "json_text.h"
#include "stake_arguments.h"
#include "typing.h"

#include "dialogkit/named_control.h"
#include "play/payout.h"
#include "ui/progression_window.h"
#include "ui/quorvela_dlg.h"
#include "ui/resources/control_ids.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMap>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <optional>

namespace {

// The settings' keys and the fields they type into.
constexpr std::array<std::pair<const char*, const char*>, 4> kSettingFields = {
    {{"colpi", "Colpi"}, {"guadagno", "Guadagno"}, {"capitale", "Capitale"}, {"prima", "Primo colpo"}}};
// The position here is the index of the tab, so "storico" opens tab 1; the order must follow the
// window's tabs.
constexpr std::array<const char*, 3> kPages = {"piano", "storico", "grafico"};

// What comes before the first " %" or " €" of a shown figure, as the figure alone.
QString FigureOf(const QString& shown, const QString& unit) {
    // A text without the unit is kept whole, so a blank still becomes 0 and words become a JSON
    // string in JsonCents.
    const qsizetype end = shown.indexOf(unit);
    return end < 0 ? shown : shown.left(end);
}

// "0,2497 %" in parts per million: four decimals of a percent are millionths.
std::string JsonPpm(const QString& shown) { return JsonCents(FigureOf(shown, QStringLiteral(" %"))); }

// "1.234,56 €" loses its unit, then its dot and comma, and comes out as 123456.
std::string JsonEuro(const QString& shown) { return JsonCents(FigureOf(shown, QStringLiteral(" \u20ac"))); }

// "1,00 ambo + 0,50 terno" as {"ambo":100,"terno":50}, keyed as kStakeSorts.
std::string StakesJson(const QString& shown) {
    std::string json = "{";
    for (const QString& stake : shown.split(QStringLiteral(" + "), Qt::SkipEmptyParts)) {
        // The first blank parts the amount from the name: in "1,00 ambo" it is at 4, which leaves
        // "1,00", 100 cents, and "ambo".
        const qsizetype space = stake.indexOf(QLatin1Char(' '));
        const std::string name = stake.mid(space + 1).toStdString();
        std::string key = name;
        // The window shows a sort's name while the dump uses its key. A name that matches no sort
        // is kept as the key, so the stake still appears in the dump.
        for (const StakeSort& sort : kStakeSorts) {
            if (sort.name == name) key = sort.key;
        }
        json += (json.size() > 1 ? ",\"" : "\"") + key + "\":" + JsonCents(stake.left(space));
    }
    return json + '}';
}

}  // namespace

bool RunProgression(CQuorvelaDlg& dialog, const QString& arguments, QString& error) {
    QMap<QString, QString> stakes;
    QMap<QString, QString> settings;
    std::optional<int> page;
    for (const QString& argument : arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString key = argument.left(equals).toLower();
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        // Refuses both a bare word and one that starts with "=". The command has no flags, so each
        // word needs a key.
        if (equals <= 0) {
            error = QStringLiteral("not a setting or a stake: \"") + argument + QLatin1Char('"');
            return false;
        }
        const auto pageAt = std::find(kPages.begin(), kPages.end(), value.toStdString());
        // "scheda" with a value that is not in kPages does not match here and ends up among the
        // stakes, which go to TypeStakes.
        if (key == QLatin1String("scheda") && pageAt != kPages.end()) {
            page = static_cast<int>(pageAt - kPages.begin());
        } else if (std::any_of(kSettingFields.begin(), kSettingFields.end(),
                               [&](const auto& field) { return key == QLatin1String(field.first); })) {
            settings[key] = value;
        } else {
            stakes[key] = value;
        }
    }
    dialog.DispatchSysCommand(ids::kProgressionsCommand);
    ProgressionWindow* window = dialog.Progressions();
    if (window == nullptr) {
        error = QStringLiteral("the window \"Progressioni\" did not open");
        return false;
    }
    // A window left open by an earlier command may still be calculating, so this waits before
    // typing. Only the wait after "Calcola" decides whether the command fails.
    window->WaitUntilIdle();
    if (!TypeStakes(window->Stakes(), stakes, error)) return false;
    // All four fields are typed, a setting not given as an empty text, so that nothing from an
    // earlier command stays in the form.
    for (const auto& [key, name] : kSettingFields)
        TypeInto(dk::Named<QLineEdit>(*window, QString::fromUtf8(name)),
                 settings.value(QString::fromUtf8(key)));
    QTest::mouseClick(dk::Named<QAbstractButton>(*window, QStringLiteral("Calcola")), Qt::LeftButton);
    // The calculation goes on after the click returns; without this wait a dump could read the
    // window before its result is there.
    if (!window->WaitUntilIdle()) {
        error = QStringLiteral("the progression did not end");
        return false;
    }
    // Without "scheda" the window stays on the page it was showing.
    if (page) window->findChild<QTabWidget*>()->setCurrentIndex(*page);
    QCoreApplication::processEvents();
    return true;
}

std::string ProgressionDump(const CQuorvelaDlg& dialog) {
    const ProgressionWindow* window = dialog.Progressions();
    if (window == nullptr) return {};
    std::string json = ",\"progressione\":{";
    // Without a result there are no rows or figures to read, so the object holds only the form's
    // first message.
    if (!window->HasResult())
        return json + "\"error\":" + JsonString(QString::fromStdString(window->Shown().form.FirstMessage())) +
               '}';

    const QAbstractTableModel& plan = window->PlanModel();
    const auto cell = [&plan](int row, int column) { return plan.index(row, column).data().toString(); };
    json += "\"rows\":[";
    for (int row = 0; row < plan.rowCount(); ++row) {
        // The colpo is written without quotes and must show plain digits; the amounts go through
        // JsonCents, where a blank is 0.
        json += (row > 0 ? ",{\"colpo\":" : "{\"colpo\":") + cell(row, kPlanColpoColumn).toStdString() +
                ",\"stakes\":" + StakesJson(cell(row, kPlanStakesColumn)) +
                ",\"cost\":" + JsonCents(cell(row, kPlanCostColumn)) +
                ",\"spent\":" + JsonCents(cell(row, kPlanSpentColumn)) +
                ",\"net_if_win\":" + JsonCents(cell(row, kPlanNetColumn)) +
                ",\"gain\":" + JsonCents(cell(row, kPlanGainColumn)) + '}';
    }
    const ProgressionPlan& shown = window->Shown().plan;
    // ends_at is taken from the plan itself, the other figures from displayed text. The counts,
    // such as cycles, use JsonCents only to drop the thousands dot: "1.234" becomes 1234 and is no
    // amount. The chances are in parts per million, and the two expected nets and "deepest" in
    // cents.
    json += "],\"ends_at\":" + std::to_string(shown.endsAt) + ",\"why\":" + JsonString(window->EndText()) +
            ",\"p_win\":" + JsonPpm(window->RiskValue(kRiskDrawWins)) +
            ",\"p_reach\":" + JsonPpm(window->RiskValue(kRiskReaches)) +
            ",\"p_lose_all\":" + JsonPpm(window->RiskValue(kRiskLosesAll)) +
            ",\"expected_net\":" + JsonEuro(window->RiskValue(kRiskExpected)) +
            ",\"flat_expected_net\":" + JsonEuro(window->RiskValue(kRiskFlat)) +
            ",\"cycles\":" + JsonCents(window->ReplayValue(kReplayCycles)) +
            ",\"reached\":" + JsonCents(window->ReplayValue(kReplayReached)) +
            ",\"lost\":" + JsonCents(window->ReplayValue(kReplayLost)) +
            ",\"longest_lost_run\":" + JsonCents(window->ReplayValue(kReplayLongestLostRun)) +
            ",\"deepest\":" + JsonEuro(window->ReplayValue(kReplayDeepest));
    return json + '}';
}
