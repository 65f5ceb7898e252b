#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include "imaging/Bitmap.h"
#include "model/DesignObject.h"
#include "model/LayoutItem.h"
#include "model/RenderParameters.h"
#include "model/TemplateStream.h"

class QIODevice;
class QPainter;
class QRegion;

namespace qv {

class CDesignCalendar;
class CDesignImage;
class CDesignText;
class CSheetItem;
class TemplateStream;

// The design: an ordered array of design objects (index 0 drawn first, the
// last on top) and an array of layout items describing the label stock, on a
// page of a given size in millimetres. The page owns both.
class CDesignPage {
public:
    CDesignPage();
    ~CDesignPage();
    CDesignPage(const CDesignPage&) = delete;
    CDesignPage& operator=(const CDesignPage&) = delete;

    // --- the object array
    int GetSize() const { return int(m_objects.size()); }
    CDesignObject* GetAt(int i) const;
    int Add(std::unique_ptr<CDesignObject> object);  // appends on top; its index
    void InsertAt(int i, std::unique_ptr<CDesignObject> object);
    std::unique_ptr<CDesignObject> RemoveAt(int i);  // ownership passes to the caller
    int IndexOf(const CDesignObject* object) const;  // -1 when absent
    // From the top down, the first object whose HitTest takes the pixel point.
    CDesignObject* HitTest(int x, int y) const;

    // Creation, each setting the new object's fields in this order and appending it.
    CDesignImage* AddImage(const Bitmap& bitmap, double x, double y, double angle, double height,
                           int opaque, int mirror);
    CDesignText* AddText(const QString& text, const QString& font, double angle, double height,
                         double x, double y, int opaque, int mirror, ColorRef color);
    CDesignCalendar* AddCalendar(int year, int month, const QString& dayFont,
                                 const QString& headFont, double angle, double height, double width,
                                 double x, double y, int mirror, ColorRef color,
                                 ColorRef lastColumnColor, ColorRef backColor);

    // Deletes every object and every item; size, output rectangle, flags and
    // label multiples keep their values.
    void DeleteContents();
    // Counts the times the page was emptied (DeleteContents, loading), so that
    // holders of object pointers (the editor's selection and undo history)
    // can tell that theirs are gone.
    std::uint64_t GetContentsGeneration() const { return m_nGeneration; }

    // --- the item array
    int GetItemCount() const { return int(m_items.size()); }
    CLayoutItem* GetItem(int i) const;
    void AddItem(std::unique_ptr<CLayoutItem> item);
    std::unique_ptr<CLayoutItem> RemoveItem(int i);
    bool HasAdjustmentItem() const;
    // Rows, columns, pitch and the full label range from the first item, when it
    // is a label sheet; otherwise nothing changes.
    void ApplyLabelSheet();
    // (Left, Top, Left + LabelWidth, Top + LabelHeight) of the first item when it
    // is a label sheet (round labels: the height is LabelWidth too); else zero.
    QRectF GetFirstLabelRect() const;

    // --- drawing (qv::PageRenderer draws; the page is only read meanwhile)
    // The scale and origin of the page view, which the objects and items take:
    // their hit tests and pixel rectangles are in the view's pixels, and their
    // cached pictures are kept at this scale.
    void SetScale(double scale, int originX, int originY);
    // PageRenderer::Paint with the page's own parameters (RenderParameters::ForPage).
    void Draw(QPainter* dc, DrawMode mode, int index = -1) const;
    void Draw(QPainter* dc, int mode, int index) const {
        Draw(dc, static_cast<DrawMode>(mode), index);
    }
    // Makes the 150-pixel preview (PageRenderer::RenderPreview) for GetPreview.
    void RenderPreview();
    const Bitmap& GetPreview() const { return m_bmpPreview; }
    // Takes the labels of every layout item (at the page's scale, placed at the
    // origin) out of `region`: what is left is the sheet outside the labels.
    void CutLabels(QRegion* region, int originX, int originY) const;

    // --- pictures placed by the wizard
    // The margin in millimetres around a picture placed with FitPicture.
    static constexpr double kFitMargin = 5.0;
    bool FitPicture(const QString& path);
    bool PlacePictureInLabel(const QString& path, bool bBleed, bool bRotate, bool bThirdItem);

    // --- the template file
    int Save(const QString& path);
    // Why the last Save or Load failed, in words for the user; empty after success.
    QString GetLastError() const { return m_strLastError; }
    // The meaning of a template result code.
    static QString CodeText(int code);
    // With PictureLoad::SizesOnly the pictures are not decoded: the objects know
    // only their stored sizes (CDesignImage::GetPictureSize, CBkTexture::m_storedSize).
    int Load(const QString& path, PictureLoad pictures = PictureLoad::Pixels);
    // The loading steps after opening, on any readable device (DeleteContents first).
    int LoadFrom(QIODevice& device, const QString& path,
                 PictureLoad pictures = PictureLoad::Pixels);
    int SaveTo(QIODevice& device);

    // --- label multiples and flags
    void GetLabelSheet(int* rows, int* cols, double* pitchX, double* pitchY, int* first,
                       int* last) const;
    void SetLabelSheet(int rows, int cols, double pitchX, double pitchY, int first, int last);
    void SetMultiLabel(bool on) { m_bMultiLabel = on ? 1 : 0; }
    bool GetMultiLabel() const { return m_bMultiLabel != 0; }
    void SetShowTextures(bool on) { m_bShowTextures = on ? 1 : 0; }
    bool GetShowTextures() const { return m_bShowTextures != 0; }

    double GetPageWidth() const { return m_dPageWidth; }
    double GetPageHeight() const { return m_dPageHeight; }
    void SetPageSize(double width, double height);
    void SetOutputRect(double left, double top, double right, double bottom);
    QRectF GetOutputRect() const;  // from (left, top) to (right, bottom)
    double GetScale() const { return m_dScale; }
    QPoint GetOrigin() const { return m_ptOrigin; }
    QString GetLastPicture() const { return m_strLastPicture; }
    QString GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path) { m_strPathName = path; }

private:
    int WriteRecords(TemplateStream& file);
    int ReadRecords(QIODevice& device, const QString& path, PictureLoad pictures);
    const CSheetItem* SheetItemAt(int i) const;

    std::vector<std::unique_ptr<CDesignObject>> m_objects;
    std::uint64_t m_nGeneration = 0;
    double m_dPageWidth = 210.0;
    double m_dPageHeight = 297.0;
    double m_dOutLeft = 5.0;
    double m_dOutTop = 5.0;
    double m_dOutRight = 5.0;
    double m_dOutBottom = 5.0;
    double m_dScale = 1.0;
    QPoint m_ptOrigin{0, 0};
    bool m_bViewScale = false;  // SetScale was called: objects added later take the scale
    QString m_strLastPicture;
    QString m_strPathName;
    QString m_strLastError;
    Bitmap m_bmpPreview;
    std::vector<std::unique_ptr<CLayoutItem>> m_items;
    std::int32_t m_bMultiLabel = 0;
    std::int32_t m_bShowTextures = 0;
    std::int32_t m_nRows = 0;
    std::int32_t m_nCols = 0;
    double m_dPitchX = 0.0;
    double m_dPitchY = 0.0;
    std::int32_t m_nFirstLabel = 0;
    std::int32_t m_nLastLabel = 0;
};

}  // namespace qv
