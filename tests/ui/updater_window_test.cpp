#include "main_window_fixture.h"

#include <QFile>

#include <filesystem>
#include <fstream>

// "Aggiorna Estrazioni" with a stand-in updater that records each start in its working folder.
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kNoStartGraceMs = 300;

void WriteStandIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "bin");
#ifdef _WIN32
    std::filesystem::copy_file(QUORVELA_CARICAVO_STAND_IN, folder / "bin" / "Caricavo.exe");
#else
    const auto script = folder / "bin" / "Caricavo";
    std::ofstream(script) << "#!/bin/sh\necho \"ran with $# arguments\" >> caricavo-ran.txt\n";
    // A newly written file has no execute permission, so the script could not be started without
    // this.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
#endif
}

class Updater : public MainWindowTest {
protected:
    QStringList Runs() const {
        QFile record(ToQString(cwd / "caricavo-ran.txt"));
        if (!record.open(QIODevice::ReadOnly)) return {};
        // Each run ends its line with a newline, so two runs would split into three entries if
        // empty parts were kept.
        return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    bool WaitForRuns(qsizetype count) const {
        return QTest::qWaitFor([&] { return Runs().size() >= count; }, kStartTimeoutMs);
    }
};

TEST_F(Updater, EveryPressStartsTheUpdaterInTheWorkingFolderWithoutArguments) {
    WriteStandIn(home.path());
    Start();
    const QString yearBefore = Text(ids::kYear);
    Click(ids::kAggiornaEstrazioni);
    ASSERT_TRUE(WaitForRuns(1));
    Click(ids::kAggiornaEstrazioni);
    ASSERT_TRUE(WaitForRuns(2));
    EXPECT_EQ(Runs(),
              (QStringList{QStringLiteral("ran with 0 arguments"), QStringLiteral("ran with 0 arguments")}));
    EXPECT_EQ(Text(ids::kYear), yearBefore);
    EXPECT_EQ(messages.Take(), QStringList{QStringLiteral("File storico.txt non esiste")});
}

TEST_F(Updater, MissingUpdaterDoesNothingAndSaysNothing) {
    StartWithYears({{2024, 2}});
    Click(ids::kAggiornaEstrazioni);
    QTest::qWait(kNoStartGraceMs);
    EXPECT_TRUE(Runs().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(Updater, UnknownProgramFolderNeverStartsOneFromTheWorkingFolder) {
    // A relative bin/Caricavo would resolve to this copy, so a wrong launch would leave a record.
    WriteStandIn(cwd.path());
    Start(QString());
    ASSERT_TRUE(dialog->ExeDir().isEmpty());
    // Drops the messages from startup, so the last check sees only what the press adds.
    messages.Take();
    Click(ids::kAggiornaEstrazioni);
    QTest::qWait(kNoStartGraceMs);
    EXPECT_TRUE(Runs().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
