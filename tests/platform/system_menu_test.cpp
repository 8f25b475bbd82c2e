#include "platform/system_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Messages of a toolkit that are not a Windows message: what a Qt program hands on under X11 or
// Wayland, and a Windows type with nothing behind it. None may be taken for a menu's command.
TEST(SystemMenu, AMessageOfAnotherKindSaysNothingOfTheMenu) {
    std::array<std::uint8_t, 64> eventBytes{};
    eventBytes.fill(0x10);  // would read as command 16 if taken for a WM_SYSCOMMAND
    for (const char* type : {"xcb_generic_event_t", "wayland", ""}) {
        const SystemMenuMessage read = ReadSystemMenuMessage(type, eventBytes.data());
        EXPECT_FALSE(read.opening) << type;
        EXPECT_FALSE(read.command.has_value()) << type;
    }
    const SystemMenuMessage empty = ReadSystemMenuMessage("windows_generic_MSG", nullptr);
    EXPECT_FALSE(empty.opening);
    EXPECT_FALSE(empty.command.has_value());
}

}  // namespace
