#include "dialogkit/dialog_units.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dk {
namespace {

// The letters whose mean width the Windows dialog manager takes as the average character width.
constexpr auto kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAlphabetHalf = 26;
constexpr int kHorizontalUnitsPerBase = 4;
constexpr int kVerticalUnitsPerBase = 8;

// a * b / c rounded half away from zero, as the platform's MulDiv does.
int MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / c : (product - half) / c;
    return static_cast<int>(rounded);
}

}  // namespace

QFont TemplateFont(std::string_view face, int points) {
    const QString family = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    QFont font(family, points);
    // The windows are measured with Liberation Sans (Arial's metrics), which comes with the Windows
    // program too (shipped_faces.h), so it comes first: "MS Sans Serif" differs from one Windows to
    // the next. A wide face such as DejaVu Sans would make the window a third wider.
    font.setFamilies({QStringLiteral("Liberation Sans"), family, QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& templateFont) {
    const QFontMetrics metrics(templateFont);
    const int width = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
    return {(width / kAlphabetHalf + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy) {
    return {MulDiv(x, units.x, kHorizontalUnitsPerBase), MulDiv(y, units.y, kVerticalUnitsPerBase),
            MulDiv(cx, units.x, kHorizontalUnitsPerBase), MulDiv(cy, units.y, kVerticalUnitsPerBase)};
}

}  // namespace dk
