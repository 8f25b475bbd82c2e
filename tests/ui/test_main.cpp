#include <QApplication>

#include <gtest/gtest.h>

// The window tests share one application, made before the first test and ended after the last,
// while Qt's own objects still exist.
// Listing the tests happens outside CTest's environment, so the offscreen platform is the default.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
