#pragma once

#include "json_text.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <string>

// What the statistics' commands and dumps share: the window's pages and its tables as shown.

// The rows of a table as the window shows them, top first, each cell's displayed text.
inline std::string ShownRows(const QAbstractItemModel& model, int rows) {
    std::string json = "[";
    for (int row = 0; row < std::min(rows, model.rowCount()); ++row) {
        if (row > 0) json += ',';
        json += '[';
        for (int column = 0; column < model.columnCount(); ++column) {
            if (column > 0) json += ',';
            json += JsonString(model.data(model.index(row, column)).toString());
        }
        json += ']';
    }
    return json + ']';
}

// The page of the window's tabs that holds the control so named.
inline void ShowPageOf(const QWidget& window, const QWidget& control) {
    auto* tabs = window.findChild<QTabWidget*>();
    for (int page = 0; page < tabs->count(); ++page) {
        if (tabs->widget(page)->isAncestorOf(&control) || tabs->widget(page) == &control)
            tabs->setCurrentIndex(page);
    }
}

inline bool IsPageShown(const QWidget& window, const QWidget& control) {
    const QWidget* page = window.findChild<QTabWidget*>()->currentWidget();
    return page == &control || page->isAncestorOf(&control);
}
