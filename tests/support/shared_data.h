#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The official archive editions beside the project. Tests that need them skip only on a fresh clone
// without ../shared; anywhere else a missing file is a failure.
inline std::filesystem::path SharedDataFile(const char* name) {
    const std::filesystem::path folder = QUORVELA_SHARED_DATA_DIR;
    return folder / name;
}

// The whole bytes of an edition; a missing file fails the test that asked and gives no bytes.
inline std::string SharedDataBytes(const char* name) {
    std::ifstream file(SharedDataFile(name), std::ios::binary);
    EXPECT_TRUE(file) << "missing " << SharedDataFile(name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline bool SharedFolderPresent() {
    return std::filesystem::exists(std::filesystem::path(QUORVELA_SHARED_DATA_DIR).parent_path());
}

#define QUORVELA_REQUIRE_SHARED_DATA()                                          \
    do {                                                                        \
        if (!SharedFolderPresent()) GTEST_SKIP() << "../shared is not present"; \
    } while (false)

inline constexpr const char* kEditionAugust1 = "storico-ufficiale-2026-08-01.txt";
inline constexpr const char* kEditionAugust21 = "storico-ufficiale-2026-08-21.txt";
