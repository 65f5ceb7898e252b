#pragma once

#include <functional>

#include <QWidget>

class QTabBar;

// The bar at the top of the main frame: the emblem at the left, the title
// "Print wizzard" at the right, the step's subtitle, and the six step tabs.
// The tabs only report a click; the frame decides which tab is current.
class CHeaderBar final : public QWidget {
public:
    static constexpr int kHeight = 72;

    explicit CHeaderBar(QWidget* parent = nullptr);

    void SetSubtitle(const QString& subtitle);
    QString GetSubtitle() const { return m_strSubtitle; }
    // Moves the tab selection (index 0-5) without reporting it.
    void SetCurrentTab(int index);
    int GetCurrentTab() const;
    QTabBar* GetTabs() const { return m_pTabs; }
    // Called with the index of a tab the user chose (mouse or keyboard).
    void SetTabHandler(std::function<void(int index)> handler) { m_onTab = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QTabBar* m_pTabs = nullptr;  // child
    QString m_strSubtitle;
    int m_nShownTab = 0;
    bool m_bSetting = false;
    std::function<void(int)> m_onTab;
};
