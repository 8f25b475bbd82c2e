#include "ui/resources/artwork.h"

#include "dialogkit/resources.h"
#include "ui/resources/control_ids.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QStringList>

#include <array>

namespace {

// The colours of the Italian flag, a little deepened so they hold on white and on dark panels.
const QColor kGreen(0, 140, 69);
const QColor kRed(206, 43, 55);
const QColor kInk(28, 32, 38);

constexpr std::array kIconSizes = {16, 24, 32, 48, 64, 128, 256};
constexpr int kCloseBitmapSize = 32;

// Below this size the number on the ball would be a smudge, so the ball carries the colours only.
constexpr int kSmallestSizeWithNumber = 32;

QFont NumberFont(qreal pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setWeight(QFont::Black);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A lottery ball in green, white and red with a bold 90, the highest number of the game.
QPixmap DrawBall(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const qreal s = size;
    const qreal outline = qMax<qreal>(1.0, s / 32.0);
    const qreal margin = qMax<qreal>(0.5, s / 32.0) + outline / 2.0;
    const QRectF ball(margin, margin, s - 2 * margin, s - 2 * margin);
    QPainterPath ballPath;
    ballPath.addEllipse(ball);

    // Body: white with a soft shade towards the lower right, so it reads as a sphere.
    QRadialGradient body(ball.left() + ball.width() * 0.35, ball.top() + ball.height() * 0.3,
                         ball.width() * 0.8);
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.7, QColor(238, 238, 232));
    body.setColorAt(1.0, QColor(200, 200, 194));
    painter.fillPath(ballPath, body);

    // The two coloured sides of the flag, clipped to the ball.
    painter.save();
    painter.setClipPath(ballPath);
    const qreal band = ball.width() * (size < kSmallestSizeWithNumber ? 0.34 : 0.2);
    QLinearGradient green(ball.topLeft(), ball.bottomLeft());
    green.setColorAt(0.0, kGreen.lighter(115));
    green.setColorAt(1.0, kGreen.darker(125));
    painter.fillRect(QRectF(ball.left(), ball.top(), band, ball.height()), green);
    QLinearGradient red(ball.topRight(), ball.bottomRight());
    red.setColorAt(0.0, kRed.lighter(115));
    red.setColorAt(1.0, kRed.darker(125));
    painter.fillRect(QRectF(ball.right() - band, ball.top(), band, ball.height()), red);
    painter.restore();

    if (size >= kSmallestSizeWithNumber) {
        const QRectF face = ball.adjusted(band, 0, -band, 0);
        painter.setFont(NumberFont(ball.width() * 0.4));
        painter.setPen(kInk);
        painter.drawText(face.translated(0, s * 0.01), Qt::AlignCenter, QStringLiteral("90"));
    }

    // Gloss in the upper left, then a dark rim that keeps the ball apart from any background.
    QRadialGradient gloss(ball.left() + ball.width() * 0.32, ball.top() + ball.height() * 0.24,
                          ball.width() * 0.3);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(ballPath, gloss);
    painter.setPen(QPen(kInk, outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ball);
    return pixmap;
}

}  // namespace

QIcon MakeProgramIcon() {
    QIcon icon;
    for (const int size : kIconSizes) icon.addPixmap(DrawBall(size));
    return icon;
}

// An open door with a green arrow leaving through it: "go out", the close button's meaning.
QPixmap MakeCloseBitmap() {
    QPixmap pixmap(kCloseBitmapSize, kCloseBitmapSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Door frame, the dark opening and the leaf swung inwards.
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(QColor(60, 64, 72));
    painter.drawRect(QRectF(4.5, 3.5, 15, 25));
    const QPolygonF leaf({QPointF(4.5, 3.5), QPointF(13.5, 6.5), QPointF(13.5, 31.0), QPointF(4.5, 28.5)});
    painter.setBrush(QColor(176, 112, 56));
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 214, 90));
    painter.drawEllipse(QPointF(11.3, 18.0), 1.3, 1.3);

    // The arrow out of the door, towards the right.
    QPainterPath arrow;
    arrow.moveTo(12, 13.5);
    arrow.lineTo(21, 13.5);
    arrow.lineTo(21, 8.5);
    arrow.lineTo(30, 16);
    arrow.lineTo(21, 23.5);
    arrow.lineTo(21, 18.5);
    arrow.lineTo(12, 18.5);
    arrow.closeSubpath();
    painter.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kGreen);
    painter.drawPath(arrow);
    return pixmap;
}

void RegisterProgramResources() {
    dk::RegisterResourceIcon(ids::kProgramIcon, MakeProgramIcon());
    dk::RegisterResourceIcon(ids::kCloseBitmap, QIcon(MakeCloseBitmap()));
}
