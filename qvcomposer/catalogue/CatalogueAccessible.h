#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The catalogue view to assistive technology: a list whose items are the
// grid's cells (name = caption, selected state, "press" selects the cell).
// Installed once as an accessibility factory.
void InstallCatalogueAccessibility();
QAccessibleInterface* CatalogueAccessibleFactory(const QString& className, QObject* object);
