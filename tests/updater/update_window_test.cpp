#include "update_window.h"

#include "updater_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

template <typename Widget>
Widget* Named(const QWidget& window, const char* accessibleName) {
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->accessibleName() == QString::fromUtf8(accessibleName)) return widget;
    }
    ADD_FAILURE() << "no control named " << accessibleName;
    return nullptr;
}

void RunWindow(UpdateWindow& window) {
    QSignalSpy finished(&window, &UpdateWindow::JobFinished);
    window.show();
    window.StartLater();
    ASSERT_TRUE(finished.wait(kJobWaitMs));
}

TEST_F(UpdaterTest, WindowShowsTheOutcomeOfASuccessfulUpdate) {
    UpdateWindow window(OptionsFor(QPath(SharedDataFile(kEditionAugust21))));
    RunWindow(window);
    auto* outcome = Named<QLabel>(window, "Esito");
    auto* progress = Named<QProgressBar>(window, "Avanzamento");
    auto* close = Named<QPushButton>(window, "Chiudi");
    ASSERT_TRUE(outcome && progress && close);
    EXPECT_EQ(outcome->text().toStdString(),
              "Archivio creato: 7.365 estrazioni (ultima del 21/08/2026). Riavviare Quorvela per vederle.");
    EXPECT_EQ(Named<QLabel>(window, "Dettagli")->text().toStdString(),
              "5 righe isolate attribuite all'estrazione vicina.");
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_TRUE(close->isVisible());

    close->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UpdaterTest, WindowShowsTheReasonOfAFailure) {
    m_server.Set(QStringLiteral("/storico.zip"), {HttpReply::Kind::NotFound, {}});
    UpdateWindow window(OptionsFor(m_server.Url(QStringLiteral("/storico.zip"))));
    RunWindow(window);
    auto* outcome = Named<QLabel>(window, "Esito");
    auto* progress = Named<QProgressBar>(window, "Avanzamento");
    ASSERT_TRUE(outcome && progress);
    EXPECT_TRUE(
        outcome->text().startsWith(QStringLiteral("Aggiornamento non riuscito: archivio non raggiungibile: "
                                                  "il server ha risposto 404")))
        << outcome->text().toStdString();
    EXPECT_FALSE(Named<QLabel>(window, "Dettagli")->isVisible());
    EXPECT_EQ(progress->value(), progress->maximum());
    EXPECT_FALSE(std::filesystem::exists(m_history));
}

}  // namespace
