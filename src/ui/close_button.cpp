#include "ui/close_button.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

QPushButton* MakeCloseButton(QWidget& window) {
    auto* button = new QPushButton(QStringLiteral("Chiudi"), &window);
    button->setAccessibleName(QStringLiteral("Chiudi"));
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    // Anywhere in the window, as long as a child (an open list, say) does not take Esc for itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
    return button;
}
