#include "ui/quorvela_app.h"

#include "dialogkit/qt_translations.h"
#include "dialogkit/shipped_faces.h"
#include "ui/program_folders.h"
#include "ui/quorvela_dlg.h"

CQuorvelaApp::CQuorvelaApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows are laid out to the pixel from their templates. Fusion draws a chosen toggle's
    // large caption whole, where Windows' own style clips it to the button, so every system and
    // desktop gets the same window.
    setStyle(QStringLiteral("Fusion"));
    dk::InstallItalianQtTranslation(dk::QtTranslationFolders(RunningExecutableFolder()));
    dk::RegisterShippedFaces(RunningExecutableFolder());
}

CQuorvelaApp::~CQuorvelaApp() = default;

bool CQuorvelaApp::InitInstance() {
    CQuorvelaDlg dialog(PrepareProgramFolders(RunningExecutableFolder()));
    dialog.DoModal();
    return false;
}
