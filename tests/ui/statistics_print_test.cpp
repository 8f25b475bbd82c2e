#include "main_window_fixture.h"

#include "ui/background_job.h"
#include "ui/spia_page.h"
#include "ui/statistics_window.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

// "Stampa..." and "Salva PDF..." of "Statistiche...": the page shown, read back from the PDF the
// window writes, against what the window displays.
namespace {

using ids::kStatisticsCommand;

// Blanks of any length as one space: the PDF's reader spaces the columns as they stand on the page,
// and a heading that wraps breaks its line where the page ends. It reads the narrow "1 - 2" as
// "1-2".
QString Spaced(const QString& text) {
    return text.simplified().replace(QStringLiteral(" - "), QStringLiteral("-"));
}

// The rows of a table as the PDF reads them, each its cells in a line.
QStringList RowTexts(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column)).toString();
        rows << Spaced(cells.join(QLatin1Char(' ')));
    }
    return rows;
}

QString HeaderText(const QAbstractItemModel& model) {
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    return Spaced(header.join(QLatin1Char(' ')));
}

class StatisticsPrint : public MainWindowTest {
protected:
    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        StartOnTheEighteenthOfApril2019();
        if (HasFatalFailure()) return;
        dialog->DispatchSysCommand(kStatisticsCommand);
        Settle();
        window = dialog->Statistics();
        ASSERT_NE(window, nullptr);
    }

    void ShowPage(const QString& caption) {
        auto* tabs = window->findChild<QTabWidget*>();
        for (int at = 0; at < tabs->count(); ++at)
            if (tabs->tabText(at) == caption) tabs->setCurrentIndex(at);
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()), caption);
        Counted();
    }

    void Counted() {
        Settle();
        ASSERT_TRUE(window->WaitUntilIdle());
        Settle();
    }

    // The PDF "Salva PDF..." writes of the page shown, as pdftotext reads it, its pages apart; empty
    // where pdftotext does not run.
    QStringList PrintedPages() {
        const QString path = ToQString(cwd.path() / "statistiche.pdf");
        // Painted on the window's job, the PDF is written as the job ends.
        EXPECT_TRUE(window->SavePagePdf(path));
        EXPECT_TRUE(window->Job().WaitUntilIdle());
        Settle();
        QFile pdf(path);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
#ifdef _WIN32
        return {};
#else
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(reader.waitForFinished(60'000)) << "pdftotext (poppler-utils) reads the PDF back";
        EXPECT_EQ(reader.exitCode(), 0);
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        return pages;
#endif
    }

    QString Title() const { return Named<QLabel>(*window, "Estrazione")->text(); }

    StatisticsWindow* window = nullptr;
};

#ifdef _WIN32
#define SKIP_WITHOUT_PDF_READER(pages) \
    if ((pages).isEmpty()) GTEST_SKIP() << "the PDF is read back by poppler's pdftotext, on the Linux side"
#else
#define SKIP_WITHOUT_PDF_READER(pages) ASSERT_FALSE((pages).isEmpty())
#endif

}  // namespace

// 4.005 ambi on Bari from the tenth draw of 2019: every row as the table shows it, in bands on
// numbered pages, each page opening with the table's header and closed by its footer.
TEST_F(StatisticsPrint, AmbiFromADrawOnPrintEveryRowUnderTheHeaderOnEveryPage) {
    TypeInto(Named<QLineEdit>(*window, "Dal concorso"), QStringLiteral("10"));
    TypeInto(Named<QLineEdit>(*window, "Dal anno"), QStringLiteral("2019"));
    ShowPage(QStringLiteral("Ambi"));
    ASSERT_TRUE(Title().contains(QStringLiteral("dal concorso 10 del 2019")));
    const QAbstractItemModel& ambi = *Named<QTableView>(*window, "Ambi")->model();
    ASSERT_EQ(ambi.rowCount(), 4005);

    const QStringList pages = PrintedPages();
    SKIP_WITHOUT_PDF_READER(pages);
    const QString first = Spaced(pages.front());
    EXPECT_TRUE(
        first.startsWith(QStringLiteral("Statistiche: Ambi Ruota: Bari Estrazioni: ") + Spaced(Title())))
        << first.left(300).toStdString();
    const auto count = pages.size();
    ASSERT_GE(count, 2);
    const QString header = HeaderText(ambi);
    for (qsizetype page = 0; page < count; ++page) {
        const QString text = Spaced(pages[page]);
        EXPECT_TRUE(page == 0 ? text.contains(header) : text.startsWith(header)) << "page " << page + 1;
        EXPECT_TRUE(
            text.endsWith(QStringLiteral("Pagina %1 di %2 \u00b7 Ambi, Bari").arg(page + 1).arg(count)))
            << text.right(80).toStdString();
    }
    const QString all = Spaced(pages.join(QLatin1Char(' ')));
    qsizetype missing = 0;
    for (const QString& row : RowTexts(ambi)) missing += all.contains(row) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    // Nothing cut short: the columns are as wide as their texts.
    EXPECT_FALSE(all.contains(QStringLiteral("\u2026")));
}

