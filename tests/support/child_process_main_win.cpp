// The main of Windows test programs that start copies of themselves: a copy started with
// kChildSwitch does its child's work, any other start runs the tests.
#include "child_process_win.h"

#include <gtest/gtest.h>

#include <shellapi.h>

int main(int argc, char** argv) {
    int count = 0;
    LPWSTR* const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide != nullptr && count >= 2 && kChildSwitch == wide[1]) {
        const std::vector<std::wstring> args(wide + 2, wide + count);
        ::LocalFree(wide);
        return ChildMain(args);
    }
    ::LocalFree(wide);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
