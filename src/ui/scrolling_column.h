#pragma once

#include <QScrollArea>

// A column of fields that keeps every row whole where the screen is short: it gives up height by
// scrolling, never by squeezing its rows, and asks no more height than its rows need, so where they
// fit it looks as they would without it. Its rows keep one width whether the scroll bar shows or not,
// so no state of the window moves them sideways, and they never scroll sideways.
class ScrollingColumn : public QScrollArea {
    Q_OBJECT
public:
    ScrollingColumn(QWidget* parent, QWidget* content);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int BarWidth() const;
    void PlaceRows();
};
