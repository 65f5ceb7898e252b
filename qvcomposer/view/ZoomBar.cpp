/*
 * Builds a row of buttons that carry no command logic: each takes its QAction from the m_actionFor
 * callback, so text, enabled state and triggering follow the action. MakeButton() serves the fixed
 * zoom buttons and AddCommandButton() alike, and the object name it forms from the id is what
 * GetButton() searches for. Later additions go into the nested m_pCommands layout, which keeps
 * them between the zoom buttons and the status label.
 */
#include "view/ZoomBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "commands/CommandIds.h"

// The callback has to be in its member before the body runs, because MakeButton() calls it through
// m_actionFor.
CZoomBar::CZoomBar(ActionFor actionFor, QWidget* parent)
    : QWidget(parent), m_actionFor(std::move(actionFor)) {
    setObjectName(QStringLiteral("zoombar191"));
    setAccessibleName(QCoreApplication::translate("CZoomBar", "zoom"));
    // A child widget paints its palette's window colour only when it fills its own background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xEF, 0xF4));
    setPalette(pal);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    for (int id : {cmd::ID_ZOOM_200, cmd::ID_ZOOM_150, cmd::ID_ZOOM_100, cmd::ID_ZOOM_75,
                   cmd::ID_ZOOM_50, cmd::ID_ZOOM_ALL})
        layout->addWidget(MakeButton(id));
    layout->addSpacing(16);
    m_pCommands = new QHBoxLayout;
    m_pCommands->setSpacing(2);
    layout->addLayout(m_pCommands);
    // The stretch takes the spare width and holds the status label at the right edge.
    layout->addStretch(1);
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("control1028"));
    m_pStatus->setAccessibleName(QCoreApplication::translate("CZoomBar", "pointer position"));
    m_pStatus->setMinimumWidth(150);
    m_pStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_pStatus);
}

// The callback must supply an action for the id, since its text is read here at once.
QToolButton* CZoomBar::MakeButton(int id) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setDefaultAction(m_actionFor(id));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    const QAction* action = button->defaultAction();
    QString name = action->text();
    // The ampersand marks the shortcut letter and would otherwise be part of the accessible name:
    // "&Undo" becomes "Undo".
    name.remove('&');
    button->setAccessibleName(name.isEmpty() ? action->toolTip() : name);
    return button;
}

QToolButton* CZoomBar::AddCommandButton(int id) {
    QToolButton* button = MakeButton(id);
    if (!button->icon().isNull()) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pCommands->addWidget(button);
    return button;
}

// The bar becomes the widget's parent and deletes it along with itself.
void CZoomBar::AddWidget(QWidget* widget) {
    widget->setParent(this);
    m_pCommands->addWidget(widget);
}

// Null when no button was made for the id.
QToolButton* CZoomBar::GetButton(int id) const {
    return findChild<QToolButton*>(QStringLiteral("button%1").arg(id));
}

void CZoomBar::SetStatusText(const QString& text) {
    m_pStatus->setText(text);
}

QString CZoomBar::GetStatusText() const {
    return m_pStatus->text();
}
