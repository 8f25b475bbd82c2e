#include "ui/quorvela_app.h"

#include "dialogkit/qt_translations.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"

CQuorvelaApp::CQuorvelaApp(int& argc, char** argv) : QApplication(argc, argv) {
    dk::InstallItalianQtTranslation(dk::QtTranslationFolders(RunningExecutableFolder()));
}

CQuorvelaApp::~CQuorvelaApp() = default;

bool CQuorvelaApp::InitInstance() {
    CQuorvelaDlg dialog(PrepareProgramFolders(RunningExecutableFolder()));
    dialog.DoModal();
    return false;
}
