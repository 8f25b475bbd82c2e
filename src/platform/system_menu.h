#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An entry the program adds to a window's system menu (the title bar's menu, Alt+Space).
struct SystemMenuItem {
    int command = 0;           // a multiple of 16 below 0xF000: the system keeps the low bits and the rest
    std::string text;          // UTF-8, '&' before the mnemonic
    bool startsGroup = false;  // a separator comes before it
    bool enabled = true;
};

// Gives the system menu of the native window `window` the items it does not carry yet, in order, and
// greys or enables every one as its `enabled` says, so it can be called again each time the menu
// opens. Where windows have no such menu it does nothing.
void ShowInSystemMenu(std::uintptr_t window, const std::vector<SystemMenuItem>& items);

// What a native message, as the toolkit hands it on with its type, says of the system menu.
struct SystemMenuMessage {
    bool opening = false;        // the menu is about to open: its items' states are due
    std::optional<int> command;  // an entry was chosen: its command, without the system's low bits
};
SystemMenuMessage ReadSystemMenuMessage(std::string_view messageType, const void* message);
