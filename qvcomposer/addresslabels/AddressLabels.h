#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "merge/AddressList.h"
#include "merge/FilledTexts.h"
#include "model/PrintComposer.h"
#include "model/RenderParameters.h"

class QWidget;

namespace qv {
class CDesignObject;
class CDesignPage;
class PrintTarget;
}  // namespace qv

// The address list of the print step: chosen by the user (a CSV or vCard
// file, shown first in a preview of its first records), remembered per
// template in the user's settings, never stored in the template. While a list
// is in use the page shows one record filled into its texts («Name» «Ort»),
// stepped through with Previous and Next; where the page shows the labels of
// its sheet, it shows the sheet holding that record as printing fills it (each
// label its own record, from the start label on), and printing fills one label
// per record (MergeJob). Only the drawing shows the records (the page view's
// cell content): the page's texts stay as written, so whatever saves the
// design while a list is in use saves its fields.
class CAddressLabels {
public:
    using PageFn = std::function<qv::CDesignPage&()>;
    // Hands the page view what each label shows while a list is in use; an
    // empty callback when the view draws the page as it is again.
    using ShowCellsFn = std::function<void(qv::CellContent)>;
    CAddressLabels(PageFn page, QWidget* window, std::function<void()> refreshView,
                   ShowCellsFn showCells);
    ~CAddressLabels();

    // Asks for the list (file dialog "qvcomposer-openaddresses", preview
    // dialog "qvcomposer-addresslist"); true when a list is now in use.
    bool Choose(const QString& templatePath);
    // Asks for a list only to know its field names (the text step's "insert
    // field"); remembered for the template as Choose does. True when it has fields.
    bool ChooseForFields(const QString& templatePath);
    // The field names of the list in use, else of the list remembered for the
    // template (or chosen for its fields); none without a list.
    QStringList FieldNames(const QString& templatePath);
    // Takes a list into use without asking (false with a message when it
    // cannot be read).
    bool Use(const QString& listPath, const QString& templatePath);
    // Entering step 6: the list remembered for the template, if it still reads.
    void Enter(const QString& templatePath);
    // Leaving step 6, or putting the list away: the texts as written again.
    void Leave();
    void Clear();

    bool Active() const { return m_list.has_value(); }
    const qv::AddressList* List() const { return m_list ? &*m_list : nullptr; }
    QString ListPath() const { return m_strPath; }
    int Shown() const { return m_nShown; }
    void ShowRecord(int index);
    void Next() { ShowRecord(m_nShown + 1); }
    void Previous() { ShowRecord(m_nShown - 1); }

    // Prints the merged labels when a list is in use; nothing without one.
    std::optional<qv::PrintResult> Print(qv::PrintTarget& target, const qv::PrintRequest& request,
                                         int startLabel);

    // The settings key that remembers a template's list.
    static QString SettingsKey(const QString& templatePath);
    static constexpr const char* kOpenDialogName = "qvcomposer-openaddresses";

private:
    // The file and preview dialogs; true when the user took the list at `path`.
    bool Ask(QString* path);
    // What label `label` of the sheet on view shows of `object`.
    qv::CellObject Cell(const qv::CDesignObject& object, int label);
    // Gives the view the labels' content (with a list in use) or takes it back.
    void ShowCells(bool on);

    PageFn m_page;
    QWidget* m_pWindow;
    std::function<void()> m_refresh;
    ShowCellsFn m_showCells;
    std::optional<qv::AddressList> m_list;
    QString m_strPath;
    QString m_strFieldsPath;  // a list chosen for its field names only
    struct FieldsCache {
        QString path;
        QDateTime modified;
        QStringList names;
    };
    FieldsCache m_fieldsCache;  // the field names last read, and of which file
    int m_nShown = 0;
    std::uint64_t m_generation = 0;           // the page's contents the filled texts belong to
    std::optional<qv::FilledTexts> m_filled;  // the labels' stand-ins while a list is in use
};
