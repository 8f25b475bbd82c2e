/*
 * Opens the windows behind the main window's commands and checks their measurements against a
 * laptop screen. WindowSize opens one window per command and compares its first size with the
 * screen, whether it is a modal box or an ordinary window. WindowStates opens a window, notes its
 * size and the places of its fields, lets the row's drive function bring it to some state, waits
 * for its jobs, then measures again. Drive functions work mostly through the fixture's public
 * helpers, which settle the window after most steps. The main dialog must be started in SetUp
 * before a command can be dispatched.
 */
#include "main_window_fixture.h"
#include "row_name.h"
#include "shared_data.h"

#include "methods/method_table.h"
#include "ui/background_job.h"
#include "ui/message_label.h"
#include "ui/my_bets_window.h"
#include "ui/systems_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <map>
#include <string>

// Every window the program adds opens whole on a 1366x768 laptop screen, the commonest, above its
// taskbar: 1366x728 for the window with its frame and title bar.
namespace {

constexpr QSize kUsableScreen(1366, 728);
// What Windows adds around a window's inside at 100 %: a thin border on each side and the title bar.
constexpr QSize kFrame(16, 39);

// A window is checked for its opening size only if its command has a row in the list below.
struct WindowRow {
    std::string name;
    int command;  // the window-menu command that opens it
};

using row_name::PrintTo;

// Each row gets a fixture object of its own. OpenedSize takes any visible top-level window besides
// the dialog, so it relies on no other window being open when it starts.
class WindowSize : public MainWindowTest, public testing::WithParamInterface<WindowRow> {
protected:
    // Forty draws, the twentieth shown, so that the windows that play the draws after it open with
    // all their figures.
    void SetUp() override {
        StartWithYears({{2020, 40}});
        // Twenty steps back from draw 40 leave draw 20 shown, with twenty later draws to play.
        for (int step = 0; step < 20; ++step) Click(ids::kPrevDraw);
    }

    // The size at which the command's window first shows. A modal box is measured while it is open,
    // then closed with its OK.
    QSize OpenedSize(int command) {
        // A default QSize is invalid, -1 by -1, and stays so when nothing opens. The test relies
        // on that to tell a missing window from a small one.
        QSize size;
        QTimer poll;
        constexpr int kPollMs = 20;
        poll.setInterval(kPollMs);
        // A modal box that runs its own event loop keeps DispatchSysCommand from returning, so it
        // can only be measured from inside that loop, where this timer still fires. The timer is
        // local: it is destroyed on return, and no tick can touch the captured variables
        // afterwards.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks that come before a box is up, or that find only the main dialog, leave the
            // size alone.
            if (modal == nullptr || modal == dialog.get()) return;
            size = modal->size();
            // The size is read first, then the box is closed. Left open, it would hold up the
            // dispatch below and the test would hang.
            modal->close();
        });
        // The timer must run before the dispatch, as a blocking box gives no chance to start it
        // later.
        poll.start();
        dialog->DispatchSysCommand(command);
        Settle();
        // This finds windows that are not modal and stay open after the dispatch. A modal box has
        // been closed by now, so the size the timer took is kept. If several windows are visible,
        // the last one in the list counts.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != dialog.get() && window->isVisible()) size = window->size();
        }
        return size;
    }
};

