/*
 * Builds a pale yellow strip holding one sentence and two buttons, and leaves it hidden until its
 * owner shows it. The reload button only emits ReloadAsked, so reading the archive again is left
 * to the code connected to that signal, and nothing here hides the strip after that click. The
 * other button hides the strip and emits nothing. The child widgets are created with the strip as
 * parent, so Qt deletes them with it.
 */
#include "ui/reload_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ReloadNotice::ReloadNotice(QWidget* parent)
    : QFrame(parent),
      m_reload(new QPushButton(QStringLiteral("Ricarica estrazioni"), this)),
      m_notNow(new QPushButton(QStringLiteral("Non ora"), this)) {
    setAccessibleName(QStringLiteral("Avviso archivio"));
    setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its own Window colour unless this is set; without it the tint
    // below would not show.
    setAutoFillBackground(true);
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, QColor(255, 243, 205));
    // The text colour is fixed together with the background. Under a dark theme the inherited text
    // would be light and hard to read on the pale yellow. The label and its text pick this up
    // through palette inheritance.
    tinted.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(tinted);

    auto* text = new QLabel(QStringLiteral("L'archivio delle estrazioni (storico.txt) è cambiato."), this);
    text->setAccessibleName(QStringLiteral("Testo dell'avviso"));
    m_reload->setAccessibleName(QStringLiteral("Ricarica estrazioni"));
    m_notNow->setAccessibleName(QStringLiteral("Non ora"));
    // A click on the notice leaves the focus where the player was typing.
    for (QPushButton* button : {m_reload, m_notNow}) button->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    constexpr int kMargin = 2;
    // The left margin is 2 * 3 = 6 pixels, so the text does not touch the frame; the other three
    // sides get 2 to keep the strip low.
    layout->setContentsMargins(kMargin * 3, kMargin, kMargin, kMargin);
    // Stretch 1 gives the spare width to the text, so both buttons keep their own width at the
    // right end.
    layout->addWidget(text, 1);
    layout->addWidget(m_reload);
    layout->addWidget(m_notNow);

    // The lambda drops the checked flag that clicked carries. With this as context object, the
    // connection ends when the notice is destroyed.
    connect(m_reload, &QPushButton::clicked, this, [this] { Q_EMIT ReloadAsked(); });
    connect(m_notNow, &QPushButton::clicked, this, [this] { hide(); });
    // A child hidden explicitly stays hidden when its parent window is shown, so the strip appears
    // only after a call to show().
    hide();
}
