#include "ui/about_dlg.h"

#include "ui/resources/templates.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// A window manager cuts a title wider than its window ("Informazio...u Quorvela"). Its title font
// and buttons are its own, so room is kept for a bold font a quarter larger than the window's,
// the window's icon and three buttons.
constexpr double kTitleFontScale = 1.25;
constexpr int kTitleBarButtons = 4;

int TitleBarWidth(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarButtons * 2 * metrics.height();
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : dk::Dialog(AboutDialogTemplate(), parent) {
    setFixedSize(std::max(width(), TitleBarWidth(*this)), height());
}

CAboutDlg::~CAboutDlg() = default;
