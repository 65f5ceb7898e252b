#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QMarginsF>
#include <QRect>
#include <QString>
#include <QStringList>

#include "editing/Choosers.h"
#include "editing/EditFunnel.h"
#include "imaging/Color.h"

class QWidget;

namespace qv {

class CDesignObject;
class CDesignPage;
class CDesignText;

// What the text bar offers new texts, and what it shows of the selected one.
struct TextDefaults {
    QString font = QStringLiteral("Verdana");
    double size = 7.5;  // mm
    COLORREF color = 0;
    bool bold = false, italic = false, underline = false;
    int lineDistance = 15;  // %
};

// The editing commands on the page: one selection, and every change through
// the edit funnel. Commands act on the selection and do nothing without a
// fitting one. The page view supplies the window side through the host.
class CPageEditor {
public:
    struct Host {
        std::function<QWidget*()> owner;
        // Re-render with the object at `index` rebuilt (-1: all) and repaint.
        std::function<void(int index)> redraw;
        std::function<void()> setModified;
        // The selection or its values changed: tracker and text bar follow.
        std::function<void()> selectionChanged;
        // Picture files chosen in the open-image dialog (several when `many`).
        std::function<QStringList(QWidget* owner, const QString& folder, bool many)> pickPictures;
        // Printer margins of the page in mm (left, top, right, bottom).
        std::function<QMarginsF()> margins;
        QString programDir;
    };
    // Alignment commands of the zoom bar.
    enum class Align { CentreH, CentreV, Left, Right, Top, Bottom };
    enum class Drag { Move, Resize, Rotate };

    CPageEditor(CDesignPage& page, Host host, std::unique_ptr<CChoosers> choosers = nullptr);
    ~CPageEditor();

    CDesignPage& Page() { return page_; }
    CEditFunnel& Funnel() { return funnel_; }
    CChoosers& Choosers() { return *choosers_; }
    TextDefaults& Defaults() { return defaults_; }

    // --- selection
    CDesignObject* Selected() const;
    CDesignText* SelectedText() const;
    void Select(CDesignObject* object);
    // Tab: the next object in array order (backward: the previous one), lines
    // skipped. False, the selection unchanged, after the last (before the
    // first): the keyboard focus then leaves the page.
    bool SelectNext(bool backward);
    // The first object (or the last), lines skipped; false on a page without any.
    bool SelectFirst(bool last);
    // The design was emptied or replaced: selection and history go.
    void Reset();
    // Resets when the page was emptied or loaded since the last look.
    void Sync();

    // --- undo
    bool Undo();
    bool Redo();

    // --- texts
    // The address list's field names the text dialog offers (none: no offer).
    void SetFieldNames(std::function<QStringList()> names) { fieldNames_ = std::move(names); }
    // With `field`, the new text is «field» (the edit shows it, to be changed on).
    CDesignText* NewText(const QString& field = {});
    // With `field`, «field» is put at the end of the text in the dialog (over
    // the whole text of a new one, `fresh`).
    bool EditText(bool fromMenu, const QString& field = {}, bool fresh = false);
    // «field» into the selected text (a new text without one), in the text dialog.
    bool InsertField(const QString& field);
    bool ChooseFont();
    bool ChooseColor();
    // The bar's size (mm) and line distance (%) for the selected text.
    bool ApplyBarSize(double sizeMm, int lineDistance);
    bool SetTextAlign(int align);
    bool TextPropertiesDialog();

    // --- pictures
    int InsertPictures();
    bool PasteNewPicture();
    bool CopyPicture();
    bool ReplacePictureFromClipboard();
    bool ImagePropertiesDialog();

    // --- calendars
    bool CalendarPropertiesDialog();

    // --- any selection
    bool Rotate90();
    bool Mirror(int bit);  // 1 left-right, 2 top-bottom
    bool DeleteSelection(const QString& description);
    bool Restack(bool toFront);
    bool AlignOnPage(Align how);
    // Arrow keys: one millimetre; a burst of presses is one undo step.
    bool MoveBy(double dxMm, double dyMm);
    void EndMoveBurst() { funnel_.History().BreakCoalescing(); }
    bool OpenProperties();

    // The result of a tracker drag: the selection's rectangle in page pixels
    // before and after (for moves and resizes) or its new angle.
    bool ApplyDrag(Drag kind, const QRect& before, const QRect& after, double angle);

private:
    QWidget* Owner() const { return host_.owner ? host_.owner() : nullptr; }
    void Redraw(int index);
    QString PictureFolder() const;
    void RememberFolder(const QString& file);

    CDesignPage& page_;
    Host host_;
    std::function<QStringList()> fieldNames_;
    std::unique_ptr<CChoosers> choosers_;
    CEditFunnel funnel_;
    CDesignObject* selected_ = nullptr;
    TextDefaults defaults_;
    QString lastPictureFolder_;
    std::uint64_t generation_ = 0;
};

}  // namespace qv
