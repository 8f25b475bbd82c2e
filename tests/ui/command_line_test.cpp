// The program answers --help and --version, and refuses anything else, without a display.
#include "process_without_display.h"
#include "row_name.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineRow {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* output;  // the start of what is printed on stdout
    const char* errors;  // part of what is printed on stderr
};

using row_name::PrintTo;

class QuorvelaCommandLine : public testing::TestWithParam<CommandLineRow> {};

TEST_P(QuorvelaCommandLine, AnswersWithoutADisplay) {
    const CommandLineRow& row = GetParam();
    const FinishedProcess run = RunWithoutDisplay(QString::fromUtf8(QUORVELA_PATH), row.arguments);
    ASSERT_TRUE(run.finished) << run.errors;
    EXPECT_EQ(run.exitCode, row.exitCode) << run.errors;
    EXPECT_EQ(run.output.rfind(row.output, 0), 0u) << run.output;
    EXPECT_NE(run.errors.find(row.errors), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Program, QuorvelaCommandLine,
    testing::Values(
        CommandLineRow{"Help", {QStringLiteral("--help")}, 0, "Uso: quorvela [--help | --version]\n", ""},
        CommandLineRow{"ShortHelp", {QStringLiteral("-h")}, 0, "Uso: quorvela", ""},
        CommandLineRow{"Version", {QStringLiteral("--version")}, 0, "Quorvela " QUORVELA_VERSION "\n", ""},
        CommandLineRow{"UnknownOption",
                       {QStringLiteral("--quiet")},
                       2,
                       "",
                       "quorvela: argomento non previsto \"--quiet\""},
        CommandLineRow{
            "AFileName", {QStringLiteral("storico.txt")}, 2, "", "argomento non previsto \"storico.txt\""},
        CommandLineRow{"QtsOwnOption",
                       {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                       2,
                       "",
                       "argomento non previsto \"-platform\""},
        CommandLineRow{"HelpWithAStrayArgument",
                       {QStringLiteral("--help"), QStringLiteral("x")},
                       2,
                       "",
                       "argomento non previsto \"x\""}),
    RowName());

}  // namespace
