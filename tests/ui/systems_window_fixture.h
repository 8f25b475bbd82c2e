#pragma once

#include "main_window_fixture.h"

#include "ui/systems_window.h"

// "Sistemi..." opened over the real main window on 2019 as the updater writes it, its wheel Bari,
// the bet's; each test types its own massa.
class OpenSystemsWindow : public MainWindowTest {
protected:
    static constexpr int kBari = 0;

    void SetUp() override {
        QUORVELA_REQUIRE_SHARED_DATA();
        StartOnTheEighteenthOfApril2019();
        if (HasFatalFailure()) return;
        Click(WheelToggle(kBari));
        dialog->DispatchSysCommand(ids::kSystemsCommand);
        Settle();
        window = dialog->Systems();
        ASSERT_NE(window, nullptr);
    }

    SystemsWindow* window = nullptr;
};
