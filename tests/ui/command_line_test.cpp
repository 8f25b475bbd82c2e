// The program answers --help and --version, and refuses anything else, without a display.
#include "process_without_display.h"
#include "row_name.h"

#include <gtest/gtest.h>

namespace {

// Each row gives a name, the arguments, the exit code and the texts expected on standard output
// and standard error. Accepted options end with 0 and write to the output; refused arguments end
// with 2 and write to the error stream.
class QuorvelaCommandLine : public testing::TestWithParam<CommandLineRow> {};

TEST_P(QuorvelaCommandLine, AnswersWithoutADisplay) {
    ExpectAnswerWithoutDisplay(QString::fromUtf8(QUORVELA_PATH), GetParam());
}

// The refusal names the argument at fault, and a stray one wins even after --help. Qt's own
// -platform is refused like the rest. QUORVELA_VERSION must be a string literal, since it is
// joined to its neighbours at compile time.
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
