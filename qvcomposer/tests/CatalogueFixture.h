#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "TempInstallation.h"

// A small installation for the wizard's tests: a program folder with a
// category list, category files, thumbnails, design templates, personal and
// mug templates and the empty pages, a machine registry of its own with the
// message component registered, and CAppPaths pointed at it.
//
// Categories, in list order:
//   0 "Einladungen" (1): three templates, the second without a thumbnail
//   1 "Leere Seite" (9), 2 "Kalender" (10), 3 "Etiketten" (11)
//   4 "Visitenkarten" (15): one picture template
//   5 "Eigene Vorlagen" (8): personal folder with two designs and one without preview
//   6 "Fototassen" (13): mug folder with one design
// and the label template "LP4711.lqd" (2 × 5 labels) in the label folder.
class CatalogueFixture {
public:
    CatalogueFixture();

    QString Dir() const { return m_install.programDir(); }
    // False when the message component could not be registered.
    bool HasMessages() const { return m_bMessages; }
    QString Path(const QString& relative) const;
    // The installation, to register further components.
    qv::testing::TempInstallation& Installation() { return m_install; }
    // A design template with one text, saved at `path`; false when saving failed.
    static bool WriteTemplate(const QString& path, const QString& text, double width = 210,
                              double height = 297);
    // A sheet of 2 × 5 labels of 85 × 54 mm (product LP4711).
    static bool WriteLabelTemplate(const QString& path);
    static QImage Thumbnail(QColor color, QSize size = {120, 150});
    bool WriteCategoryList(const QString& text);

private:
    qv::testing::TempInstallation m_install;
    bool m_bMessages = false;
};