TEST_P(WindowSize, FitsALaptopScreenWithItsFrame) {
    const QSize opened = OpenedSize(GetParam().command);
    // This must stop the test: an invalid size would pass both checks below, since -1 + 16 = 15 is
    // well under 1366.
    ASSERT_TRUE(opened.isValid()) << "no window opened";
    // With the frame taken off, the inside of a window may be at most 1366 - 16 = 1350 wide and
    // 728 - 39 = 689 high.
    EXPECT_LE(opened.width() + kFrame.width(), kUsableScreen.width()) << opened.width();
    EXPECT_LE(opened.height() + kFrame.height(), kUsableScreen.height()) << opened.height();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowSize,
                         testing::Values(WindowRow{"Statistiche", ids::kStatisticsCommand},
                                         WindowRow{"GiocataInEuro", ids::kEuroPlayCommand},
                                         WindowRow{"Metodi", ids::kMethodsCommand},
                                         WindowRow{"LeMieGiocate", ids::kMyBetsCommand},
                                         WindowRow{"Sistemi", ids::kSystemsCommand},
                                         WindowRow{"Progressioni", ids::kProgressionsCommand},
                                         WindowRow{"GraficoDelSaldo", ids::kBalanceChartCommand},
                                         WindowRow{"Informazioni", ids::kAboutCommand}),
                         RowName());

}  // namespace

// Every state a player can bring an added window to (as it opens, after each button, on each page,
// with its messages) on the real archive as the updater writes it: it fits the screen with its
// frame, keeps the width it opened with, keeps every field at least as tall as it asks, leaves the
// fields where they were, and every message fits the lines held for it.
namespace {

// Declared ahead because StateRow's function pointer names the fixture, while the fixture takes
// StateRow as its parameter.
class WindowStates;

struct StateRow {
    std::string name;
    int command;
    // Null measures the window as it opened. Being a plain function pointer, it accepts only
    // lambdas that capture nothing, so a drive does its work through its two arguments.
    void (*drive)(WindowStates& test, QWidget& window);
    bool fieldsStay = true;  // false where the state shows or hides a field of its own
};

class WindowStates : public MainWindowTest, public testing::WithParamInterface<StateRow> {
protected:
    // 5, 65 and 86 on Bari and Napoli from the draw of 18/04/2019; a journal of two bets and a line
    // that reads as none.
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        // Tabs separate the draw, the numbers and the wheels; the third line has no tab. The
        // temporary stream closes at the end of this statement, so the whole journal is on disk
        // before the dialog starts. Binary mode keeps each line end a single byte on Windows too.
        std::ofstream(cwd.path() / "giocateLotto.txt", std::ios::binary)
            << "40\t5.65.86.\tBA.NA.\t\n100\t1.2.3.4.5.6.7.8.9.10.\tTT.\t\nuna riga a mano\n";
        StartOnTheEighteenthOfApril2019();
        // A fatal failure inside the start helper returns from that helper only. Without this
        // check the clicks below would go to a dialog that may not exist.
        if (HasFatalFailure()) return;
        for (const int id :
             {NumberToggle(5), NumberToggle(65), NumberToggle(86), WheelToggle(0), WheelToggle(1)})
            Click(id);
    }

    // Returns the first visible top-level window that is not the main dialog, or null. No timer
    // closes modal boxes here, so a row must name a command whose window does not block the
    // dispatch.
    QWidget* OpenShown(int command) {
        dialog->DispatchSysCommand(command);
        Settle();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != dialog.get() && window->isVisible()) {
                // The caller records the size and the field places at once, so events still
                // pending from the first showing are handled before the window is handed over.
                Settle();
                return window;
            }
        }
        return nullptr;
    }

