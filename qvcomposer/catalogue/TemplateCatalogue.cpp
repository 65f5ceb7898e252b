/*
 * Reads the category list and one settings file per category into memory, and turns the names
 * found there into paths. LoadCategories is the entry point: for each listed category it gets the
 * file path from CategoryFilePath and lets LoadTemplates fill the entry before storing it. The
 * names come from files, so both path helpers answer an unacceptable one with an empty string,
 * which callers must test for. The constructor reads nothing; the catalogue stays empty until
 * LoadCategories runs.
 */
#include "catalogue/TemplateCatalogue.h"

#include <algorithm>

#include "AppPaths.h"
#include "catalogue/ProfileFile.h"
#include "platform/FileNames.h"

namespace {

const QString kListSection = QStringLiteral("TEMPLATECATEGORY");

QString Key(const char* word, int i) {
    return QString::fromLatin1(word) + QString::number(i);
}

// Bounds the loops and the reserve: a Count of -3 gives 0 and 20000 gives 10000.
int CappedCount(const CProfileFile& file, const QString& section) {
    return std::clamp(file.GetInt(section, QStringLiteral("Count")), 0,
                      CTemplateCatalogue::kMaxCount);
}

}  // namespace

CTemplateCatalogue::Folders CTemplateCatalogue::InstalledFolders() {
    Folders f;
    f.programDir = CAppPaths::ProgramDir();
    f.thumbDir = CAppPaths::TemplateThumbDir();
    f.templateDir = CAppPaths::TemplateDir();
    f.userDir = CAppPaths::UserTemplateDir();
    f.mugDir = CAppPaths::TemplateDir() + QStringLiteral("FotoTassen");
    return f;
}

CTemplateCatalogue::CTemplateCatalogue(Folders folders) : m_folders(std::move(folders)) {}

int CTemplateCatalogue::LoadCategories(const QString& listFile) {
    // References and pointers taken from Categories() before this call become invalid here.
    m_categories.clear();
    const CProfileFile list(listFile);
    const int count = CappedCount(list, kListSection);
    m_categories.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        CTemplateCategory category;
        category.name = list.GetString(kListSection, Key("Name", i));
        category.thumb = list.GetString(kListSection, Key("Thumb", i));
        category.categoryId = list.GetInt(kListSection, Key("CategoryID", i));
        // A refused name leaves the category in the list without templates, so positions still
        // match the list file.
        const QString file = CategoryFilePath(category.name);
        if (!file.isEmpty()) LoadTemplates(category, file);
        m_categories.push_back(std::move(category));
    }
    return 0;
}

int CTemplateCatalogue::LoadTemplates(CTemplateCategory& category,
                                      const QString& categoryFile) const {
    const CProfileFile file(categoryFile);
    const int count = CappedCount(file, category.name);
    // Keys count from 0, so a Count of 2 reads FileName0 and FileName1; a second call on the same
    // category adds its entries again.
    for (int i = 0; i < count; ++i)
        category.templates.push_back({file.GetString(category.name, Key("FileName", i)),
                                      file.GetString(category.name, Key("ThumbName", i)),
                                      file.GetString(category.name, Key("ThumbFileName", i))});
    return 0;
}

QString CTemplateCatalogue::CategoryFilePath(const QString& name) const {
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    if (name.trimmed().isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return {};
    for (QChar c : name)
        if (kRefused.contains(c) || c.unicode() < 32) return {};
    return qv::FileNames::resolveNoCase(
        qv::FileNames::join(m_folders.programDir, name + QStringLiteral(".cfg")));
}

QString CTemplateCatalogue::FolderOf(int categoryId) const {
    if (categoryId == kPersonal) return m_folders.userDir;
    if (categoryId == kMugs) return m_folders.mugDir;
    return {};
}

QString CTemplateCatalogue::InsideFolder(const QString& folder, const QString& relative) {
    QString name = relative;
    name.replace('\\', '/');
    // Refuses rooted names and drive names: "C:x.png" has its colon at index 1.
    if (name.isEmpty() || name.startsWith('/') || (name.size() > 1 && name[1] == ':')) return {};
    // Only a whole part of ".." is refused: "a/../b" fails, "a..b" passes.
    for (const QString& part : name.split('/', Qt::SkipEmptyParts))
        if (part == QStringLiteral("..")) return {};
    return qv::FileNames::resolveNoCase(qv::FileNames::join(folder, name));
}

// IsLabelGroup tests this result for emptiness, so adding a case also makes that id a label group.
QString CTemplateCatalogue::GroupName(int categoryId) {
    switch (categoryId) {
        case kBusinessCards:
            return QStringLiteral("Visitenkarten");
        case kGreetingCards:
        case kGreetingCards2:
            return QStringLiteral("Glückwunschkarten");
        case kFolderLabels:
            return QStringLiteral("Ordneretiketten und Schilder");
        case kDiscLabels:
            return QStringLiteral("CD/DVD/Video Etiketten");
        default:
            return {};
    }
}
