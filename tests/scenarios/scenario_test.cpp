#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kScenarioTimeoutMs = 60000;

// Every scenario of this folder: NAME.scn with its expected output NAME.expected.
const char* const kScenarios[] = {
    "about-help",      "browse",          "browse-empty-field",
    "close-box",       "close-chiudi",    "close-enter-in-year",
    "close-escape",    "close-refused",   "close-space-at-start",
    "compose",         "evaluate",        "highlight",
    "journal",         "missing-history", "updater",
    "updater-missing",
};

QString ScenarioFile(const std::string& name, const char* extension) {
    return QString::fromUtf8(QUORVELA_SCENARIO_DIR) + QLatin1Char('/') + QString::fromStdString(name) +
           QLatin1String(extension);
}

class ScenarioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioTest, OutputEqualsExpected) {
    const std::string name = GetParam();
    QFile expectedFile(ScenarioFile(name, ".expected"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << "missing " << name << ".expected";
    const QByteArray expected = expectedFile.readAll();

    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runner.setProcessEnvironment(environment);
    runner.start(QString::fromUtf8(QUORVELA_SCENARIO_RUNNER), {ScenarioFile(name, ".scn")});
    ASSERT_TRUE(runner.waitForFinished(kScenarioTimeoutMs)) << "the runner did not finish";
    EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
    EXPECT_EQ(runner.readAllStandardOutput().toStdString(), expected.toStdString());
}

std::string RowName(const ::testing::TestParamInfo<const char*>& info) {
    std::string row = info.param;
    for (char& c : row) {
        if (c == '-') c = '_';
    }
    return row;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(kScenarios), RowName);

}  // namespace
