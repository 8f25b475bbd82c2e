/*
 * Shows the running balance of a bet as a chart, with a summary below and a button that saves the
 * picture. Any change of the two settings goes through Rebuild, which computes the figures afresh,
 * chooses between the chart and a message, and hands the points to the view. The figures stay in
 * m_figures because the view's hover text is made from them on demand, by index.
 */
#include "ui/balance_chart_window.h"

#include "dialogkit/message_box.h"
#include "platform/whole_file.h"
#include "ui/close_button.h"
#include "ui/saldo_chart_view.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;

QString ScreenText(const std::string& text) { return QString::fromStdString(text); }

// Gives date, category and balance parted by middle dots; the whole text is put together as UTF-8
// and converted once.
QString ToolTipOf(const ChartPoint& point) {
    return ScreenText(ItalianDate(point.date) + " \u00b7 " + std::string(CategoryName(point.best)) +
                      " \u00b7 saldo " + ItalianMoney(BalanceCents(point.balance)));
}

}  // namespace

BalanceChartWindow::BalanceChartWindow(const DrawArchive& archive, int currentDraw, int drawCount,
                                       const QString& numbersText, const QString& wheelsText, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_archive(archive),
      m_currentDraw(currentDraw),
      m_drawCount(drawCount),
      m_numbersText(numbersText.toStdString()),
      m_wheelsText(wheelsText.toStdString()),
      m_playedWheelsOnly(new QCheckBox(QStringLiteral("Solo ruote giocate"), this)),
      m_draws(new QSpinBox(this)),
      m_saveImage(new QPushButton(QStringLiteral("Salva immagine..."), this)),
      m_view(new SaldoChartView(this)),
      m_nothing(new QLabel(this)),
      m_summary(new QLabel(this)) {
    // The window deletes itself when closed, so it must be created with new, as ShowBalanceChart
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title());
    setAccessibleName(Title());
    resize(kWidth, kHeight);

    m_playedWheelsOnly->setAccessibleName(m_playedWheelsOnly->text());
    // The upper limit is the number of draws after the current one: with 10 draws and the current
    // one 7, up to 3. The clamp keeps the range valid when none follow.
    m_draws->setRange(0, std::max(drawCount - currentDraw, 0));
    // Qt shows this text in place of the minimum, so 0 reads as "tutti".
    m_draws->setSpecialValueText(QStringLiteral("tutti"));
    m_draws->setAccessibleName(QStringLiteral("Colpi"));
    m_saveImage->setAccessibleName(QStringLiteral("Salva immagine"));
    m_view->setAccessibleName(QStringLiteral("Grafico"));
    m_nothing->setAlignment(Qt::AlignCenter);
    m_nothing->setAccessibleName(QStringLiteral("Nulla da disegnare"));
    m_summary->setAccessibleName(QStringLiteral("Riepilogo"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* settings = new QHBoxLayout;
    auto* drawsLabel = new QLabel(QStringLiteral("&Colpi"), this);
    drawsLabel->setBuddy(m_draws);
    settings->addWidget(m_playedWheelsOnly);
    settings->addSpacing(kWidth / 40);
    settings->addWidget(drawsLabel);
    settings->addWidget(m_draws);
    settings->addStretch();
    settings->addWidget(m_saveImage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addWidget(m_view, 1);
    // The message has the same stretch as the view; Rebuild shows one and hides the other, so
    // whichever is visible fills the same room.
    layout->addWidget(m_nothing, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(MakeCloseButton(*this), 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    // Connected only after the range is set, so building the controls triggers no rebuild; the
    // single call below draws the first chart.
    connect(m_playedWheelsOnly, &QCheckBox::toggled, this, [this] { Rebuild(); });
    connect(m_draws, &QSpinBox::valueChanged, this, [this] { Rebuild(); });
    connect(m_saveImage, &QPushButton::clicked, this, [this] { OnSaveImage(); });
    Rebuild();
}

void BalanceChartWindow::Rebuild() {
    const ChartSettings settings{m_playedWheelsOnly->isChecked(), m_draws->value()};
    // Must come before FillChart, which takes both the points and the hover text from m_figures.
    m_figures =
        BuildBalanceChart(m_archive, m_currentDraw, m_drawCount, m_numbersText, m_wheelsText, settings);
    // A text in nothingToDraw is the sign that there is no chart: it replaces the view, hides the
    // summary and disables saving.
    const bool nothing = !m_figures.nothingToDraw.empty();
    m_nothing->setText(ScreenText(m_figures.nothingToDraw));
    m_nothing->setVisible(nothing);
    m_view->setVisible(!nothing);
    m_saveImage->setEnabled(!nothing);
    QStringList summary;
    for (const std::string& line : m_figures.summary) summary << ScreenText(line);
    m_summary->setText(summary.join(u'\n'));
    m_summary->setVisible(!nothing);
    FillChart();
}

void BalanceChartWindow::FillChart() {
    std::vector<SaldoPoint> points;
    points.reserve(m_figures.points.size());
    // One point goes in for each of the figures, in the same order, so index k means the same draw
    // in the view and in m_figures.
    for (const ChartPoint& point : m_figures.points)
        points.push_back({point.date, point.balance, point.wins});
    m_view->Show(ScreenText(m_figures.title), std::move(points),
                 [this](std::size_t k) { return ToolTipOf(m_figures.points[k]); });
}

QString BalanceChartWindow::HoverText(std::size_t k) const { return m_view->HoverText(k); }

// The picture is first encoded in memory and written only if that worked, so a failed encoding
// never touches the file. Both failures fall through to the one message, each with its own reason.
bool BalanceChartWindow::SaveImage(const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    // Grabs the view as it stands, so the image has the size the chart has on the screen.
    if (!m_view->grab().save(&buffer, "PNG")) {
        reason = "non \u00e8 stato possibile comporre l'immagine PNG del grafico";
    } else if (WriteWholeFile(std::filesystem::path(path.toStdU16String()),
                              std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                              IfPresent::Replace, reason) == WholeFileResult::Written) {
        return true;
    }
    // Both texts go into a single arg call, so a path that itself contains "%2" is not taken for a
    // placeholder.
    dk::ShowMessageBox(this, QStringLiteral("L'immagine non \u00e8 stata salvata in %1: %2")
                                 .arg(path, QString::fromStdString(reason)));
    return false;
}

void BalanceChartWindow::OnSaveImage() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva immagine"),
                                                      QStringLiteral("grafico-del-saldo.png"),
                                                      QStringLiteral("Immagini PNG (*.png)"));
    // The path is empty when the player dismisses the dialog, which is no error and needs no
    // message.
    if (!path.isEmpty()) SaveImage(path);
}

BalanceChartWindow* ShowBalanceChart(QWidget* parent, const DrawArchive& archive, int currentDraw,
                                     int drawCount, const QString& numbersText, const QString& wheelsText) {
    // The caller gets a pointer it does not own: it dangles once the window has been closed and
    // deleted.
    auto* window = new BalanceChartWindow(archive, currentDraw, drawCount, numbersText, wheelsText, parent);
    window->show();
    window->activateWindow();
    return window;
}
