#pragma once

#include <QApplication>

// The application: Qt's own texts in Italian, the same style on every system; it builds the main
// window, runs it modally and ends the program when it ends.
class CQuorvelaApp : public QApplication {
    Q_OBJECT
public:
    CQuorvelaApp(int& argc, char** argv);
    ~CQuorvelaApp() override;

    // Runs the main window to its end; false: no message loop of the application's own follows.
    bool InitInstance();
};
