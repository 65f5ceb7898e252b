/*
 * Presents the design page to screen readers as a list with one item for each object that is not a
 * line. The factory creates a PageAccessible for the view, which creates its ObjectAccessible
 * items on demand and keeps their ids. Items store a position in the list, not a pointer, and look
 * the object up through Selectable at each question. Selection and actions go through the
 * CPageEditing of the view's window, so without one the items can still be read but not operated.
 */
#include "editing/PageAccessible.h"

#include <map>

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTransform>
#include <QWindow>

#include "app/ComposerDocument.h"
#include "editing/PageEditing.h"
#include "frame/MainFrame.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platform/Language.h"
#include "view/DesignView.h"

namespace qv {

QString AccessibleObjectName(const CDesignObject& object) {
    switch (object.GetType()) {
        case CDesignObject::kText: {
            const auto& text = static_cast<const CDesignText&>(object);
            // simplified turns line breaks and runs of spaces into single spaces, so a text of
            // several lines is read as one name.
            return QCoreApplication::translate("PageAccessible", "Text: ") +
                   text.GetText().simplified();
        }
        case CDesignObject::kImage: {
            const Bitmap& picture = static_cast<const CDesignImage&>(object).GetPicture();
            return QCoreApplication::translate("PageAccessible", "Photo %1 × %2")
                .arg(picture.width())
                .arg(picture.height());
        }
        case CDesignObject::kCalendar: {
            const auto& calendar = static_cast<const CDesignCalendar&>(object);
            // A month outside 1 to 12 leaves the name empty. An empty current language selects
            // English month names explicitly, because the default locale could be another one.
            const QString month =
                calendar.GetMonth() >= 1 && calendar.GetMonth() <= 12
                    ? (Language::current().isEmpty() ? QLocale(QLocale::English) : QLocale())
                          .standaloneMonthName(calendar.GetMonth(), QLocale::LongFormat)
                    : QString();
            return QCoreApplication::translate("PageAccessible", "Calendar %1 %2")
                .arg(month)
                .arg(calendar.GetYear());
        }
        default:
            return QCoreApplication::translate("PageAccessible", "Line");
    }
}

QString AccessibleObjectDescription(const CDesignObject& object) {
    const auto mm = [](double v) { return QString::number(v, 'f', 1); };
    QString text = QCoreApplication::translate("PageAccessible", "at %1 mm, %2 mm; %3 × %4 mm")
                       .arg(mm(object.GetX()), mm(object.GetY()), mm(object.GetWidthMm()),
                            mm(object.GetHeightMm()));
    // An upright object gets no angle. Otherwise the angle has at most four significant digits:
    // 12.3456 is read as 12.35.
    if (object.GetAngle() != 0.0)
        text += QCoreApplication::translate("PageAccessible", "; turned %1°")
                    .arg(QString::number(object.GetAngle(), 'g', 4));
    return text;
}

namespace {

const QString kEditAction = QStringLiteral("edit");

// Gives null for a view outside a main frame or in a frame without editing; the callers below
// check for that.
CPageEditing* EditingOfView(const CDesignView* view) {
    auto* frame = view ? qobject_cast<CMainFrame*>(view->window()) : nullptr;
    return frame ? EditingOf(*frame) : nullptr;
}

// The objects a user can select, in drawing order (lines are never hit).
std::vector<CDesignObject*> Selectable(const CDesignView* view) {
    // The positions in this list are the child numbers of the accessible page.
    // CPageEditing::NotifySelection counts the same way, so both must leave out the same objects:
    // with a text, a line and a photo on the page, the photo is child 1.
    std::vector<CDesignObject*> out;
    if (!view) return out;
    CDesignPage& page = view->GetDocument().Page();
    for (int i = 0; i < page.GetSize(); ++i)
        if (page.GetAt(i)->GetType() != CDesignObject::kLine) out.push_back(page.GetAt(i));
    return out;
}

// One design object of the page.
class ObjectAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ObjectAccessible(CDesignView* view, int index) : m_view(view), m_index(index) {}

