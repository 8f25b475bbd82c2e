#include "main_window_fixture.h"
#include "row_name.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>

// Every window the program adds opens whole on a 1366x768 laptop screen, the commonest, above its
// taskbar: 1366x728 for the window with its frame and title bar.
namespace {

constexpr QSize kUsableScreen(1366, 728);
// What Windows adds around a window's inside at 100 %: a thin border on each side and the title bar.
constexpr QSize kFrame(16, 39);

struct WindowRow {
    std::string name;
    int command;  // the window-menu command that opens it
};

using row_name::PrintTo;

class WindowSize : public MainWindowTest, public testing::WithParamInterface<WindowRow> {
protected:
    // Forty draws, the twentieth shown, so that the windows that play the draws after it open with
    // all their figures.
    void SetUp() override {
        StartWithYears({{2020, 40}});
        for (int step = 0; step < 20; ++step) Click(ids::kPrevDraw);
    }

    // The size at which the command's window first shows. A modal box is measured while it is open,
    // then closed with its OK.
    QSize OpenedSize(int command) {
        QSize size;
        QTimer poll;
        constexpr int kPollMs = 20;
        poll.setInterval(kPollMs);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == dialog.get()) return;
            size = modal->size();
            modal->close();
        });
        poll.start();
        dialog->DispatchSysCommand(command);
        Settle();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != dialog.get() && window->isVisible()) size = window->size();
        }
        return size;
    }
};

TEST_P(WindowSize, FitsALaptopScreenWithItsFrame) {
    const QSize opened = OpenedSize(GetParam().command);
    ASSERT_TRUE(opened.isValid()) << "no window opened";
    EXPECT_LE(opened.width() + kFrame.width(), kUsableScreen.width()) << opened.width();
    EXPECT_LE(opened.height() + kFrame.height(), kUsableScreen.height()) << opened.height();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSize,
                         testing::Values(WindowRow{"Statistiche", ids::kStatisticsCommand},
                                         WindowRow{"GiocataInEuro", ids::kEuroPlayCommand},
                                         WindowRow{"Metodi", ids::kMethodsCommand},
                                         WindowRow{"LeMieGiocate", ids::kMyBetsCommand},
                                         WindowRow{"Sistemi", ids::kSystemsCommand},
                                         WindowRow{"GraficoDelSaldo", ids::kBalanceChartCommand},
                                         WindowRow{"Informazioni", ids::kAboutCommand}),
                         RowName());

}  // namespace
