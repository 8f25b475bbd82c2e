// The first start's copy of the history racing the updater. The update is made to land at the
// worst moment, right when the copy takes its name: this test program puts its own link() and
// rename() in front of the C library's, and they write the update first when armed.
#include "platform/data_folders.h"

#include "folder_contents.h"
#include "temp_folder.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path g_updateTarget;  // where the update lands; empty: nothing armed
std::string g_update;

void LandTheUpdateIfArmed(const char* to) {
    if (g_updateTarget.empty() || std::filesystem::path(to) != g_updateTarget) return;
    std::ofstream(g_updateTarget, std::ios::binary) << g_update;
    g_updateTarget.clear();
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int link(const char* from, const char* to) noexcept {
    LandTheUpdateIfArmed(to);
    return Next<int (*)(const char*, const char*)>("link")(from, to);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    LandTheUpdateIfArmed(to);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace {

TEST(FirstCopyRace, UpdateThatLandsAsTheCopyTakesItsNameStays) {
    const TempFolder program;
    const TempFolder data;
    std::ofstream(program / "storico.txt", std::ios::binary) << "1939/01/07\tBA\t58\t22\t47\t49\t69\n";
    g_update = "07/01/1939\tBA\t58\t22\t47\t49\t69\n21/08/2026\tBA\t1\t2\t3\t4\t5\n";
    g_updateTarget = data / "storico.txt";

    EXPECT_EQ(FillHistoryFrom(program.path(), data.path(), "storico.txt").outcome, FirstCopy::AlreadyThere);

    EXPECT_TRUE(g_updateTarget.empty()) << "the copy never tried to take its name";
    EXPECT_EQ(ReadAll(data / "storico.txt"), g_update);
    EXPECT_EQ(NamesIn(data.path()), std::vector<std::string>{"storico.txt"});
}

}  // namespace