    // Looked up afresh on each call. If objects are deleted, an item past the end becomes invalid
    // instead of pointing at freed memory; after a change of order, the same item speaks for
    // whatever object now has its position.
    CDesignObject* Object() const {
        const auto objects = Selectable(m_view);
        return m_index < int(objects.size()) ? objects[std::size_t(m_index)] : nullptr;
    }
    bool isValid() const override { return Object() != nullptr; }
    // A design object is no QObject, so the link to the widget tree runs through parent() and
    // window().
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
        const CDesignObject* o = Object();
        if (!o) return {};
        if (t == QAccessible::Name) return AccessibleObjectName(*o);
        if (t == QAccessible::Description) return AccessibleObjectDescription(*o);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const CDesignObject* o = Object();
        if (!o || !m_view) return {};
        // The turned rectangle's bounds on the screen.
        const QRectF px(o->GetPixelRect());
        // Turning about the centre takes a move there, the rotation and the move back. A 100 × 50
        // rectangle turned by 90° gets bounds of 50 × 100 around the same centre.
        QTransform turn;
        turn.translate(px.center().x(), px.center().y());
        turn.rotate(o->GetAngle());
        turn.translate(-px.center().x(), -px.center().y());
        // Unturned objects keep their exact pixel rectangle, since toAlignedRect may round
        // outwards. The result is still relative to the page bitmap, so the bitmap's place in the
        // viewport is added before mapping to the screen.
        QRect r = o->GetAngle() == 0.0 ? o->GetPixelRect() : turn.mapRect(px).toAlignedRect();
        r.translate(m_view->GetDestRect().topLeft());
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        CPageEditing* editing = EditingOfView(m_view);
        const CDesignObject* o = Object();
        s.selected = editing && o && editing->Editor().Selected() == o;
        // No check of m_view is needed here: selected can only be true when the view led to an
        // editing object.
        s.focused = s.selected && m_view->hasFocus();
        s.invisible = !m_view || !m_view->isVisible();
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt finds the actions through this cast; without it the methods below would not be
        // offered to a reader.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return {pressAction(), setFocusAction(), kEditAction};
    }
    QString localizedActionDescription(const QString& name) const override {
        if (name == kEditAction)
            return QCoreApplication::translate("PageAccessible", "Opens the object's properties");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        CPageEditing* editing = EditingOfView(m_view);
        CDesignObject* o = Object();
        if (!editing || !o) return;
        // Both actions select the object, but only the focus action also moves the keyboard to the
        // page.
        if (name == pressAction() || name == setFocusAction()) {
            editing->Editor().Select(o);
            if (name == setFocusAction()) m_view->setFocus(Qt::OtherFocusReason);
        } else if (name == kEditAction) {
            editing->Editor().Select(o);
            editing->Editor().OpenProperties();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // These names are only announced; the keys themselves are handled in
        // CPageEditing::KeyPress.
        if (name == kEditAction) return {QStringLiteral("Return")};
        if (name == setFocusAction()) return {QStringLiteral("Tab")};
        return {};
    }

private:
    QPointer<CDesignView> m_view;
    int m_index;
};

// The page: a list of the objects (the scroll bars and the viewport are no
// part of what a reader should walk).
class PageAccessible final : public QAccessibleWidget {
public:
    explicit PageAccessible(CDesignView* view) : QAccessibleWidget(view, QAccessible::List) {}
    CDesignView* view() const { return static_cast<CDesignView*>(widget()); }
    int childCount() const override { return int(Selectable(view()).size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // An item is reused while Qt still knows its id, so a reader gets the same interface for
        // the same position. Registering hands the item to Qt, which owns it from then on; if it
        // has been dropped there, a new one takes its place in the map.
        auto it = m_items.find(index);
        if (it != m_items.end() && QAccessible::accessibleInterface(it->second))
            return QAccessible::accessibleInterface(it->second);
        auto* item = new ObjectAccessible(view(), index);
        m_items[index] = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches the items handed out so far. Their entries stay in the map when the page gets
        // shorter, hence the comparison with the present count.
        for (const auto& [index, id] : m_items)
            if (QAccessible::accessibleInterface(id) == child)
                return index < childCount() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Runs from the last drawn object to the first, so the topmost one wins where objects
        // overlap. The test uses the upright bounds of a turned object, corners included.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        CPageEditing* editing = EditingOfView(view());
        if (!editing || !view()->hasFocus()) return nullptr;
        const auto objects = Selectable(view());
        // The list position of the selected object is also its child number. A selected line is
        // not in the list and gives null.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == editing->Editor().Selected()) return child(int(i));
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const int n = childCount();
            return n == 1 ? QCoreApplication::translate("PageAccessible", "1 object")
                          : QCoreApplication::translate("PageAccessible", "%1 objects").arg(n);
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Mutable because child() is const in Qt's interface but fills this map on demand.
    mutable std::map<int, QAccessible::Id> m_items;
};

// The pointer position: "pointer position" by name, the coordinates as value.
class PointerPositionAccessible final : public QAccessibleWidget {
public:
    explicit PointerPositionAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* PageAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<CDesignView*>(object)) return new PageAccessible(view);
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->objectName() == QLatin1String("control1028"))
        return new PointerPositionAccessible(label);
    return nullptr;
}

void InstallPageAccessibility() {
    // The static local installs the factory on the first call only, while the loop below runs on
    // each call and also reaches widgets created in the meantime.
    static const bool installed = [] {
        QAccessible::installFactory(&PageAccessibleFactory);
        return true;
    }();
    (void)installed;
    // An interface asked for before the factory was there is the plain
    // widget's, and Qt keeps it: drop it, so that the next question gets ours.
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool view = dynamic_cast<CDesignView*>(widget) != nullptr;
        if (!view && widget->objectName() != QLatin1String("control1028")) continue;
        QAccessibleInterface* current = QAccessible::queryAccessibleInterface(widget);
        if (!current) continue;
        // Interfaces of our own classes are kept, so a repeated call does not invalidate items
        // that a reader already holds.
        const bool ours = view ? dynamic_cast<PageAccessible*>(current) != nullptr
                               : dynamic_cast<PointerPositionAccessible*>(current) != nullptr;
        if (!ours) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

}  // namespace qv
