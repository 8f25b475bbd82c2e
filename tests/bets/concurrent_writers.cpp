/*
 * Runs several writer processes that append bets to one journal at the same time and tells whether
 * each saved all its lines. On POSIX a writer is a fork that runs SaveWriterLines; on Windows the
 * test program is started again with four arguments, which ChildMain checks and hands to the same
 * function. Only the exit code comes back to the parent.
 */
#include "concurrent_writers.h"

#include "bets/journal.h"
#include "recording_sink.h"

#ifdef _WIN32
#include "child_process_win.h"

#include <memory>
#include <vector>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <vector>
#endif

int SaveWriterLines(const std::filesystem::path& journal, int writer, int lines) {
    RecordingSink messages;
    for (int line = 0; line < lines; ++line) {
        if (AppendBet(writer, WriterNumbers(line), kWriterWheels, messages, journal) != 1) return 1;
    }
    return 0;
}

#ifdef _WIN32

namespace {
constexpr std::wstring_view kSaveLines = L"save-lines";
}  // namespace

bool RunWriterProcesses(const std::filesystem::path& journal, int writers, int lines) {
    wchar_t self[MAX_PATH];
    if (::GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return false;
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int writer = 1; writer <= writers; ++writer) {
        children.push_back(std::make_unique<ChildProcess>(
            self, std::vector<std::wstring>{std::wstring(kSaveLines), journal.wstring(),
                                            std::to_wstring(writer), std::to_wstring(lines)}));
    }
    bool allSaved = true;
    // ExitCode() stands left of && so that it is called for every child, also after one has
    // failed.
    for (const auto& child : children) allSaved = child->ExitCode() == 0 && allSaved;
    return allSaved;
}

int ChildMain(const std::vector<std::wstring>& args) {
    if (args.size() != 4 || args[0] != kSaveLines) return 2;
    return SaveWriterLines(args[1], std::stoi(args[2]), std::stoi(args[3]));
}

#else

bool RunWriterProcesses(const std::filesystem::path& journal, int writers, int lines) {
    std::vector<pid_t> children;
    for (int writer = 1; writer <= writers; ++writer) {
        const pid_t child = ::fork();
        // _exit ends the child here, without the exit handlers it inherited and without running on
        // into the parent's tests.
        if (child == 0) ::_exit(SaveWriterLines(journal, writer, lines));
        children.push_back(child);
    }
    bool allSaved = true;
    for (const pid_t child : children) {
        int status = 0;
        // A failed fork left -1 in the list, and waitpid(-1) would reap some other writer.
        const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
        allSaved = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allSaved;
    }
    return allSaved;
}

#endif
