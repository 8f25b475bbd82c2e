#include "platform/system_menu.h"

// The window manager draws the title bar here and gives programs no menu of it to add to; the
// same items live in the window's context menu.
void ShowInSystemMenu(std::uintptr_t /*window*/, const std::vector<SystemMenuItem>& /*items*/) {}

SystemMenuMessage ReadSystemMenuMessage(std::string_view /*messageType*/, const void* /*message*/) {
    return {};
}