public:
    // This and the helpers after it are public because the drive functions are not members of the
    // fixture. Typing does not wait for background work; the test body does that once the drive is
    // over.
    void TypeIn(QWidget& window, const QString& name, const QString& text) {
        TypeInto(Named<QLineEdit>(window, name), text);
    }
    void Press(QWidget& window, const QString& name) {
        QTest::mouseClick(Named<QAbstractButton>(window, name), Qt::LeftButton);
        // The jobs the click started must end before the last settling, so that the window is laid
        // out with their results when the next step begins.
        Finish(window);
        Settle();
    }
    // Lets what the window started end: a repricing that waits for typing to pause, and its jobs.
    static void Finish(QWidget& window) {
        // The systems window is waited for first: a repricing still held back could start a job
        // that the loop below would otherwise miss. For other windows the cast gives null and only
        // the loop runs. The results of the waits are not checked here.
        if (auto* systems = qobject_cast<SystemsWindow*>(&window)) systems->WaitUntilIdle();
        for (BackgroundJob* job : window.findChildren<BackgroundJob*>()) job->WaitUntilIdle();
    }
    void Choose(QWidget& window, const QString& name, int index) {
        // The index counts from 0. Qt signals a change only when the index differs from the
        // current one, so choosing the entry already shown sets nothing in motion.
        Named<QComboBox>(window, name)->setCurrentIndex(index);
        Settle();
    }
    void Count(QWidget& window, const QString& name, int value) {
        // QSpinBox pulls a value outside its range to the nearest limit, so too large a value does
        // not fail here.
        Named<QSpinBox>(window, name)->setValue(value);
        Settle();
    }
    // The page of that caption, whichever of the window's tab widgets has it.
    void Page(QWidget& window, const QString& caption) {
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                // Captions are compared without the mnemonic sign, so "&Grafico" matches
                // "Grafico". tabText returns a copy, and the tab itself keeps its letter. The
                // first match wins.
                if (tabs->tabText(page).remove(QLatin1Char('&')) != caption) continue;
                tabs->setCurrentIndex(page);
                Settle();
                return;
            }
        }
        // This marks the test as failed but does not stop it; the drive goes on with the page that
        // was in front.
        ADD_FAILURE() << "no page " << caption.toStdString();
    }
    // Twelve numbers in cinquine, ambo if three of them come out, developed.
    void DevelopASystem(QWidget& window) {
        TypeIn(window, QStringLiteral("Massa"), QStringLiteral("3.8.17.21.29.33.42.50.61.67.75.88."));
        Count(window, QStringLiteral("Colonne di"), 5);
        Choose(window, QStringLiteral("Tipo"), 1);
        Count(window, QStringLiteral("Se escono"), 3);
        // Pressed last, when all four settings are in. Press returns after the window's jobs have
        // ended, so callers can go straight on to improve the system or check its history.
        Press(window, QStringLiteral("Sviluppa"));
    }
};

// A field: what a player types into, chooses or presses (the edit inside a spin box or a chooser is
// the spin box's or the chooser's).
bool IsField(const QWidget* widget) {
    // Only the direct parent is looked at, which is where Qt puts the edit of a spin box or an
    // editable chooser.
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
        qobject_cast<const QComboBox*>(parent) != nullptr)
        return false;
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// Places are relative to the window, so moving it on the screen changes nothing. Hidden fields,
// such as those on a page not in front, get no entry and are not compared later.
std::map<const QWidget*, QRect> FieldPlaces(const QWidget& window) {
    std::map<const QWidget*, QRect> places;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (IsField(widget) && widget->isVisible())
            places[widget] = QRect(widget->mapTo(&window, QPoint()), widget->size());
    }
    return places;
}

// Whether the message's text fits the lines the label holds for it at the width it has.
bool TextFits(const QLabel& message) {
    const QRect inside = message.contentsRect();
    // The rectangle's width makes the text wrap, while its height of 0 does not limit the result,
    // which grows with the lines. A text that wraps to three lines of 16 pixels needs 48, and fits
    // only if the label's inside is at least 48 high.
    const QRect needed = message.fontMetrics().boundingRect(QRect(0, 0, inside.width(), 0),
                                                            Qt::AlignLeft | Qt::TextWordWrap, message.text());
    return needed.height() <= inside.height();
}

