#include "dialogkit/fonts.h"

#include <QString>
#include <QStringList>

namespace dk {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kBoldWeight = 700;

}  // namespace

int FontHeightForPoints(int points, int logicalDpi) { return -(points * logicalDpi) / kPointsPerInch; }

QFont CreateBoldFont(int points, int logicalDpi) {
    QFont font(QStringLiteral("Century SchoolBook"));
    // C059 (URW), the face the windows are measured with, comes first wherever it is, the Windows
    // program folder included (shipped_faces.h); TeX Gyre Schola is another metric twin of
    // Century Schoolbook.
    font.setFamilies({QStringLiteral("C059"), QStringLiteral("Century SchoolBook"),
                      QStringLiteral("Century Schoolbook"), QStringLiteral("Century Schoolbook L"),
                      QStringLiteral("TeX Gyre Schola"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setWeight(static_cast<QFont::Weight>(kBoldWeight));
    font.setPixelSize(-FontHeightForPoints(points, logicalDpi));
    return font;
}

int LogicalDpiY(const QWidget& widget) { return widget.logicalDpiY(); }

}  // namespace dk
