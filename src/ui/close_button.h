#pragma once

class QPushButton;
class QWidget;

// Every window the program adds beside the main one has a "Chiudi" button and closes on Esc, as
// dialogs do. This makes the button (its place in the layout is the window's to choose) and binds
// Esc to the same close.
QPushButton* MakeCloseButton(QWidget& window);
