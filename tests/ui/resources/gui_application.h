#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

// Pictures and rich text need a GUI application; one is made on first use and lives until exit.
inline void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "window_resources_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
