/*
 * Supplies the dialog that the dialogkit tests drive. A constant table describes the controls, a
 * template wraps the table, and TestDialog hands the template to dk::Dialog and maps its handlers
 * while it is constructed. Clicks, keys and menu choices then end as letter and id pairs in one
 * list, while the field values pass between the screen and a plain struct of members. The fixtures
 * call Start before they touch a control, and then compare the list, the members and the focus
 * with what they expect.
 */
#pragma once

#include "dialogkit/data_exchange.h"
#include "dialogkit/dialog.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A small window with every kind of control the dialog layer builds, and a dialog that exchanges
// its fields with members and records the commands it gets.
namespace test_dialog {

inline constexpr int kLabel = 90;
inline constexpr int kAmpersandLabel = 91;
inline constexpr int kDate = 100;
inline constexpr int kFirst = 101;  // integer
inline constexpr int kName = 103;
inline constexpr int kReport = 104;  // multi-line
inline constexpr int kSecond = 102;  // integer
inline constexpr int kThird = 105;   // integer
inline constexpr int kRangeFirst = 200;
inline constexpr int kRangeLast = 202;
inline constexpr int kUnmapped = 203;
inline constexpr int kSingle = 300;
inline constexpr int kDateLimit = 10;
// Windows uses the low four bits of a WM_SYSCOMMAND value for itself, so a menu id must be a
// multiple of 16 to survive their removal: 16 sent as 18 still comes back as 16.
inline constexpr int kMenuCommand = 16;

inline constexpr std::uint32_t kField = dk::kBorder | dk::kTabStop;

// The order of the entries matters to the tests. The help button is the first tab stop, and the
// date field is the next one, which takes the first focus when the help button stays hidden.
inline constexpr std::array kControls = {
    dk::ControlTemplate{kLabel, dk::ControlKind::Label, "&Data", 5, 5, 40, 10},
    dk::ControlTemplate{kAmpersandLabel, dk::ControlKind::Label, "Lotto && Co", 120, 5, 60, 10},
    dk::ControlTemplate{dk::kNoId, dk::ControlKind::GroupBox, "Campi", 2, 2, 196, 120},
    dk::ControlTemplate{dk::kHelpCommand, dk::ControlKind::PushButton, "&?", 150, 130, 40, 14,
                        dk::kTabStop | dk::kHidden, 0, "Guida"},
    dk::ControlTemplate{kDate, dk::ControlKind::Edit, {}, 50, 5, 60, 12, kField, 0, "Data"},
    dk::ControlTemplate{kFirst, dk::ControlKind::Edit, {}, 50, 20, 60, 12, kField, 0, "Primo"},
    dk::ControlTemplate{kName, dk::ControlKind::Edit, {}, 50, 35, 60, 12, kField, 0, "Nome"},
    dk::ControlTemplate{kReport,
                        dk::ControlKind::Edit,
                        {},
                        50,
                        50,
                        140,
                        40,
                        kField | dk::kMultiline | dk::kNoScrollBars,
                        0,
                        "Resoconto"},
    dk::ControlTemplate{
        kSecond, dk::ControlKind::Edit, {}, 50, 95, 60, 12, kField | dk::kDigitsOnly, 0, "Secondo"},
    dk::ControlTemplate{
        kThird, dk::ControlKind::Edit, {}, 120, 95, 60, 12, kField | dk::kCentered, 0, "Terzo"},
    dk::ControlTemplate{dk::IDOK, dk::ControlKind::PushButton, "Chiudi", 5, 130, 40, 14,
                        dk::kTabStop | dk::kDefaultButton},
    dk::ControlTemplate{dk::IDCANCEL, dk::ControlKind::PushButton, "Annulla", 50, 130, 40, 14, dk::kTabStop},
    dk::ControlTemplate{kSingle, dk::ControlKind::PushButton, "&Uno", 95, 130, 40, 14, dk::kTabStop},
    dk::ControlTemplate{kRangeFirst, dk::ControlKind::PushButton, "A", 5, 150, 20, 14, dk::kTabStop},
    dk::ControlTemplate{201, dk::ControlKind::PushButton, "B", 30, 150, 20, 14, dk::kTabStop},
    dk::ControlTemplate{kRangeLast, dk::ControlKind::PushButton, "C", 55, 150, 20, 14, dk::kTabStop},
    dk::ControlTemplate{kUnmapped, dk::ControlKind::PushButton, "D", 80, 150, 20, 14, dk::kTabStop},
};

// The template holds a span, not a copy, so the table it points to must live as long as the
// template; both are constants with static lifetime.
inline constexpr dk::DialogTemplate kTemplate{
    500, "Prova", 200, 170, "MS Sans Serif", 8, std::span<const dk::ControlTemplate>(kControls)};

// Members start at values no field shows, so a test sees which ones the exchange touched.
struct Members {
    QString date = QStringLiteral("old date");
    std::int32_t first = -111;
    QString name = QStringLiteral("old name");
    QString report = QStringLiteral("old report");
    std::int32_t second = -222;
    std::int32_t third = -333;
};

class TestDialog : public dk::Dialog {
public:
    // With mapHelp false the help button has no handler and stays hidden, which moves the first
    // focus to the date field.
    explicit TestDialog(bool mapHelp = true) : dk::Dialog(kTemplate) {
        MapCommand(kSingle, [this] { commands.emplace_back('S', kSingle); });
        MapCommandRange(kRangeFirst, kRangeLast, [this](int id) { commands.emplace_back('R', id); });
        if (mapHelp) MapCommand(dk::kHelpCommand, [this] { commands.emplace_back('H', dk::kHelpCommand); });
        MapEnterKey(kDate, [this] { commands.emplace_back('E', kDate); });
        AppendWindowMenuItem(kMenuCommand, QStringLiteral("&Informazioni..."));
    }

    using dk::Dialog::nativeEvent;  // so a test can hand it a message as the toolkit would

    Members m;
    std::vector<std::pair<char, int>> commands;  // 'S' single, 'R' range, 'H' help, 'C' OnCommand, 'M' menu,
                                                 // 'E' Enter in the date field
    std::set<int> redIds;                        // controls OnCtlColor paints red
    int colourQueries = 0;

protected:
    // One list serves both directions, to the screen and back. Its order decides what a failed
    // read leaves behind: fields above the bad one are copied, those below keep their values. The
    // length check follows its own Text call, so a date that is too long stops the copy before
    // kFirst.
    void DoDataExchange(dk::DataExchange& dx) override {
        dx.Text(kDate, m.date);
        dx.MaxChars(kDate, m.date, kDateLimit);
        dx.Text(kFirst, m.first);
        dx.Text(kName, m.name);
        dx.Text(kReport, m.report);
        dx.Text(kSecond, m.second);
        dx.Text(kThird, m.third);
    }
    // Reached by ids that have no mapped handler, such as kUnmapped.
    bool OnCommand(int id) override {
        commands.emplace_back('C', id);
        return true;
    }
    void OnSysCommand(int id) override { commands.emplace_back('M', id); }
    std::optional<QColor> OnCtlColor(QWidget* control) override {
        // Counted before the ids are compared, so a paint shows in the count even when redIds is
        // empty, as in the font test.
        ++colourQueries;
        for (const int id : redIds) {
            if (GetDlgItem(id) == control) return QColor(255, 0, 0);
        }
        return std::nullopt;
    }
};

}  // namespace test_dialog
