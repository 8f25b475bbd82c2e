#include "ui/about_dlg.h"

#include "ui/resources/templates.h"

CAboutDlg::CAboutDlg(QWidget* parent) : dk::Dialog(AboutDialogTemplate(), parent) {}

CAboutDlg::~CAboutDlg() = default;
