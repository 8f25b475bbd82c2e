// The system menu of a real native window: the items added, their order, separators and greying.
#include "platform/system_menu.h"

#include "platform/windows_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plain top-level window with a title bar, so it has a system menu of its own; destroyed with
// the test. Wine makes no window without a display: these tests then skip, and the suite runs them
// again on a virtual screen (platform_system_menu_on_screen).
class NativeWindow {
public:
    NativeWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        ::RegisterClassW(&windowClass);  // fails harmlessly once a test before has registered it
        m_handle =
            ::CreateWindowExW(0, kClassName, L"Prova", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320,
                              200, nullptr, nullptr, windowClass.hInstance, nullptr);
        m_error = ::GetLastError();
    }
    ~NativeWindow() {
        if (m_handle != nullptr) ::DestroyWindow(m_handle);
    }
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND handle() const { return m_handle; }
    // Wine without a display has no desktop window to be the parent of any other.
    bool noDisplay() const { return m_handle == nullptr && m_error == ERROR_INVALID_WINDOW_HANDLE; }
    DWORD error() const { return m_error; }
    std::uintptr_t id() const { return reinterpret_cast<std::uintptr_t>(m_handle); }
    HMENU menu() const { return ::GetSystemMenu(m_handle, FALSE); }

private:
    static constexpr const wchar_t* kClassName = L"QuorvelaSystemMenuTest";
    HWND m_handle = nullptr;
    DWORD m_error = 0;
};

std::wstring TextAt(HMENU menu, int position) {
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

bool IsSeparatorAt(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    return ::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) != 0 &&
           (info.fType & MFT_SEPARATOR) != 0;
}

bool IsGreyed(HMENU menu, int command) {
    return (::GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

const std::vector<SystemMenuItem> kItems = {
    {16, "&Informazioni su Quorvela...", true, true},
    {48, "S&tatistiche...", true, true},
    {176, "Mo&difica la giocata richiamata", false, false},
    {192, "Perch\xC3\xA9 \xE2\x82\xAC", false, true},  // "Perché €": UTF-8 beyond ASCII
};

TEST(SystemMenuWin, AppendsTheItemsInOrderAfterASeparatorPerGroupGreyedAsAsked) {
    NativeWindow window;
    if (window.noDisplay()) GTEST_SKIP() << "no display to make a window on";
    ASSERT_NE(window.handle(), nullptr) << "error " << window.error();
    ASSERT_NE(window.menu(), nullptr);
    const int before = ::GetMenuItemCount(window.menu());
    ASSERT_GT(before, 0);

    ShowInSystemMenu(window.id(), kItems);

    HMENU menu = window.menu();
    ASSERT_EQ(::GetMenuItemCount(menu), before + 6);  // two separators, four items
    EXPECT_TRUE(IsSeparatorAt(menu, before));
    EXPECT_EQ(TextAt(menu, before + 1), L"&Informazioni su Quorvela...");
    EXPECT_TRUE(IsSeparatorAt(menu, before + 2));
    EXPECT_EQ(TextAt(menu, before + 3), L"S&tatistiche...");
    EXPECT_EQ(TextAt(menu, before + 4), L"Mo&difica la giocata richiamata");
    EXPECT_EQ(TextAt(menu, before + 5), L"Perch\u00E9 \u20AC");
    EXPECT_EQ(::GetMenuItemID(menu, before + 1), 16U);
    EXPECT_EQ(::GetMenuItemID(menu, before + 4), 176U);
    EXPECT_FALSE(IsGreyed(menu, 16));
    EXPECT_FALSE(IsGreyed(menu, 48));
    EXPECT_TRUE(IsGreyed(menu, 176));
}

// Called again each time the menu opens: nothing is added twice, only the greying follows.
TEST(SystemMenuWin, ASecondCallAddsNothingAndChangesOnlyTheGreying) {
    NativeWindow window;
    if (window.noDisplay()) GTEST_SKIP() << "no display to make a window on";
    ASSERT_NE(window.handle(), nullptr) << "error " << window.error();
    ShowInSystemMenu(window.id(), kItems);
    const int count = ::GetMenuItemCount(window.menu());

    std::vector<SystemMenuItem> changed = kItems;
    changed[1].enabled = false;
    changed[2].enabled = true;
    ShowInSystemMenu(window.id(), changed);

    HMENU menu = window.menu();
    EXPECT_EQ(::GetMenuItemCount(menu), count);
    EXPECT_TRUE(IsGreyed(menu, 48));
    EXPECT_FALSE(IsGreyed(menu, 176));
    EXPECT_FALSE(IsGreyed(menu, 16));
}

MSG MessageOf(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

TEST(SystemMenuWin, ReadsTheChosenCommandWithoutTheSystemsLowBits) {
    const MSG chosen = MessageOf(WM_SYSCOMMAND, 176 | 0x3, 0);
    EXPECT_EQ(ReadSystemMenuMessage("windows_generic_MSG", &chosen).command, 176);
    const MSG close = MessageOf(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(ReadSystemMenuMessage("windows_generic_MSG", &close).command, static_cast<int>(SC_CLOSE));
    const MSG command = MessageOf(WM_COMMAND, 176, 0);
    EXPECT_FALSE(ReadSystemMenuMessage("windows_generic_MSG", &command).command.has_value());
}

TEST(SystemMenuWin, TellsTheSystemMenuOpeningFromAnotherMenu) {
    const MSG system = MessageOf(WM_INITMENUPOPUP, 0, MAKELPARAM(0, TRUE));
    EXPECT_TRUE(ReadSystemMenuMessage("windows_generic_MSG", &system).opening);
    const MSG other = MessageOf(WM_INITMENUPOPUP, 0, MAKELPARAM(0, FALSE));
    EXPECT_FALSE(ReadSystemMenuMessage("windows_generic_MSG", &other).opening);
    // The same message under another toolkit's name is not read at all.
    EXPECT_FALSE(ReadSystemMenuMessage("xcb_generic_event_t", &system).opening);
}

}  // namespace
