/*
 * Paints the wizard's header and turns clicks on its step tabs into requests. A tab the user picks
 * is first undone and then reported to the handler, and the owner confirms the step by setting the
 * tab itself. A flag tells such settings apart from the user's own, and the remembered tab is the
 * one to return to.
 */
#include "frame/HeaderBar.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTabBar>

#include "frame/BarIcons.h"
#include "frame/StepTable.h"

namespace {
constexpr int kTabHeight = 24;
}

CHeaderBar::CHeaderBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("headerbar323"));
    setAccessibleName(QCoreApplication::translate("StepTable", kWizardTitle));
    setFixedHeight(kHeight);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QStringLiteral("QVTabCtrl3027"));
    m_pTabs->setAccessibleName(QCoreApplication::translate("CHeaderBar", "wizard steps"));
    m_pTabs->setDrawBase(false);
    m_pTabs->setExpanding(true);
    m_pTabs->setFocusPolicy(Qt::StrongFocus);
    for (const StepInfo& s : kSteps)
        m_pTabs->addTab(QCoreApplication::translate("StepTable", s.tabText));
    m_pTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { background: #dfe6ef; color: #1d2b44; border: 1px solid #8ea3bf;"
        " border-bottom: none; padding: 3px 10px; margin-right: 2px; min-width: 90px; }"
        "QTabBar::tab:selected { background: #ffffff; font-weight: bold; }"
        "QTabBar::tab:hover:!selected { background: #eef3f9; }"
        "QTabBar::tab:focus { color: #0a46a0; }"));
    // Connected after the tabs are added, because a QTabBar makes its first tab current and
    // signals that.
    connect(m_pTabs, &QTabBar::currentChanged, this, &CHeaderBar::OnCurrentChanged);
}

void CHeaderBar::SetSubtitle(const QString& subtitle) {
    m_strSubtitle = subtitle;
    update();
}

void CHeaderBar::SetCurrentTab(int index) {
    m_bSetting = true;
    m_pTabs->setCurrentIndex(index);
    m_nShownTab = index;
    m_bSetting = false;
}

int CHeaderBar::GetCurrentTab() const {
    return m_pTabs->currentIndex();
}

void CHeaderBar::OnCurrentChanged(int index) {
    if (m_bSetting || index < 0) return;
    // The frame moves the selection itself: put it back until it decides.
    const int chosen = index;
    // With tab 0 shown and a click on tab 3, the selection goes back to 0 and the handler gets 3.
    // The signal this reset causes comes back here at once and is dropped by m_bSetting, which
    // prevents a loop.
    SetCurrentTab(m_nShownTab);
    if (m_onTab) m_onTab(chosen);
}

void CHeaderBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The tabs take the lowest 24 of the 72 pixels; the emblem and texts are painted in the 48
    // above them.
    m_pTabs->setGeometry(8, height() - kTabHeight, width() - 16, kTabHeight);
}

void CHeaderBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(0x14, 0x2C, 0x5A));
    g.setColorAt(1, QColor(0x2D, 0x5F, 0xA8));
    p.fillRect(rect(), g);
    const int band = height() - kTabHeight;
    p.drawPixmap(10, (band - 40) / 2, CBarIcons::Emblem(40));
    // The title at the right, the step's subtitle beside the emblem.
    QFont title(QStringLiteral("Verdana"));
    title.setPixelSize(21);
    p.setFont(title);
    p.setPen(Qt::white);
    const QString text = QCoreApplication::translate("StepTable", kWizardTitle);
    const int tw = p.fontMetrics().horizontalAdvance(text);
    // Right-aligned by its measured width, 24 pixels from the edge; 32 is the baseline, not the
    // top.
    p.drawText(width() - 24 - tw, 32, text);
    QFont sub(QStringLiteral("Verdana"));
    sub.setPixelSize(15);
    sub.setBold(true);
    p.setFont(sub);
    p.setPen(QColor(0xFF, 0xE0, 0x8A));
    p.drawText(60, 30, m_strSubtitle);
}
