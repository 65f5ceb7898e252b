/*
 * Flattens the frame's controls into one list and links neighbours in it. CollectWidget and
 * CollectLayout call each other, going down until they meet a widget that takes the Tab focus.
 * TabChain gathers the results in keyboard order, and ApplyTabOrder hands them to Qt pair by pair.
 */
#include "frame/TabOrder.h"

#include <algorithm>

#include <QLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "catalogue/QvcomposerView.h"
#include "commands/CommandIds.h"
#include "frame/HeaderBar.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "frame/StepTable.h"
#include "view/DesignView.h"
#include "view/ZoomBar.h"

namespace {

void CollectLayout(const QLayout* layout, std::vector<QWidget*>& out);

// A control that takes the focus itself stands for its inner parts (a spin
// box for its edit); a container gives its controls in the order shown.
void CollectWidget(QWidget* w, std::vector<QWidget*>& out) {
    if (!w) return;
    if (w->focusPolicy() & Qt::TabFocus) {
        out.push_back(w);
        return;
    }
    if (w->layout()) {
        CollectLayout(w->layout(), out);
        return;
    }
    // Without a layout there is no order of display to follow, so the children come in the order
    // Qt holds them.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        CollectWidget(child, out);
}

void CollectLayout(const QLayout* layout, std::vector<QWidget*>& out) {
    // Spacers and stretches have neither widget nor layout and fall through.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            CollectWidget(item->widget(), out);
        else if (item->layout())
            CollectLayout(item->layout(), out);
    }
}

}  // namespace

std::vector<QWidget*> TabChain(CMainFrame& frame) {
    std::vector<QWidget*> chain;
    std::vector<QWidget*> wizard;  // back, continue, Exit of every step
    for (int step = kFirstStep; step <= kLastStep; ++step) {
        CStepBar* bar = frame.GetStepBar(step);
        if (!bar || !bar->layout()) continue;
        // Back, continue and Exit are held apart so that they can follow the page. A bar showing
        // back, A, B, continue, Exit adds A and B to the chain and the other three to wizard.
        const QWidget* own[] = {bar->GetButton(cmd::ID_WIZBACK), bar->GetButton(cmd::ID_WIZNEXT),
                                bar->GetButton(cmd::ID_WIZEXIT)};
        std::vector<QWidget*> controls;
        CollectLayout(bar->layout(), controls);
        for (QWidget* w : controls)
            if (std::find(std::begin(own), std::end(own), w) == std::end(own)) chain.push_back(w);
        for (int id : {cmd::ID_WIZBACK, cmd::ID_WIZNEXT, cmd::ID_WIZEXIT})
            if (QWidget* w = bar->GetButton(id)) wizard.push_back(w);
    }
    chain.push_back(frame.GetCatalogueView());
    chain.push_back(frame.GetDesignView());
    chain.insert(chain.end(), wizard.begin(), wizard.end());
    if (frame.GetHeaderBar()) chain.push_back(frame.GetHeaderBar()->GetTabs());
    if (frame.GetZoomBar() && frame.GetZoomBar()->layout())
        CollectLayout(frame.GetZoomBar()->layout(), chain);
    if (frame.GetPromoPlace()) CollectWidget(frame.GetPromoPlace(), chain);
    // The views and tabs were added unchecked; setTabOrder needs real widgets on both sides.
    chain.erase(std::remove(chain.begin(), chain.end(), nullptr), chain.end());
    return chain;
}

void ApplyTabOrder(CMainFrame& frame) {
    const std::vector<QWidget*> chain = TabChain(frame);
    // A, B, C gives the links A to B and B to C; fewer than two widgets give none.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
