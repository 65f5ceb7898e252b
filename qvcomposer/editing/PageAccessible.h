#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace qv {

class CDesignObject;

// The page view to assistive technology: a list whose items are the design's
// objects in drawing order ("Text: Einladung", "Photo 1200 × 900", "Calendar
// December 2026"), each with its position and size in millimetres as
// description, the selection as the selected item (focused while the page has
// the keyboard), and the actions "press" (select) and "edit" (the object's
// properties). The zoom bar's pointer position gives its text as value.
// Installed once as an accessibility factory.
void InstallPageAccessibility();
QAccessibleInterface* PageAccessibleFactory(const QString& className, QObject* object);

// What an object is called and where it lies, as read out.
QString AccessibleObjectName(const CDesignObject& object);
QString AccessibleObjectDescription(const CDesignObject& object);

}  // namespace qv
