#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small installation for the wizard's tests: a program folder with a
// category list, category files, thumbnails, design templates, personal and
// mug templates and the empty pages, and CAppPaths pointed at it.
//
// Categories, in list order:
//   0 "Einladungen" (1): three templates, the second without a thumbnail
//   1 "Leere Seite" (9), 2 "Kalender" (10), 3 "Etiketten" (11)
//   4 "Visitenkarten" (15): one picture template
//   5 "Eigene Vorlagen" (8): personal folder with two designs and one without preview
//   6 "Fototassen" (13): mug folder with one design
class CatalogueFixture {
public:
    CatalogueFixture();

    QString Dir() const { return m_dir.path(); }
    QString Path(const QString& relative) const;
    // A design template with one text, saved at `path`; false when saving failed.
    static bool WriteTemplate(const QString& path, const QString& text, double width = 210,
                              double height = 297);
    static QImage Thumbnail(QColor color, QSize size = {120, 150});
    bool WriteCategoryList(const QString& text);

private:
    QTemporaryDir m_dir;
};
