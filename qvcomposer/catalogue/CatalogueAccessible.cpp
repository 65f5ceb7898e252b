/*
 * Presents the catalogue grid to Qt's accessibility layer as a list with one child per cell. The
 * factory makes the list object for a catalogue view, and the list makes cell objects when a child
 * is first asked for. A cell stores just the view and its index and reads caption, position and
 * selection from the view at each query. After the grid is refilled, the same cell object
 * therefore describes whatever item now stands at its index.
 */
#include "catalogue/CatalogueAccessible.h"

#include <map>

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include "catalogue/QvcomposerView.h"

namespace {

// One cell of the grid.
class CellAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CellAccessible(CQvcomposerView* view, int index) : m_view(view), m_index(index) {}

    // The grid may have been refilled with fewer items since this object was made: index 7 is no
    // longer valid once the view holds 5.
    bool isValid() const override { return m_view && m_index < m_view->GetItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_view);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_view ? m_view->GetCaption(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // GetCellRect answers in content coordinates, so the scroll position comes off before mapping
    // to the screen: a cell at content y 500, with the bar at 200, lies at y 300 of the viewport.
    QRect rect() const override {
        if (!m_view) return {};
        const QPoint scroll(m_view->horizontalScrollBar()->value(),
                            m_view->verticalScrollBar()->value());
        const QRect cell = m_view->GetCellRect(m_index).translated(-scroll);
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_view && m_view->GetSelectedIndex() == m_index;
        // s.selected is false when the view is gone, which keeps this line from reaching through a
        // null pointer.
        s.focused = s.selected && m_view->hasFocus();
        // In steps 3-6 the catalogue is hidden: its cells are not showing.
        s.invisible = !m_view || !m_view->isVisible();
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: the action interface is a second base
        // class with its own address inside the object, and the caller casts the pointer straight
        // back to that type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Takes the same route as mouse and keyboard, so the chosen file, scrolling and
        // description follow along.
        if (m_view && name == pressAction()) m_view->SelectItem(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CQvcomposerView> m_view;
    int m_index;
};

class CatalogueAccessible final : public QAccessibleWidget {
public:
    explicit CatalogueAccessible(CQvcomposerView* view)
        : QAccessibleWidget(view, QAccessible::List) {}
    CQvcomposerView* view() const { return static_cast<CQvcomposerView*>(widget()); }
    int childCount() const override { return view()->GetItemCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // One interface per cell, kept by Qt's registry once made.
        auto it = m_cells.find(index);
        // An id may outlive its interface in the registry, so it is looked up again before use. If
        // nothing is found, a new cell is made below and its id replaces the old one.
        if (it != m_cells.end() && QAccessible::accessibleInterface(it->second))
            return QAccessible::accessibleInterface(it->second);
        auto* cell = new CellAccessible(view(), index);
        // Registering hands ownership of the cell to Qt; this class keeps the id and must not
        // delete the object.
        m_cells[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    // Searches the cells made so far; an interface that child() did not hand out gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : m_cells)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }

private:
    // Cell index to registry id. Mutable because the const child() fills it on demand.
    mutable std::map<int, QAccessible::Id> m_cells;
};

}  // namespace

QAccessibleInterface* CatalogueAccessibleFactory(const QString&, QObject* object) {
    // Returning null for other objects lets Qt go on to its other factories.
    if (auto* view = qobject_cast<CQvcomposerView*>(object)) return new CatalogueAccessible(view);
    return nullptr;
}

void InstallCatalogueAccessibility() {
    // The static local runs the lambda on the first call alone, so constructing further views does
    // not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&CatalogueAccessibleFactory);
        return true;
    }();
    (void)installed;
}
