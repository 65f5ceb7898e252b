#pragma once

#include <vector>

#include <QString>

// One template of a category, as its category file lists it.
struct CTemplateEntry {
    QString fileName;       // design file or picture, relative to the template folder
    QString thumbName;      // picture in the thumbnail folder
    QString thumbFileName;  // the caption
};

// One category of the category list.
struct CTemplateCategory {
    QString name;
    QString thumb;  // picture in the thumbnail folder
    int categoryId = 0;
    std::vector<CTemplateEntry> templates;
};

// The catalogue's files: the category list ("qvcomposer.cfg", section
// "TEMPLATECATEGORY": Count, Name<i>, Thumb<i>, CategoryID<i>) and one file
// per category (section named like it: Count, FileName<i>, ThumbName<i>,
// ThumbFileName<i>). No widgets: the catalogue view shows what this reads.
class CTemplateCatalogue {
public:
    // Category ids with a fixed meaning.
    enum : int {
        kPersonal = 8,
        kBlankPage = 9,
        kCalendar = 10,
        kLabelsByProduct = 11,
        kMugs = 13,
        kBusinessCards = 15,
        kGreetingCards = 16,
        kFolderLabels = 17,
        kDiscLabels = 19,
        kGreetingCards2 = 22,
    };
    // "Count" values past this are read as this many (a damaged file must not
    // make the program read for minutes).
    static constexpr int kMaxCount = 10000;

    struct Folders {
        QString programDir;   // category files lie here
        QString thumbDir;     // thumbnails
        QString templateDir;  // design templates and pictures
        QString userDir;      // personal templates (category 8)
        QString mugDir;       // mug templates (category 13)
    };
    // The folders of the installation (CAppPaths).
    static Folders InstalledFolders();

    explicit CTemplateCatalogue(Folders folders);

    // Empties the catalogue, reads the list and each category's file. 0.
    int LoadCategories(const QString& listFile);
    // Appends the templates of a category file. 0.
    int LoadTemplates(CTemplateCategory& category, const QString& categoryFile) const;

    const std::vector<CTemplateCategory>& Categories() const { return m_categories; }
    const Folders& GetFolders() const { return m_folders; }
    // The category file of a category name; empty when the name cannot be a
    // file name (path separators, "..", characters Windows refuses).
    QString CategoryFilePath(const QString& name) const;
    // The folder listed for categories 8 and 13; empty for the others.
    QString FolderOf(int categoryId) const;

    // folder + a relative name ("\\" read as "/"), found without regard to
    // case; empty when the name is absolute or climbs out of the folder.
    static QString InsideFolder(const QString& folder, const QString& relative);
    // The product group the product selection preselects; empty for other ids.
    static QString GroupName(int categoryId);
    static bool IsLabelGroup(int categoryId) { return !GroupName(categoryId).isEmpty(); }
    // Categories whose wizard flow skips step 2.
    static bool SkipsTemplates(int categoryId) {
        return categoryId == kBlankPage || categoryId == kCalendar ||
               categoryId == kLabelsByProduct;
    }

private:
    Folders m_folders;
    std::vector<CTemplateCategory> m_categories;
};
