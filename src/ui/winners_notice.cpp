#include "ui/winners_notice.h"

#include <QHBoxLayout>
#include <QPushButton>

WinnersNotice::WinnersNotice(QWidget* parent)
    : QFrame(parent),
      m_text(new QPushButton(this)),
      m_notNow(new QPushButton(QStringLiteral("Non ora"), this)) {
    setAccessibleName(QStringLiteral("Avviso giocate vincenti"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, QColor(220, 240, 214));
    tinted.setColor(QPalette::WindowText, QColor(0, 0, 0));
    tinted.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    setPalette(tinted);

    // The whole text is the link: a flat button, so that a keyboard and a screen reader reach it too.
    m_text->setFlat(true);
    m_text->setAccessibleName(QStringLiteral("Giocate vincenti"));
    m_text->setStyleSheet(QStringLiteral("text-align: left; text-decoration: underline;"));
    m_notNow->setAccessibleName(QStringLiteral("Non ora"));
    // A click on the notice leaves the focus where the player was typing.
    for (QPushButton* button : {m_text, m_notNow}) button->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    constexpr int kMargin = 2;
    layout->setContentsMargins(kMargin * 3, kMargin, kMargin, kMargin);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_notNow);

    connect(m_text, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT OpenAsked();
    });
    connect(m_notNow, &QPushButton::clicked, this, [this] { hide(); });
    hide();
}

void WinnersNotice::Tell(const QString& text) {
    m_text->setText(text);
    setVisible(!text.isEmpty());
    if (!text.isEmpty()) raise();
}

QString WinnersNotice::Text() const { return isVisible() ? m_text->text() : QString(); }
