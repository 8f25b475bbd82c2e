// quorvela: the program's window. --help and --version are answered before the application
// exists, so they need no display; the window itself takes no arguments.
#include "ui/quorvela_app.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr int kExitUsage = 2;

constexpr const char* kHelp =
    "Uso: quorvela [--help | --version]\n"
    "Quorvela: archivio delle estrazioni e giocate del Lotto.\n"
    "Senza argomenti apre la finestra del programma; le estrazioni si aggiornano con il pulsante\n"
    "\"Aggiorna Estrazioni\".\n"
    "\n"
    "  -h, --help      Questo aiuto.\n"
    "  -v, --version   La versione.\n";

// Only the whole argument matches: "--hel" or "-hv" counts as unknown.
bool IsHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }
bool IsVersion(std::string_view argument) { return argument == "--version" || argument == "-v"; }

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    bool version = false;
    // Every argument up to the first unknown one is read before anything is answered, so "--help
    // foo" prints the error to stderr and returns kExitUsage, not the help text. The loop starts
    // at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        help = help || IsHelp(argv[i]);
        version = version || IsVersion(argv[i]);
        if (!IsHelp(argv[i]) && !IsVersion(argv[i])) {
            std::fprintf(stderr,
                         "quorvela: argomento non previsto \"%s\". Il programma si avvia senza argomenti; "
                         "quorvela --help spiega le opzioni.\n",
                         argv[i]);
            return kExitUsage;
        }
    }
    // With both options given, in either order, help is printed and the version is not.
    if (help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (version) {
        // QUORVELA_VERSION must be a C string, as %s requires.
        std::printf("Quorvela %s\n", QUORVELA_VERSION);
        return 0;
    }
    CQuorvelaApp app(argc, argv);
    app.InitInstance();
    return 0;
}
