/*
 * Creates a uniquely named directory under the system's temporary path and deletes it recursively
 * on destruction.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            m_path = base / ("quorvela-test-" + std::to_string(seed()));
            // False means the directory already exists, so another number is drawn; other failures
            // throw and end the loop.
            if (std::filesystem::create_directory(m_path)) break;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have made the folder read-only, which would keep remove_all from deleting its
        // entries. The error_code overloads keep failures from throwing out of the destructor.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
