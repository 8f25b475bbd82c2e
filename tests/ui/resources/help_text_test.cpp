/*
 * Checks that the help guide mentions what the program offers. ShownGuide renders the guide's HTML
 * to plain text, and the tests search that text for words, so markup and entities do not get in
 * the way. Some expected words come from live tables, the main dialog's template and the condition
 * rules, so a new button or rule fails here until the guide explains it. The others are fixed
 * phrases, which have to be changed together with the guide.
 */
#include "ui/resources/help_text.h"

#include "gui_application.h"
#include "systems/system_conditions.h"
#include "ui/resources/control_ids.h"
#include "ui/resources/templates.h"

#include <QString>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

// The guide as the reader sees it, without the markup.
QString ShownGuide(const QString& historyFolder = QStringLiteral("C:\\Quorvela"),
                   const QString& journalFolder = QStringLiteral("C:\\Giocate")) {
    // Must come before the document below, which needs a GUI application for its fonts.
    EnsureGuiApplication();
    QTextDocument document;
    document.setHtml(HelpGuideText(historyFolder, journalFolder));
    // Plain text has entities already decoded, so a folder with < or & is compared as the reader
    // sees it.
    return document.toPlainText();
}

// A string_view need not end in a zero byte, so its length is passed along; the bytes are read as
// UTF-8.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(HelpGuide, HasItsTitle) {
    EXPECT_EQ(HelpGuideTitle(), QStringLiteral("Guida di Quorvela"));
    // The title is also the first text of the guide, so the two cannot drift apart.
    EXPECT_TRUE(ShownGuide().startsWith(HelpGuideTitle()));
}

TEST(HelpGuide, ExplainsEveryButtonAndBoxOfTheWindow) {
    const QString guide = ShownGuide();
    for (const dk::ControlTemplate& control : MainDialogTemplate().controls) {
        const bool button = control.kind == dk::ControlKind::PushButton;
        const bool box = control.kind == dk::ControlKind::GroupBox;
        // The number and wheel toggles are push buttons too, but their captions are not explained
        // one by one; their range of ids leaves them out.
        const bool toggle = control.id >= ids::kFirstToggle && control.id <= ids::kLastToggle;
        // Annulla is never shown: Esc stands for it
        if (!(button || box) || toggle || control.id == 2) continue;
        QString caption = FromView(control.caption);
        // The ampersand marks the shortcut letter in a caption and is not displayed: "&Vincite"
        // would be looked for as "Vincite".
        caption.remove(QLatin1Char('&'));
        EXPECT_TRUE(guide.contains(caption)) << caption.toStdString();
    }
}

// Every rule of a sistema condizionato, as the table has it, and what the two uses do.
TEST(HelpGuide, NamesEachConditionRule) {
    const QString guide = ShownGuide();
    for (const ConditionRule& rule : kConditionRules) {
        // The colon ties the match to the place where the key is explained; a short key alone
        // could turn up inside some other word.
        EXPECT_TRUE(guide.contains(FromView(rule.key) + QLatin1Char(':'))) << rule.key;
        EXPECT_TRUE(guide.contains(FromView(rule.name))) << rule.key;
    }
    // Read as UTF-8 and not Latin-1, because \xC3\xA8 is the two-byte form of è and would
    // otherwise become two characters.
    for (const char* words : {"Sviluppo filtrato", "Garanzia condizionata", "Mancate",
                              "Migliora resta spento", "La condizione si \xC3\xA8 verificata"})
        EXPECT_TRUE(guide.contains(QString::fromUtf8(words))) << words;
}

TEST(HelpGuide, NamesTheKeysAndTheTwoFiles) {
    const QString guide = ShownGuide();
    for (const char* words :
         {"Esc", "Invio", "F1", "storico.txt", "giocateLotto.txt", "rosso", "saldo", "ESTRATTO", "AMBO"}) {
        // Latin-1 is enough here, as the words are plain ASCII.
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    }
}

