#include "ui/scrolling_column.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Short of room, the column still shows this many lines of its rows.
constexpr int kLeastLines = 6;

}  // namespace

ScrollingColumn::ScrollingColumn(QWidget* parent, QWidget* content) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column sizes its rows itself, leaving the scroll bar's room whether it shows or not.
    setWidgetResizable(false);
    setWidget(content);
    content->installEventFilter(this);
    // Room beyond what the rows need goes to the window's other parts.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

int ScrollingColumn::BarWidth() const { return verticalScrollBar()->sizeHint().width(); }

QSize ScrollingColumn::sizeHint() const {
    const QSize rows = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return {rows.width() + BarWidth(), rows.height()};
}

QSize ScrollingColumn::minimumSizeHint() const {
    return {widget()->minimumSizeHint().width() + BarWidth(), fontMetrics().lineSpacing() * kLeastLines};
}

bool ScrollingColumn::eventFilter(QObject* watched, QEvent* event) {
    const bool handled = QScrollArea::eventFilter(watched, event);
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        PlaceRows();
        updateGeometry();
    }
    return handled;
}

void ScrollingColumn::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    PlaceRows();
}

void ScrollingColumn::PlaceRows() {
    QWidget* rows = widget();
    const int width = std::max(this->width() - BarWidth(), rows->minimumSizeHint().width());
    const int height = std::max(rows->sizeHint().height(), rows->minimumSizeHint().height());
    rows->resize(width, height);
}
