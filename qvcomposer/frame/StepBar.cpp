/*
 * Builds a step's row of buttons from the actions that the frame supplies by command id. The
 * constructor fixes the outer buttons and leaves an inner layout between them, to which
 * AddCommandButton and AddWidget append later. MakeButton and GetButton are tied together by the
 * object name "button<id>", so both must form it alike.
 */
#include "frame/StepBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "commands/CommandIds.h"

CStepBar::CStepBar(int step, int barId, ActionFor actionFor, QWidget* parent)
    : QWidget(parent), m_nStep(step), m_actionFor(std::move(actionFor)) {
    setObjectName(QStringLiteral("stepbar%1").arg(barId));
    setAccessibleName(QCoreApplication::translate("CStepBar", "step %1").arg(step));
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(8);
    layout->addWidget(MakeButton(cmd::ID_WIZBACK));
    layout->addSpacing(16);
    m_pCommands = new QHBoxLayout;
    m_pCommands->setSpacing(6);
    layout->addLayout(m_pCommands);
    layout->addStretch(1);
    layout->addWidget(MakeButton(cmd::ID_WIZNEXT));
    layout->addWidget(MakeButton(cmd::ID_WIZEXIT));
}

QToolButton* CStepBar::MakeButton(int id) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    // The action must exist, as its text is read below. Sharing it gives the button the command's
    // text, icon and enabled state.
    button->setDefaultAction(m_actionFor(id));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumHeight(44);
    const QAction* action = button->defaultAction();
    // The visible text without line breaks names the button; the tooltip when it has none.
    QString name = action->text();
    // A caption "Save\n&design" is thus read out as "Save design".
    name.replace('\n', ' ').remove('&');
    button->setAccessibleName(name.isEmpty() ? action->toolTip() : name);
    return button;
}

QToolButton* CStepBar::AddCommandButton(int id) {
    QToolButton* button = MakeButton(id);
    m_pCommands->addWidget(button);
    return button;
}

void CStepBar::AddWidget(QWidget* widget) {
    // The bar becomes the owner and deletes the widget with itself.
    widget->setParent(this);
    m_pCommands->addWidget(widget);
}

QToolButton* CStepBar::GetButton(int id) const {
    // Layouts do not become parents of widgets, so buttons in the inner layout are direct children
    // too.
    return findChild<QToolButton*>(QStringLiteral("button%1").arg(id), Qt::FindDirectChildrenOnly);
}

void CStepBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xF4, 0xF6, 0xFA));
    g.setColorAt(1, QColor(0xD9, 0xE0, 0xEA));
    p.fillRect(rect(), g);
    p.setPen(QColor(0x8E, 0xA3, 0xBF));
    p.drawLine(0, 0, width(), 0);
}
