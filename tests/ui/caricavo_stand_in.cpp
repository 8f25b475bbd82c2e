// A stand-in for bin/Caricavo.exe on Windows, where the POSIX shell script the tests use elsewhere
// cannot run: it records each start, with its count of arguments, in its working folder.
#include <fstream>

int main(int argc, char**) {
    std::ofstream("caricavo-ran.txt", std::ios::app) << "ran with " << (argc - 1) << " arguments\n";
    return 0;
}
