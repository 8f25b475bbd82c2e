#pragma once

// Windows test programs that start copies of themselves. Their main (child_process_main_win.cpp)
// runs ChildMain instead of the tests when the first argument is kChildSwitch.

#include "platform/windows_api.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::wstring_view kChildSwitch = L"--child";

// Defined by each test program that starts children: the work of one child, given the arguments
// after the switch. Its result is the child's exit code.
int ChildMain(const std::vector<std::wstring>& args);

// A running copy of a test program, started with kChildSwitch and the given arguments (none of
// which may hold a double quote or end with a backslash).
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::wstring>& args) {
        std::wstring commandLine = Quoted(program.wstring()) + L' ' + std::wstring(kChildSwitch);
        for (const std::wstring& arg : args) commandLine += L' ' + Quoted(arg);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        m_started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                     nullptr, &startup, &m_process) != FALSE;
    }
    ~ChildProcess() {
        if (!m_started) return;
        ::WaitForSingleObject(m_process.hProcess, INFINITE);
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_started; }

    // Waits for the end of the child and gives its exit code; -1 when it never started.
    int ExitCode() const {
        if (!m_started) return -1;
        ::WaitForSingleObject(m_process.hProcess, INFINITE);
        DWORD code = 0;
        if (!::GetExitCodeProcess(m_process.hProcess, &code)) return -1;
        return static_cast<int>(code);
    }

private:
    static std::wstring Quoted(const std::wstring& arg) { return L'"' + arg + L'"'; }

    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};
