/*
 * Gives the Windows answers DecideDataFolders relies on: whether a folder takes new files, and
 * where the user's data belongs.
 */
#include "platform/data_folders.h"

#include "platform/windows_api.h"

#include <random>
#include <string>

bool CanCreateFileIn(const std::filesystem::path& folder) {
    // An empty folder would make the probe a relative path and test the working folder instead.
    if (folder.empty()) return false;
    std::random_device random;
    const std::filesystem::path probe =
        folder / (L".quorvela-" + std::to_wstring(random()) + std::to_wstring(random()));
    // CREATE_NEW: a file that happens to exist already proves nothing; the file goes with its handle.
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

std::filesystem::path UserDataFolder() {
    // Without a buffer the call returns the size needed, terminating null included, or 0 when
    // there is no value.
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (length == 0) return {};
    std::wstring value(length, L'\0');
    const DWORD written = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), length);
    // A successful count leaves out the null, so it is below length; a value that grew between the
    // calls is refused.
    if (written == 0 || written >= length) return {};
    value.resize(written);
    return std::filesystem::path(value) / L"Quorvela";
}
