#include "systems_window_fixture.h"

#include "ui/background_job.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

// "Stampa..." and "Salva PDF..." of "Sistemi": the slips as the player takes them to the counter,
// read back from the PDF the window writes.
namespace {

class SystemSlipsWindow : public OpenSystemsWindow {
protected:
    // Until the button is enabled or a minute has gone: the system is made in the background.
    bool WaitEnabled(const QString& name) {
        const QDeadlineTimer deadline(60'000);
        while (!Named<QPushButton>(*window, name)->isEnabled() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return Named<QPushButton>(*window, name)->isEnabled();
    }

    // Types the massa 1 to `numbers` ("1.2.3."), develops its integral in columns of `k` and
    // returns the massa as typed; false in `priced` unless the slips can be printed after it.
    QString DevelopIntegral(int numbers, int k, bool& priced) {
        QString massa;
        for (int number = 1; number <= numbers; ++number) massa += QString::number(number) + QLatin1Char('.');
        TypeInto(Named<QLineEdit>(*window, QStringLiteral("Massa")), massa);
        Named<QSpinBox>(*window, QStringLiteral("Colonne di"))->setValue(k);
        Named<QComboBox>(*window, QStringLiteral("Tipo"))->setCurrentIndex(0);
        QTest::mouseClick(Named<QPushButton>(*window, QStringLiteral("Sviluppa")), Qt::LeftButton);
        priced = WaitEnabled(QStringLiteral("Salva PDF"));
        return massa;
    }
};

}  // namespace

TEST_F(SystemSlipsWindow, SavesEveryColumnOnNumberedPagesThatSayWhereThePlayStarts) {
    const QString path = ToQString(cwd.path() / "sistema.pdf");
    EXPECT_FALSE(Named<QPushButton>(*window, QStringLiteral("Salva PDF"))->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(*window, QStringLiteral("Stampa"))->isEnabled());
    EXPECT_FALSE(window->SavePdf(path)) << "nothing to print before a system is made and priced";

    bool priced = false;
    const QString massa = DevelopIntegral(8, 3, priced);
    ASSERT_TRUE(priced);
    EXPECT_TRUE(Named<QPushButton>(*window, QStringLiteral("Stampa"))->isEnabled());
    const auto columns = static_cast<int>(window->System().columns.size());
    ASSERT_EQ(columns, 56);

    ASSERT_TRUE(window->SavePdf(path));
    window->WaitUntilIdle();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
#ifdef _WIN32
    GTEST_SKIP() << "the PDF's text is read back by poppler's pdftotext, which runs on the Linux side";
#else
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30'000)) << "pdftotext (poppler-utils) is needed to read the PDF back";
    ASSERT_EQ(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Sistema: Integrale")));
    EXPECT_TRUE(text.contains(QStringLiteral("Massa (8 numeri): ") + massa));
    EXPECT_TRUE(text.contains(QStringLiteral("Ruote: BA")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Costo per colonna: 1,00 \u20ac; in tutto: %1,00 \u20ac").arg(columns)));
    EXPECT_TRUE(text.contains(QStringLiteral("Colonna 1\n")) || text.contains(QStringLiteral("Colonna 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Colonna %1").arg(columns)));
    EXPECT_FALSE(text.contains(QStringLiteral("Colonna %1").arg(columns + 1)));
    // Every page names itself and the draw the system is played from.
    const qsizetype pages = text.count(QStringLiteral("dal concorso 48 del 2019 (20/04/2019)"));
    ASSERT_GE(pages, 2);
    for (qsizetype page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1 di %2").arg(page).arg(pages))) << page;
#endif
}

// Thousands of columns make hundreds of pages: they are laid out and painted on the window's job,
// which says how far it is; while it runs neither button starts another, and "Annulla" leaves no
// file and the system as shown.
TEST_F(SystemSlipsWindow, ABigSystemsSlipsShowTheirProgressAndAnnullaLeavesNoFile) {
    bool priced = false;
    DevelopIntegral(25, 4, priced);
    ASSERT_TRUE(priced);
    const std::vector<std::vector<int>> shown = window->System().columns;
    ASSERT_EQ(shown.size(), 12'650U);
    const QString columnsText = window->ColumnsText();

    const QString path = ToQString(cwd.path() / "sistema.pdf");
    const QString other = ToQString(cwd.path() / "altro.pdf");
    ASSERT_TRUE(window->SavePdf(path));
    EXPECT_TRUE(window->Job().Running());
    for (const QString& name :
         {QStringLiteral("Salva PDF"), QStringLiteral("Stampa"), QStringLiteral("Sviluppa")})
        EXPECT_FALSE(Named<QPushButton>(*window, name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(window->SavePdf(other)) << "a second job waits for the first";

    // The count of what is done, columns laid out or pages painted, as the job reports it.
    const QDeadlineTimer deadline(60'000);
    while (window->Job().Running() && !window->Job().ProgressText().startsWith(QStringLiteral("Stampa: ")) &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(window->Job().Running()) << "the slips ended before they said how far they were";
    const QString progress = window->Job().ProgressText();
    EXPECT_TRUE(progress.startsWith(QStringLiteral("Stampa: "))) << progress.toStdString();
    EXPECT_TRUE(progress.contains(QStringLiteral("colonne su 12.650")) ||
                progress.contains(QStringLiteral("pagine su ")))
        << progress.toStdString();

    Named<QPushButton>(window->Job(), QStringLiteral("Annulla"))->click();
    Settle();
    EXPECT_FALSE(window->Job().Running());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(other));
    EXPECT_EQ(window->System().columns, shown);
    EXPECT_EQ(window->ColumnsText(), columnsText);
    for (const QString& name :
         {QStringLiteral("Salva PDF"), QStringLiteral("Stampa"), QStringLiteral("Sviluppa")})
        EXPECT_TRUE(Named<QPushButton>(*window, name)->isEnabled()) << name.toStdString();
}