// The spia's page prints what it was asked (the spia, its position, the colpi), its summary and the
// line of what chance gives, then both its tables under their names.
TEST_F(StatisticsPrint, SpiaPrintsItsSettingsItsLinesAndBothTables) {
    ShowPage(QStringLiteral("Spia"));
    Named<QSpinBox>(*window, "Colpi")->setValue(9);
    TypeInto(Named<QLineEdit>(*window, "Spia"), QStringLiteral("27"));
    Counted();
    const QString chance = Named<QLabel>(*window, "Attesa della spia")->text();
    ASSERT_FALSE(chance.isEmpty());

    const QStringList pages = PrintedPages();
    SKIP_WITHOUT_PDF_READER(pages);
    const QString all = Spaced(pages.join(QLatin1Char(' ')));
    EXPECT_TRUE(
        all.startsWith(QStringLiteral("Statistiche: Spia Ruota: Bari Estrazioni: ") + Spaced(Title()) +
                       QStringLiteral(" Spia: 27 Posizione della spia: in qualsiasi posizione Colpi: 9 ") +
                       Spaced(window->Spia().Summary()) + QLatin1Char(' ') + Spaced(chance) +
                       QStringLiteral(" Numeri dopo la spia")))
        << all.left(600).toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Ambi dopo la spia")));
    for (const QAbstractItemModel* table : {static_cast<const QAbstractItemModel*>(&window->Spia().Numbers()),
                                            static_cast<const QAbstractItemModel*>(&window->Spia().Ambi())}) {
        ASSERT_GT(table->rowCount(), 0);
        qsizetype missing = 0;
        for (const QString& row : RowTexts(*table)) missing += all.contains(row) ? 0 : 1;
        EXPECT_EQ(missing, 0) << HeaderText(*table).toStdString();
    }
}

// Five numbers give "Gruppo" a figure of every sort on every wheel, 26 columns, more than a page
// holds across: the table goes in parts one under the other, each opening with the wheel, and the
// parts of a wheel's line read together are its row whole, no text cut short.
TEST_F(StatisticsPrint, TheWidestGroupPrintsInPartsThatEachNameTheirRows) {
    TypeInto(Named<QLineEdit>(*window, "Numeri del gruppo"), QStringLiteral("3 8 17 21 29"));
    ShowPage(QStringLiteral("Gruppo"));
    const QAbstractItemModel& group = *Named<QTableView>(*window, "Gruppo")->model();
    ASSERT_EQ(group.columnCount(), 26);
    ASSERT_EQ(group.rowCount(), 12);

    const QStringList pages = PrintedPages();
    SKIP_WITHOUT_PDF_READER(pages);
    const QString all = Spaced(pages.join(QLatin1Char(' ')));
    EXPECT_TRUE(all.contains(Spaced(Named<QLabel>(*window, "Gruppo studiato")->text())));
    EXPECT_TRUE(all.contains(Spaced(Named<QLabel>(*window, "Attesa")->text())));
    EXPECT_FALSE(all.contains(QStringLiteral("\u2026")));
    QStringList lines;
    for (const QString& page : pages)
        for (const QString& line : page.split(QLatin1Char('\n'))) lines << Spaced(line);
    for (int row = 0; row < group.rowCount(); ++row) {
        const QString name = group.data(group.index(row, 0)).toString() + QLatin1Char(' ');
        QStringList figures;
        for (int column = 1; column < group.columnCount(); ++column)
            figures << group.data(group.index(row, column)).toString();
        QString printed;
        int parts = 0;
        for (const QString& line : lines) {
            if (!line.startsWith(name)) continue;
            printed += line.mid(name.size()) + QLatin1Char(' ');
            ++parts;
        }
        EXPECT_GE(parts, 2) << name.toStdString();
        EXPECT_EQ(Spaced(printed).toStdString(), Spaced(figures.join(QLatin1Char(' '))).toStdString());
    }
}

// The PDF is painted on the window's job: while it runs, neither button starts another, and
// "Annulla" leaves no file behind.
TEST_F(StatisticsPrint, APdfIsPaintedOnTheJobAndAnnullaLeavesNoFile) {
    ShowPage(QStringLiteral("Ambi"));
    const QString path = ToQString(cwd.path() / "ambi.pdf");
    ASSERT_TRUE(window->SavePagePdf(path));
    EXPECT_TRUE(window->Job().Running());
    EXPECT_FALSE(Named<QPushButton>(*window, "Salva PDF")->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(*window, "Stampa")->isEnabled());
    EXPECT_FALSE(window->SavePagePdf(ToQString(cwd.path() / "altro.pdf")));
    window->Job().Cancel();
    Settle();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(ToQString(cwd.path() / "altro.pdf")));
    EXPECT_TRUE(Named<QPushButton>(*window, "Salva PDF")->isEnabled());
    EXPECT_TRUE(Named<QPushButton>(*window, "Stampa")->isEnabled());
}
