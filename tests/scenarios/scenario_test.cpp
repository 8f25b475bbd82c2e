/*
 * Plays scenario files through the runner program, each in a process of its own, and judges it by
 * exit status and output. Good scenarios must end with status 0 and write exactly the bytes of
 * their .expected file; faulty ones, under errors/, must end with status 2 and a given message.
 * Both kinds go through RunScenario, which finds the file with ScenarioFile. A last test compares
 * the folders with the two tables, so that a new file has to be entered in one of them.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console_text.h"
#include "row_name.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using row_name::PrintTo;

// The limit holds for each run of the runner, not for the whole suite.
constexpr int kScenarioTimeoutMs = 60000;

// Every scenario of this folder: NAME.scn with its expected output NAME.expected.
const char* const kScenarios[] = {
    "about-help",      "balance-chart",
    "browse",          "browse-empty-field",
    "close-box",       "close-chiudi",
    "close-escape",    "enter-in-draw-fields",
    "close-refused",   "close-space-at-start",
    "compose",         "euro-play",
    "evaluate",        "highlight",
    "journal",         "methods",
    "missing-history", "my-bets",
    "statistics",      "statistics-pages",
    "updater",         "updater-missing",
    "reload",          "recalled-bet",
    "systems",         "progressions",
    "systems-edit",
    "statistics-studies", "my-bets-notebook",
    "systems-conditions",
};

// The name may hold a subfolder, as in "errors/unknown-key", and the extension brings its own dot.
QString ScenarioFile(const std::string& name, const char* extension) {
    return QString::fromUtf8(QUORVELA_SCENARIO_DIR) + QLatin1Char('/') + QString::fromStdString(name) +
           QLatin1String(extension);
}

// The default status of -1 is neither the 0 nor the 2 the tests expect, so a run that did not
// finish cannot pass for a good or a properly refused one.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

RunResult RunScenario(const std::string& name) {
    QProcess runner;
    // The child keeps the whole environment of the test and gets one variable replaced. It has to
    // be set before start(), which is when the process receives it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform lets the windows run on a machine without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runner.setProcessEnvironment(environment);
    runner.start(QString::fromUtf8(QUORVELA_SCENARIO_RUNNER), {ScenarioFile(name, ".scn")});
    // False also when the runner could not be started, not only when time ran out; a crash is
    // caught by the exit status. The failure is recorded here and the empty result returned, so
    // the caller goes on to its own checks.
    if (!runner.waitForFinished(kScenarioTimeoutMs) || runner.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the runner did not finish";
        return {};
    }
    // The dumps are bytes on every system; the messages are text.
    return {runner.exitCode(), runner.readAllStandardOutput().toStdString(),
            ConsoleText(runner.readAllStandardError())};
}

class ScenarioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioTest, OutputEqualsExpected) {
    const std::string name = GetParam();
    // Opened without the Text flag, so line ends are compared as they are stored.
    QFile expectedFile(ScenarioFile(name, ".expected"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << "missing " << name << ".expected";
    const QByteArray expected = expectedFile.readAll();

    const RunResult run = RunScenario(name);
    // Checked before the output and not fatal: a failing run shows the runner's own message as
    // well as the difference in the dump.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected.toStdString());
}

// Scenario names with '-' as test names with '_'.
std::string ScenarioRowName(const ::testing::TestParamInfo<const char*>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names: "about-help" has to
    // become "about_help".
    std::string row = info.param;
    for (char& c : row) {
        if (c == '-') c = '_';
    }
    return row;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(kScenarios), ScenarioRowName);

// A line the runner cannot run stops it with status 2 and one message naming the file, the line
// and what was wrong, after the output of the lines before it.
struct FaultyScenario {
    const char* name;
    // Without the errors/ folder and the extension, which the test adds.
    const char* file;
    // Begins with the number of the faulty line, since the test puts only the file's path and a
    // colon before it.
    const char* message;
};

class FaultyScenarioTest : public ::testing::TestWithParam<FaultyScenario> {};

TEST_P(FaultyScenarioTest, StopsAtTheLineWithAClearMessage) {
    const FaultyScenario& row = GetParam();
    const RunResult run = RunScenario(std::string("errors/") + row.file);
    EXPECT_EQ(run.exitCode, 2);
    const std::string where = ScenarioFile(std::string("errors/") + row.file, ".scn").toStdString();
    // For before-start the text sought is the path, then ":3: the window is not started" and a
    // line end. The line end makes sure that nothing follows the message on its line.
    EXPECT_THAT(run.err, ::testing::HasSubstr(where + ':' + row.message + '\n'));
    // The whole output is searched, so a faulty scenario must not dump such a text before its bad
    // line either.
    EXPECT_EQ(run.out.find("\"open\""), std::string::npos) << "a dump after the faulty line ran";
}

const FaultyScenario kFaultyScenarios[] = {
    {"UnknownControlName", "unknown-control", "5: no control is named \"Vincit\""},
    {"UnknownKey", "unknown-key", "5: unknown key: \"PageDwn\""},
    {"UnknownCommand", "unknown-command", "5: unknown command: clik"},
    {"UnknownWindowCommand", "unknown-window-command", "5: no window command is named \"Abuot\""},
    {"ControlBeforeStart", "before-start", "3: the window is not started"},
    {"UnknownMethod", "unknown-method", "5: no method is named \"ritardatri\""},
    {"MyBetsStakeOfNoSort", "bad-giocate", "5: no stake field is named \"pippo\""},
    {"PositionPastTheFifth", "bad-position", "5: \"posizione=6\" is not posizione=1 to posizione=5"},
};

INSTANTIATE_TEST_SUITE_P(Errors, FaultyScenarioTest, ::testing::ValuesIn(kFaultyScenarios), RowName());

// The .scn files of a folder of the scenarios, without their extension.
std::vector<std::string> ScenarioFilesIn(const char* folder) {
    // Subfolders are not entered, so errors/ needs a call of its own; an empty name lists the
    // scenario folder itself.
    const QDir dir(QString::fromUtf8(QUORVELA_SCENARIO_DIR) + QLatin1Char('/') + QString::fromUtf8(folder));
    std::vector<std::string> names;
    for (const QString& file : dir.entryList({QStringLiteral("*.scn")}, QDir::Files))
        names.push_back(file.chopped(4).toStdString());
    return names;
}

// A scenario file missing from the tables above would never run, and a stale .expected beside it
// would go unnoticed.
TEST(ScenarioFiles, EveryScenarioFileIsPlayed) {
    const std::vector<std::string> played(std::begin(kScenarios), std::end(kScenarios));
    const std::vector<std::string> files = ScenarioFilesIn("");
    // A wrong folder gives an empty list, and the loop below would then pass without checking a
    // thing.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
        EXPECT_NE(std::find(played.begin(), played.end(), file), played.end())
            << file << ".scn is not played";

    std::vector<std::string> faulty;
    // Compared by file and not by name, which is only the test's label: "UnknownKey" plays
    // "unknown-key".
    for (const FaultyScenario& row : kFaultyScenarios) faulty.emplace_back(row.file);
    const std::vector<std::string> errorFiles = ScenarioFilesIn("errors");
    ASSERT_FALSE(errorFiles.empty());
    for (const std::string& file : errorFiles)
        EXPECT_NE(std::find(faulty.begin(), faulty.end(), file), faulty.end())
            << "errors/" << file << ".scn is not played";
}

}  // namespace