// The folders in use, whatever characters they hold, and no system's folder written in for all.
TEST(HelpGuide, NamesTheFoldersInUse) {
    // A folder name goes into HTML, so < and & in it have to be escaped on the way. Put in raw,
    // "<&>" could be taken for markup and vanish from the shown text. The two folders are of
    // different systems' styles to show that each is printed as given.
    const QString guide = ShownGuide(QStringLiteral("C:\\Users\\Anna <&> Bo\\AppData\\Local\\Quorvela"),
                                     QStringLiteral("/home/anna/giocate"));
    EXPECT_TRUE(
        guide.contains(QStringLiteral("storico.txt: C:\\Users\\Anna <&> Bo\\AppData\\Local\\Quorvela")))
        << guide.toStdString();
    EXPECT_TRUE(guide.contains(QStringLiteral("giocateLotto.txt: /home/anna/giocate")));
    // Neither folder passed in contains ".local", so finding it would mean a path written into the
    // guide itself.
    EXPECT_FALSE(guide.contains(QStringLiteral(".local")));
}

TEST(HelpGuide, DescribesTheStatisticsWindowAndEachFigure) {
    const QString guide = ShownGuide();
    // The colon after a figure's name asks for its explanation, not just a mention: "Ritardo:" is
    // not satisfied by "Ritardo massimo:".
    for (const char* words : {"Statistiche...", "Ambi", "Ritardo:", "Ritardo massimo:", "Frequenza:",
                              "Ultima uscita:", "doppio clic", "Tutte (10 ruote)", "Uscite", "Posizioni",
                              "estratto determinato", "Gruppo", "medio", "puro caso"}) {
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    }
}

TEST(HelpGuide, DescribesReloadingTheDrawsAndItsNotice) {
    const QString guide = ShownGuide();
    // The first phrase spans the command and where it is found, so both must stand together in the
    // guide in this wording.
    for (const char* words : {"Ricarica estrazioni, nel menu della finestra", "rilegge storico.txt",
                              "Non ora", "nessuna finestra si apre da sola"}) {
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    }
}

TEST(HelpGuide, DescribesTheBalanceChartAndTheReportExport) {
    const QString guide = ShownGuide();
    // Menu captions are given with their three dots, as the guide has to quote them.
    for (const char* words :
         {"Grafico del saldo...", "Salva rapporto...", "Giocata in euro", "Colpi", "punti", "CSV"}) {
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    }
}

TEST(HelpGuide, DescribesLeMieGiocateAndItsDefaultStakes) {
    const QString guide = ShownGuide();
    // These phrases include the default stakes and the 18 colpi, so a change to those defaults in
    // the guide has to be made here as well.
    for (const QString& words :
         {QStringLiteral("Le mie giocate..."), QStringLiteral("Solo vincenti sull'ultima estrazione"),
          QStringLiteral("in attesa dell'estrazione"), QStringLiteral("1 euro sull'ambo"),
          QStringLiteral("1 euro sull'estratto"), QStringLiteral("18 colpi"),
          QStringLiteral("totale delle righe mostrate"), QStringLiteral("1 vincente su 3 giocate"),
          QStringLiteral("nessuna sorte in gioco"), QStringLiteral("in quale cartella")}) {
        EXPECT_TRUE(guide.contains(words)) << words.toStdString();
    }
}

// The window's words, and that a progression never changes the expected return of a euro.
TEST(HelpGuide, DescribesProgressioniAndWhatTheyCannotChange) {
    const QString guide = ShownGuide();
    // The last phrase is the warning about the expected return; it is tested so that an edit of
    // the guide cannot drop it unnoticed.
    for (const QString& words :
         {QStringLiteral("Progressioni..."), QStringLiteral("Guadagno"), QStringLiteral("Capitale"),
          QStringLiteral("Primo colpo"), QStringLiteral("Calcola"), QStringLiteral("in corso"),
          QStringLiteral("mai la resa attesa di ogni euro")}) {
        EXPECT_TRUE(guide.contains(words)) << words.toStdString();
    }
}

// The window's words, and what a system does not do, said plainly.
TEST(HelpGuide, DescribesSistemiAndWhatASystemCannotChange) {
    const QString guide = ShownGuide();
    for (const QString& words :
         {QStringLiteral("Sistemi..."), QStringLiteral("Sviluppa"), QStringLiteral("Migliora"),
          QStringLiteral("Verifica storica"), QStringLiteral("Garanzia verificata su 120 combinazioni"),
          QStringLiteral("Limite inferiore: almeno 3 colonne (Tur\u00e1n)"),
          QStringLiteral("Garanzia rispettata in 12 eventi su 12"), QStringLiteral("Salva colonne..."),
          QStringLiteral("non la resa attesa di ogni euro giocato")}) {
        EXPECT_TRUE(guide.contains(words)) << words.toStdString();
    }
}

}  // namespace