// A field at x 12, y 40, 200 wide and 24 high reads "12,40 200x24" in a failure message.
std::string Place(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

// Falls back to the class name, so that a failure on an unnamed widget still says what it was.
QString NameOf(const QWidget* widget) {
    return widget->accessibleName().isEmpty() ? QString::fromUtf8(widget->metaObject()->className())
                                              : widget->accessibleName();
}

TEST_P(WindowStates, FitsTheScreenAndKeepsItsFieldsWhole) {
    const StateRow& row = GetParam();
    QWidget* window = OpenShown(row.command);
    ASSERT_NE(window, nullptr) << "no window opened";
    const QSize opened = window->size();
    // Taken before the drive runs, as these places are what the final state is compared with.
    const std::map<const QWidget*, QRect> openedPlaces = FieldPlaces(*window);
    if (row.drive != nullptr) row.drive(*this, *window);
    // A drive may end with typing, which waits for nothing, so the work it started is waited for
    // here before anything is measured.
    Finish(*window);
    Settle();

    const QSize size = window->size();
    EXPECT_LE(size.width() + kFrame.width(), kUsableScreen.width()) << size.width();
    EXPECT_LE(size.height() + kFrame.height(), kUsableScreen.height()) << size.height();
    // Only the width is held fixed. The height may change with the state, as long as it stays
    // within the screen.
    EXPECT_EQ(size.width(), opened.width()) << "the window changed its width";
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden widgets may never have been laid out. A page is therefore measured only in a row
        // that leaves it in front.
        if (!widget->isVisible()) continue;
        if (IsField(widget)) {
            EXPECT_GE(widget->height(), widget->sizeHint().height())
                << NameOf(widget).toStdString() << " squeezed";
            // A field that appeared after opening has no earlier place and is checked for height
            // alone.
            const auto before = openedPlaces.find(widget);
            if (row.fieldsStay && before != openedPlaces.end()) {
                const QRect now(widget->mapTo(window, QPoint()), widget->size());
                // Both position and size must match exactly; a shift of one pixel fails.
                EXPECT_TRUE(now == before->second) << NameOf(widget).toStdString() << " moved from "
                                                   << Place(before->second) << " to " << Place(now);
            }
        }
        // A group of fields given less height than its layout needs squeezes the rows together.
        if (widget->layout() != nullptr &&
            qobject_cast<const QAbstractScrollArea*>(widget->parentWidget()) == nullptr) {
            // Where labels wrap, the height needed depends on the width: the narrower the widget,
            // the more lines. The layout is then asked at the present width, margins included;
            // otherwise the minimum size hint is enough.
            const int needed = widget->layout()->hasHeightForWidth()
                                   ? widget->layout()->totalHeightForWidth(widget->width())
                                   : widget->minimumSizeHint().height();
            EXPECT_GE(widget->height(), needed) << NameOf(widget).toStdString() << " squeezed";
        }
        if (const auto* message = qobject_cast<const MessageLabel*>(widget)) {
            EXPECT_TRUE(TextFits(*message))
                << NameOf(widget).toStdString() << " does not fit its lines at " << message->width()
                << " pixels: " << message->text().toStdString();
        }
    }
}

// Puts a word, an amount in cents and a negative amount into five stake fields, so it suits any
// window that has fields of these names. Nothing here checks the answers; the test measures the
// window that results.
void BadStakes(WindowStates& test, QWidget& window) {
    test.TypeIn(window, QStringLiteral("Estratto"), QStringLiteral("un euro"));
    test.TypeIn(window, QStringLiteral("Estratto determinato 2\u00b0"), QStringLiteral("0,33"));
    test.TypeIn(window, QStringLiteral("Estratto determinato 4\u00b0"), QStringLiteral("-1"));
    test.TypeIn(window, QStringLiteral("Ambo"), QStringLiteral("0,33"));
    test.TypeIn(window, QStringLiteral("Terno"), QStringLiteral("-1"));
}

// The plan and its replay run in the background: a state is the one they leave.
void WaitForTheProgression(QWidget& window) {
    // A wait that fails is reported, unlike in Finish. The assertion leaves only this function, so
    // the drive that called it carries on.
    for (BackgroundJob* job : window.findChildren<BackgroundJob*>()) ASSERT_TRUE(job->WaitUntilIdle());
}

void CostAboveTheCap(WindowStates& test, QWidget& window) {
    test.TypeIn(window, QStringLiteral("Terno"), QStringLiteral("500"));
}

