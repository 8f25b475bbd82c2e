// Reads a wizard's last page as the player sees it: finds the window whose caption begins with the
// first argument, presses its default button while it reads as one of the captions of the second
// argument, parted by "|" ("Disinstalla", "Avanti >|Accetto|Installa"), and once that button closes the
// wizard ("Chiudi", or "Fine" on a list of finished steps) on two looks in a row, prints the texts of every
// visible control of the window, one a line in UTF-8, and presses it. Exits 1 when no such page shows within
// a minute.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kLookMs = 500;
constexpr int kLooks = 120;

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WithoutAccelerator(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

struct Search {
    std::wstring captionStart;
    HWND found = nullptr;
};

BOOL CALLBACK LookAtWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    if (IsWindowVisible(window) && TextOf(window).starts_with(search.captionStart)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectText(HWND control, LPARAM context) {
    if (IsWindowVisible(control)) {
        const std::wstring text = TextOf(control);
        if (!text.empty()) reinterpret_cast<std::vector<std::wstring>*>(context)->push_back(text);
    }
    return TRUE;
}

void PrintLine(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string line(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), line.data(), size, nullptr,
                        nullptr);
    line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
              nullptr);
}

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Search search{Wide(argv[1])};
    std::vector<std::wstring> pressWhile;
    for (std::wstring rest = Wide(argv[2]);;) {
        const std::size_t bar = rest.find(L'|');
        pressWhile.push_back(rest.substr(0, bar));
        if (bar == std::wstring::npos) break;
        rest.erase(0, bar + 1);
    }
    int closeLooks = 0;
    for (int look = 0; look < kLooks; ++look, Sleep(kLookMs)) {
        search.found = nullptr;
        EnumWindows(LookAtWindow, reinterpret_cast<LPARAM>(&search));
        const HWND button = search.found != nullptr ? GetDlgItem(search.found, IDOK) : nullptr;
        if (button == nullptr || !IsWindowEnabled(button)) {
            closeLooks = 0;
            continue;
        }
        const std::wstring caption = WithoutAccelerator(TextOf(button));
        if (std::find(pressWhile.begin(), pressWhile.end(), caption) != pressWhile.end()) {
            PostMessageW(button, BM_CLICK, 0, 0);
        }
        closeLooks = caption == L"Chiudi" || caption == L"Fine" ? closeLooks + 1 : 0;
        if (closeLooks < 2) continue;
        std::vector<std::wstring> texts;
        EnumChildWindows(search.found, CollectText, reinterpret_cast<LPARAM>(&texts));
        for (const std::wstring& text : texts) PrintLine(text);
        PostMessageW(button, BM_CLICK, 0, 0);
        return 0;
    }
    return 1;
}
