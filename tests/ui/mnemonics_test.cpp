#include "main_window_fixture.h"
#include "row_name.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTabWidget>

#include <map>
#include <string>

// Alt and a letter reaches one control of a window: the keys of its labels, buttons, groups and
// pages are all different, in the main window and in every window it opens.
namespace {

using row_name::PrintTo;

struct MnemonicRow {
    std::string name;
    int command;  // the window-menu command that opens it; 0 for the main window
};

// The captions of the window that give Alt a key, by that key. A label's key works only with its
// buddy.
std::multimap<QString, QString> CaptionsByKey(const QWidget& window) {
    std::multimap<QString, QString> captions;
    const auto add = [&captions](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) captions.emplace(key.toString(QKeySequence::PortableText), caption);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && label->buddy() != nullptr)
            add(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(group->title());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int page = 0; page < tabs->count(); ++page) add(tabs->tabText(page));
        }
    }
    return captions;
}

class Mnemonics : public MainWindowTest, public testing::WithParamInterface<MnemonicRow> {
protected:
    void SetUp() override { StartWithYears({{2020, 40}}); }

    QWidget* Window(int command) {
        if (command == 0) return dialog.get();
        dialog->DispatchSysCommand(command);
        Settle();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != dialog.get() && window->isVisible()) return window;
        }
        return nullptr;
    }
};

TEST_P(Mnemonics, EachKeyReachesOneControl) {
    const QWidget* window = Window(GetParam().command);
    ASSERT_NE(window, nullptr) << "no window opened";
    const std::multimap<QString, QString> captions = CaptionsByKey(*window);
    ASSERT_FALSE(captions.empty()) << "the window has no keys at all";
    for (auto key = captions.begin(); key != captions.end(); key = captions.upper_bound(key->first)) {
        const auto [first, last] = captions.equal_range(key->first);
        QStringList same;
        for (auto caption = first; caption != last; ++caption) same << caption->second;
        EXPECT_EQ(same.size(), 1) << key->first.toStdString() << " on "
                                  << same.join(QStringLiteral(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Mnemonics,
                         testing::Values(MnemonicRow{"Principale", 0},
                                         MnemonicRow{"Statistiche", ids::kStatisticsCommand},
                                         MnemonicRow{"GiocataInEuro", ids::kEuroPlayCommand},
                                         MnemonicRow{"Metodi", ids::kMethodsCommand},
                                         MnemonicRow{"LeMieGiocate", ids::kMyBetsCommand},
                                         MnemonicRow{"Sistemi", ids::kSystemsCommand},
                                         MnemonicRow{"Progressioni", ids::kProgressionsCommand}),
                         RowName());

}  // namespace
