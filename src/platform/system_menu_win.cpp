/*
 * Adds the program's entries to a window's system menu and reads the native messages about it. The
 * command number ties the two together: it shows whether an entry is already there, and
 * WM_SYSCOMMAND brings it back when the entry is chosen.
 */
#include "platform/system_menu.h"

#include "platform/wide_text_win.h"
#include "platform/windows_api.h"

namespace {

// The system puts its own state in the low four bits of a WM_SYSCOMMAND's command.
constexpr WPARAM kSystemCommandBits = 0xFFF0;

bool Carries(HMENU menu, int command) {
    return ::GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

}  // namespace

void ShowInSystemMenu(std::uintptr_t window, const std::vector<SystemMenuItem>& items) {
    // FALSE gives the window's own copy to change; TRUE would reset it and drop the added entries.
    HMENU menu = ::GetSystemMenu(reinterpret_cast<HWND>(window), FALSE);
    if (menu == nullptr) return;
    for (const SystemMenuItem& item : items) {
        const auto command = static_cast<UINT>(item.command);
        if (!Carries(menu, item.command)) {
            if (item.startsGroup) ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuW(menu, MF_STRING, command, WideFromCodePage(CP_UTF8, item.text).c_str());
        }
        ::EnableMenuItem(menu, command, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    }
}

SystemMenuMessage ReadSystemMenuMessage(std::string_view messageType, const void* message) {
    if (messageType != "windows_generic_MSG" || message == nullptr) return {};
    const MSG& msg = *static_cast<const MSG*>(message);
    SystemMenuMessage read;
    if (msg.message == WM_INITMENUPOPUP) {
        read.opening = HIWORD(msg.lParam) != 0;  // the system menu, not one of the window's own
    } else if (msg.message == WM_SYSCOMMAND) {
        // The system's own entries arrive here too, so SC_CLOSE is returned like any other
        // command; 0x0013 reads as 0x0010.
        read.command = static_cast<int>(msg.wParam & kSystemCommandBits);
    }
    return read;
}