void BadColpi(WindowStates& test, QWidget& window) {
    // Twenty nines are more than an unsigned 64-bit integer can hold, whose largest value is
    // 18446744073709551615.
    test.TypeIn(window, QStringLiteral("Colpi"), QStringLiteral("99999999999999999999"));
}

// Each row runs as a test of its own on a newly opened window, so no state passes from one row to
// the next. A row without a last value keeps fieldsStay true.
const StateRow kStateRows[] = {
    {"GiocataInEuroAsItOpens", ids::kEuroPlayCommand, nullptr},
    {"GiocataInEuroEveryColpo", ids::kEuroPlayCommand,
     [](WindowStates& test, QWidget& window) {
         test.TypeIn(window, QStringLiteral("Colpi"), QStringLiteral("tutti"));
     }},
    {"GiocataInEuroGrafico", ids::kEuroPlayCommand,
     [](WindowStates& test, QWidget& window) { test.Page(window, QStringLiteral("Grafico")); }},
    {"GiocataInEuroBadStakes", ids::kEuroPlayCommand, BadStakes},
    {"GiocataInEuroCostAboveTheCap", ids::kEuroPlayCommand, CostAboveTheCap},
    {"GiocataInEuroBadColpi", ids::kEuroPlayCommand, BadColpi},
    {"GraficoDelSaldo", ids::kBalanceChartCommand, nullptr},
    {"MetodiAsItOpens", ids::kMethodsCommand, nullptr},
    {"MetodiGrafico", ids::kMethodsCommand,
     [](WindowStates& test, QWidget& window) { test.Page(window, QStringLiteral("Grafico del saldo")); }},
    {"MetodiEveryMethod", ids::kMethodsCommand,
     [](WindowStates& test, QWidget& window) {
         // The cast to int lets the counter reach -1 and end the loop; an unsigned one would wrap
         // round. Going down ends on method 0, and only that final state is measured, after the
         // window has been through all the others.
         for (int method = static_cast<int>(kMethods.size()) - 1; method >= 0; --method)
             test.Choose(window, QStringLiteral("Metodo"), method);
     }},
    {"MetodiBadStakes", ids::kMethodsCommand, BadStakes},
    {"MetodiCostAboveTheCap", ids::kMethodsCommand, CostAboveTheCap},
    {"MetodiBadSeedAndLastDraw", ids::kMethodsCommand,
     [](WindowStates& test, QWidget& window) {
         // The method is chosen before its fields are typed into. This choice changes which fields
         // are shown, hence the false at the end of the row.
         test.Choose(window, QStringLiteral("Metodo"), static_cast<int>(kMethods.size()) - 1);
         // Eleven nines are beyond 32 bits, whose unsigned limit is 4294967295.
         test.TypeIn(window, QStringLiteral("Seme"), QStringLiteral("99999999999"));
         test.TypeIn(window, QStringLiteral("Fino al concorso"), QStringLiteral("12"));
         test.TypeIn(window, QStringLiteral("Fino al concorso: anno"), QStringLiteral("1900"));
     },
     false},
    {"MetodiBadCounts", ids::kMethodsCommand,
     [](WindowStates& test, QWidget& window) {
         test.TypeIn(window, QStringLiteral("Numeri"), QStringLiteral("abc"));
         test.TypeIn(window, QStringLiteral("Colpi"), QStringLiteral("99999999999"));
     }},
    {"SistemiAsItOpens", ids::kSystemsCommand, nullptr},
    {"SistemiSviluppa", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) { test.DevelopASystem(window); }},
    {"SistemiMigliora", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         // There must be a system before it can be improved, so the development comes first and
         // has ended when the next button is pressed.
         test.DevelopASystem(window);
         test.Press(window, QStringLiteral("Migliora"));
     }},
    {"SistemiVerificaStorica", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.DevelopASystem(window);
         test.Press(window, QStringLiteral("Verifica storica"));
     }},
    {"SistemiGrafico", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.DevelopASystem(window);
         test.Press(window, QStringLiteral("Verifica storica"));
         test.Page(window, QStringLiteral("Grafico"));
     }},
    {"SistemiRefused", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         // Good numbers are mixed with a word and with 91, one above the lotto's highest number,
         // 90.
         test.TypeIn(window, QStringLiteral("Massa"), QStringLiteral("1.2.3.abc.91.5."));
         test.Count(window, QStringLiteral("Colonne di"), 9);
         test.TypeIn(window, QStringLiteral("Ruote"), QStringLiteral("XX."));
         test.Press(window, QStringLiteral("Sviluppa"));
     }},
    {"SistemiBadStakesAndColpi", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.DevelopASystem(window);
         // No button follows these entries, so the repricing they cause is waited for by the test
         // body.
         BadStakes(test, window);
         BadColpi(test, window);
     }},
    // An edit that leaves no guarantee, a column refused in long words, then the history of what is left.
    {"SistemiModificato", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.DevelopASystem(window);
         test.Count(window, QStringLiteral("Colonna da togliere"), 1);
         test.Press(window, QStringLiteral("Togli colonna"));
         test.TypeIn(window, QStringLiteral("Colonna da aggiungere"),
                     QStringLiteral("1.2.abc.91.3.99.colonna.lunga.da.non.leggere.5."));
         test.Press(window, QStringLiteral("Aggiungi colonna"));
         // Unlike the entry before it, this one has five numbers between 1 and 90, the column
         // length set by DevelopASystem.
         test.TypeIn(window, QStringLiteral("Colonna da aggiungere"), QStringLiteral("1.2.3.4.90."));
         test.Press(window, QStringLiteral("Aggiungi colonna"));
         test.Press(window, QStringLiteral("Verifica storica"));
     }},
    {"SistemiCostAboveTheCap", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.DevelopASystem(window);
         CostAboveTheCap(test, window);
     }},
    {"SistemiCondizioniFiltro", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         // Conditions go in before the development, which is what puts them to use; typed
         // afterwards they would leave the finished system as it was built.
         test.TypeIn(window, QStringLiteral("Condizioni"), QStringLiteral("pari:2-3,somma:100-250,decina:2"));
         test.DevelopASystem(window);
         test.Page(window, QStringLiteral("Mancate"));
     }},
    {"SistemiCondizioniGaranziaStorico", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.TypeIn(window, QStringLiteral("Condizioni"), QStringLiteral("pari:1-3,consecutivi:1"));
         // The way the conditions are used is also set before the development, for the same
         // reason.
         test.Choose(window, QStringLiteral("Uso"), 1);
         test.DevelopASystem(window);
         test.Press(window, QStringLiteral("Verifica storica"));
     }},
    {"SistemiCondizioniErrate", ids::kSystemsCommand,
     [](WindowStates& test, QWidget& window) {
         test.TypeIn(
             window, QStringLiteral("Condizioni"),
             QStringLiteral("pari:1-3,somma:100-250,decina:2,cadenza:2,figura:2,distanza:2,colore:9"));
         test.Press(window, QStringLiteral("Sviluppa"));
     }},
    {"ProgressioniAsItOpens", ids::kProgressionsCommand,
     [](WindowStates&, QWidget& window) { WaitForTheProgression(window); }},
    {"ProgressioniStorico", ids::kProgressionsCommand,
     [](WindowStates& test, QWidget& window) {
         // The page is turned only once the opening calculation has ended, so that it is measured
         // with its results.
         WaitForTheProgression(window);
         test.Page(window, QStringLiteral("Storico"));
     }},
    {"ProgressioniGrafico", ids::kProgressionsCommand,
     [](WindowStates& test, QWidget& window) {
         WaitForTheProgression(window);
         test.Page(window, QStringLiteral("Grafico"));
     }},
    {"ProgressioniCutByTheCapital", ids::kProgressionsCommand,
     [](WindowStates& test, QWidget& window) {
         test.TypeIn(window, QStringLiteral("Capitale"), QStringLiteral("20"));
         test.Press(window, QStringLiteral("Calcola"));
         // Press has already waited, but without checking the outcome; here a job that did not end
         // fails the test.
         WaitForTheProgression(window);
     }},
    {"ProgressioniBadFields", ids::kProgressionsCommand,
     [](WindowStates& test, QWidget& window) {
         // The calculation begun on opening ends first, so that it does not run on while its
         // fields are being overwritten.
         WaitForTheProgression(window);
         BadStakes(test, window);
         test.TypeIn(window, QStringLiteral("Colpi"), QStringLiteral("99999999999999999999"));
         test.TypeIn(window, QStringLiteral("Guadagno"), QStringLiteral("dieci euro e mezzo"));
         test.TypeIn(window, QStringLiteral("Capitale"), QStringLiteral("-5"));
         test.TypeIn(window, QStringLiteral("Primo colpo"), QStringLiteral("500"));
         test.Press(window, QStringLiteral("Calcola"));
     }},
    {"LeMieGiocateAsItOpens", ids::kMyBetsCommand, nullptr},
    {"LeMieGiocateBadStakesAndColpi", ids::kMyBetsCommand,
     [](WindowStates& test, QWidget& window) {
         BadStakes(test, window);
         BadColpi(test, window);
     }},
    {"LeMieGiocateOnlyWinning", ids::kMyBetsCommand,
     [](WindowStates& test, QWidget& window) {
         test.Press(window, QStringLiteral("Solo vincenti sull'ultima estrazione"));
     }},
    {"LeMieGiocateMarkedAndHidden", ids::kMyBetsCommand,
     [](WindowStates& test, QWidget& window) {
         // A line is selected before the buttons that mark and hide it. If the selection fails,
         // the assertion leaves this lambda and the buttons are not pressed.
         ASSERT_TRUE(qobject_cast<MyBetsWindow*>(&window)->SelectLine(1));
         test.Press(window, QStringLiteral("Giocata davvero"));
         test.Press(window, QStringLiteral("Nascondi"));
         test.Press(window, QStringLiteral("Mostra nascoste"));
     }},
    {"StatisticheAmbi", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) { test.Page(window, QStringLiteral("Ambi")); }},
    {"StatistichePosizioni", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) { test.Page(window, QStringLiteral("Posizioni")); }},
    {"StatisticheGruppo", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) {
         test.Page(window, QStringLiteral("Gruppo"));
         test.TypeIn(window, QStringLiteral("Numeri del gruppo"),
                     QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
     }},
    {"StatisticheSpiaDiUnAmboSuTutte", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) {
         test.Page(window, QStringLiteral("Spia"));
         test.TypeIn(window, QStringLiteral("Spia"), QStringLiteral("27 45"));
     }},
    {"StatisticheSpiaTroppiNumeri", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) {
         test.Page(window, QStringLiteral("Spia"));
         test.TypeIn(window, QStringLiteral("Spia"), QStringLiteral("1 2 3 x"));
     }},
    {"StatisticheCategorieDalConcorso", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) {
         // These fields are filled before the page is turned, and the window is measured with the
         // page "Categorie" in front.
         test.TypeIn(window, QStringLiteral("Dal concorso"), QStringLiteral("999"));
         test.TypeIn(window, QStringLiteral("Dal anno"), QStringLiteral("1871"));
         test.Page(window, QStringLiteral("Categorie"));
     }},
    {"StatisticheRitardi", ids::kStatisticsCommand,
     [](WindowStates& test, QWidget& window) {
         test.Page(window, QStringLiteral("Ritardi"));
         test.TypeIn(window, QStringLiteral("Numeri dei ritardi"), QStringLiteral("90"));
     }},
};
// GoogleTest needs a different name for each row of a suite, so a new state must not reuse one
// from the table.
INSTANTIATE_TEST_SUITE_P(State, WindowStates, testing::ValuesIn(kStateRows), RowName());

}  // namespace
