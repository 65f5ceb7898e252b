#pragma once

#include <functional>

#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

// The bar above the page view in steps 3-6: the zoom buttons, room for the
// editing commands (alignment, undo, redo) and the pointer's position.
class CZoomBar final : public QWidget {
public:
    using ActionFor = std::function<QAction*(int id)>;

    explicit CZoomBar(ActionFor actionFor, QWidget* parent = nullptr);

    // A button for command `id` after the zoom buttons, in the order added.
    QToolButton* AddCommandButton(int id);
    void AddWidget(QWidget* widget);
    QToolButton* GetButton(int id) const;
    // The status text (control 1028): "X=… Y=…".
    void SetStatusText(const QString& text);
    QString GetStatusText() const;

private:
    QToolButton* MakeButton(int id);

    ActionFor m_actionFor;
    QHBoxLayout* m_pCommands = nullptr;  // owned by the bar's layout
    QLabel* m_pStatus = nullptr;         // child
};
