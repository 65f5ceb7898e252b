#pragma once

#include <functional>

#include <QWidget>

class QAction;
class QHBoxLayout;
class QToolButton;

// The bar of one wizard step at the bottom of the main frame: "back" at the
// left, "continue" and "Exit" at the right, and between them the step's own
// commands as each feature adds them. Its buttons trigger the frame's
// command actions, so they are enabled and disabled with them.
class CStepBar final : public QWidget {
public:
    static constexpr int kHeight = 64;
    using ActionFor = std::function<QAction*(int id)>;

    CStepBar(int step, int barId, ActionFor actionFor, QWidget* parent = nullptr);

    int GetStep() const { return m_nStep; }
    // A button for command `id` in the step's command area, in the order added.
    QToolButton* AddCommandButton(int id);
    // Any other control of the step (the print bar's fields, say).
    void AddWidget(QWidget* widget);
    // The button of command `id` on this bar; null when there is none.
    QToolButton* GetButton(int id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* MakeButton(int id);

    int m_nStep;
    ActionFor m_actionFor;
    QHBoxLayout* m_pCommands = nullptr;  // owned by the bar's layout
};
