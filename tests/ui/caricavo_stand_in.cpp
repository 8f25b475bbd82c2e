// A stand-in for bin/Caricavo.exe on Windows, where the POSIX shell script the tests use elsewhere
// cannot run: it records each start, with its count of arguments, in its working folder, with
// the script's "\n" line end.
#include <fstream>

int main(int argc, char**) {
    std::ofstream("caricavo-ran.txt", std::ios::app | std::ios::binary) << "ran with " << (argc - 1) << " arguments\n";
    return 0;
}
