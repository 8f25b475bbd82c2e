#pragma once

#include "dialogkit/dialog.h"

// The About box on template 100: the icon, the version line and the maker's notice. A fresh one is
// made for each showing; it changes nothing in the main window.
class CAboutDlg : public dk::Dialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;
};
