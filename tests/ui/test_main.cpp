#include "ui/quorvela_app.h"

#include <gtest/gtest.h>

// The window tests share the program's own application, made before the first test and ended after
// the last, while Qt's own objects still exist; Qt's texts are in Italian, as in the program.
// Listing the tests happens outside CTest's environment, so the offscreen platform is the default.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    CQuorvelaApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
