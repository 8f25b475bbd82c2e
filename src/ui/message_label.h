#pragma once

#include <QLabel>

// A message beside or under a field, as every window shows its own: dark red, named for screen
// readers, word-wrapped at the width its column gives it. It holds the height of its lines whether
// it says something or not, so a message that comes or goes never moves another field, and its
// text never widens its column or the window.
class MessageLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kLines = 2;
    MessageLabel(QWidget* parent, const QString& name, int lines = kLines);
};

QLabel* MakeMessageLabel(QWidget* parent, const QString& name, int lines = MessageLabel::kLines);
