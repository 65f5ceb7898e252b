/*
 * Owns a page's design objects and layout items, places pictures on it, and saves and loads it as
 * a template stream. New entries take on the page's view scale once one is set, and drawing and
 * previews are handed to PageRenderer. Save wraps SaveTo and WriteRecords in an atomic file; Load
 * wraps LoadFrom and ReadRecords, which empty the page before filling it. WriteRecords and
 * ReadRecords describe the same byte order and must change together. The label grid is derived
 * from the first layout item, so the order of the items matters.
 */
#include "model/DesignPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <QFile>
#include <QPainter>
#include <QRegion>

#include "imaging/ImageFile.h"
#include "model/BkTexture.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignText.h"
#include "model/PageRenderer.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"
#include "platform/AtomicFile.h"
#include "platform/SuiteFileHeader.h"

namespace qv {
namespace {

// Nine bytes without a closing zero, so it is compared by length and not as a string.
constexpr char kMark[9] = {'t', 'i', 'r', 'v', 'a', 'n', ' ', 'A', 'G'};
// Follows each object record: -2 when another comes, -1 after the last.
constexpr std::int32_t kMoreObjects = -2;
constexpr std::int32_t kLastObject = -1;

// These sheets use LabelWidth for the label's height as well.
bool isRoundSheet(std::int32_t kind) {
    return kind == CLayoutItem::kDiscSheetItem || kind == CLayoutItem::kDiscSheetItemText;
}

}  // namespace

CDesignPage::CDesignPage() = default;
CDesignPage::~CDesignPage() = default;

// ---------------------------------------------------------------- object array

CDesignObject* CDesignPage::GetAt(int i) const {
    return i >= 0 && i < GetSize() ? m_objects[std::size_t(i)].get() : nullptr;
}

// The object must not be null. Before the page has a view scale, it keeps the scale and origin it
// came with.
int CDesignPage::Add(std::unique_ptr<CDesignObject> object) {
    if (m_bViewScale) object->SetScale(m_dScale, m_ptOrigin.x(), m_ptOrigin.y());
    m_objects.push_back(std::move(object));
    return GetSize() - 1;
}

void CDesignPage::InsertAt(int i, std::unique_ptr<CDesignObject> object) {
    // A negative index inserts at the front, one past the end appends.
    i = std::clamp(i, 0, GetSize());
    if (m_bViewScale) object->SetScale(m_dScale, m_ptOrigin.x(), m_ptOrigin.y());
    m_objects.insert(m_objects.begin() + i, std::move(object));
}

// Ownership passes to the caller and later objects move down by one index; an index out of range
// gives null and changes nothing.
std::unique_ptr<CDesignObject> CDesignPage::RemoveAt(int i) {
    if (i < 0 || i >= GetSize()) return nullptr;
    auto out = std::move(m_objects[std::size_t(i)]);
    m_objects.erase(m_objects.begin() + i);
    return out;
}

int CDesignPage::IndexOf(const CDesignObject* object) const {
    for (int i = 0; i < GetSize(); ++i)
        if (m_objects[std::size_t(i)].get() == object) return i;
    return -1;
}

CDesignObject* CDesignPage::HitTest(int x, int y) const {
    // Backwards, so where objects overlap the later one in the array wins.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (m_objects[std::size_t(i)]->HitTest(x, y)) return m_objects[std::size_t(i)].get();
    return nullptr;
}

// The page owns the new picture; the returned pointer is good until the object is removed or the
// contents are deleted. Only a height is given, as the width follows from the picture's
// proportions.
CDesignImage* CDesignPage::AddImage(const Bitmap& bitmap, double x, double y, double angle,
                                    double height, int opaque, int mirror) {
    auto image = std::make_unique<CDesignImage>();
    image->SetPicture(bitmap);
    image->SetAngle(angle);
    image->SetHeight(height);
    image->SetOpaque(opaque);
    image->SetPosition(x, y);
    image->SetColor(0);
    image->SetMirror(mirror);
    // Taken before the move, which leaves `image` empty.
    auto* raw = image.get();
    Add(std::move(image));
    return raw;
}

CDesignText* CDesignPage::AddText(const QString& text, const QString& font, double angle,
                                  double height, double x, double y, int opaque, int mirror,
                                  ColorRef color) {
    auto object = std::make_unique<CDesignText>();
    object->SetText(text);
    object->SetFont(font);
    object->SetAngle(angle);
    object->SetHeight(height);
    object->SetPosition(x, y);
    object->SetHeight(height);  // again, now that the line count is known
    object->SetOpaque(opaque);
    object->SetMirror(mirror);
    object->SetColor(color);
    auto* raw = object.get();
    Add(std::move(object));
    return raw;
}

CDesignCalendar* CDesignPage::AddCalendar(int year, int month, const QString& dayFont,
                                          const QString& headFont, double angle, double height,
                                          double width, double x, double y, int mirror,
                                          ColorRef color, ColorRef lastColumnColor,
                                          ColorRef backColor) {
    auto cal = std::make_unique<CDesignCalendar>();
    cal->SetYear(year);
    cal->SetMonth(month);
    cal->SetWidth(width);
    cal->SetHeight(height);
    cal->SetPosition(x, y);
    cal->SetAngle(angle);
    cal->SetDayFont(dayFont);
    cal->SetHeadFont(headFont);
    cal->SetColor(color);
    cal->SetLastColumnColor(lastColumnColor);
    cal->SetBackColor(backColor);
    cal->SetMirror(mirror);
    // From here on fixed starting values, not parameters; a caller wanting others sets them
    // through the returned pointer.
    cal->SetLanguage(CDesignCalendar::kEnglish);
    cal->SetDayWeight(1);
    cal->SetDayItalic(1);
    cal->SetShortNames(0);
    cal->SetShadow(0);
    auto* raw = cal.get();
    Add(std::move(cal));
    return raw;
}

// Pointers from GetAt and GetItem dangle afterwards. A successful Load comes through here twice,
// so compare m_nGeneration for being different, not for being one higher. Page size, label grid
// and view scale stay as they are.
void CDesignPage::DeleteContents() {
    ++m_nGeneration;
    m_objects.clear();
    m_items.clear();
}

// ------------------------------------------------------------------ item array

CLayoutItem* CDesignPage::GetItem(int i) const {
    return i >= 0 && i < GetItemCount() ? m_items[std::size_t(i)].get() : nullptr;
}

// Like Add for objects: the item must not be null and joins the current view.
void CDesignPage::AddItem(std::unique_ptr<CLayoutItem> item) {
    if (m_bViewScale) item->SetScale(m_dScale, m_ptOrigin.x(), m_ptOrigin.y());
    m_items.push_back(std::move(item));
}

std::unique_ptr<CLayoutItem> CDesignPage::RemoveItem(int i) {
    if (i < 0 || i >= GetItemCount()) return nullptr;
    auto out = std::move(m_items[std::size_t(i)]);
    m_items.erase(m_items.begin() + i);
    return out;
}

bool CDesignPage::HasAdjustmentItem() const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [](const auto& item) { return item->IsAdjustmentItem(); });
}

const CSheetItem* CDesignPage::SheetItemAt(int i) const {
    const CLayoutItem* item = GetItem(i);
    if (!item || item->Kind() == CLayoutItem::kDiscMark) return nullptr;
    // The cast is unchecked: it relies on kinds other than kDiscMark deriving from CSheetItem, so
    // a new kind without that base has to be turned away above.
    return static_cast<const CSheetItem*>(item);
}

// Only the first item counts. If it is no adjustment item, the grid set before stays in force.
void CDesignPage::ApplyLabelSheet() {
    if (m_items.empty() || !m_items.front()->IsAdjustmentItem()) return;
    const auto* sheet = static_cast<const CSheetItem*>(m_items.front().get());
    const KeldorPara& p = sheet->m_para;
    m_nRows = p.Rows;
    m_nCols = p.Columns;
    // Pitch is the distance from one label's edge to the same edge of the next: a width of 63.5
    // with a gap of 2.5 gives 66.
    m_dPitchX = p.LabelWidth + p.GapX;
    m_dPitchY = (isRoundSheet(sheet->Kind()) ? p.LabelWidth : p.LabelHeight) + p.GapY;
    m_nFirstLabel = 1;
    // Multiplied in 64 bits and clamped, since rows and columns come from a file and could
    // overflow 32 bits. 7 rows of 3 columns give labels 1 to 21.
    m_nLastLabel = static_cast<std::int32_t>(
        std::clamp<long long>(static_cast<long long>(p.Rows) * p.Columns, INT32_MIN, INT32_MAX));
}

// In millimetres from the page corner; empty under the same condition that makes ApplyLabelSheet
// do nothing.
QRectF CDesignPage::GetFirstLabelRect() const {
    if (m_items.empty() || !m_items.front()->IsAdjustmentItem()) return {};
    const auto* sheet = static_cast<const CSheetItem*>(m_items.front().get());
    const KeldorPara& p = sheet->m_para;
    const double h = isRoundSheet(sheet->Kind()) ? p.LabelWidth : p.LabelHeight;
    return QRectF(QPointF(p.Left, p.Top), QPointF(p.Left + p.LabelWidth, p.Top + h));
}

void CDesignPage::GetLabelSheet(int* rows, int* cols, double* pitchX, double* pitchY, int* first,
                                int* last) const {
    *rows = m_nRows;
    *cols = m_nCols;
    *pitchX = m_dPitchX;
    *pitchY = m_dPitchY;
    *first = m_nFirstLabel;
    *last = m_nLastLabel;
}

// Holds until the next ApplyLabelSheet finds an adjustment item, which overwrites all six values.
void CDesignPage::SetLabelSheet(int rows, int cols, double pitchX, double pitchY, int first,
                                int last) {
    m_nRows = rows;
    m_nCols = cols;
    m_dPitchX = pitchX;
    m_dPitchY = pitchY;
    m_nFirstLabel = first;
    m_nLastLabel = last;
}

void CDesignPage::SetPageSize(double width, double height) {
    m_dPageWidth = width;
    m_dPageHeight = height;
}

void CDesignPage::SetOutputRect(double left, double top, double right, double bottom) {
    m_dOutLeft = left;
    m_dOutTop = top;
    m_dOutRight = right;
    m_dOutBottom = bottom;
}

QRectF CDesignPage::GetOutputRect() const {
    return QRectF(QPointF(m_dOutLeft, m_dOutTop), QPointF(m_dOutRight, m_dOutBottom));
}

// --------------------------------------------------------------------- drawing

void CDesignPage::SetScale(double scale, int originX, int originY) {
    m_dScale = scale;
    m_ptOrigin = QPoint(originX, originY);
    // From now on Add, InsertAt and AddItem pass this scale on, so entries added later match those
    // already here. Loading another template keeps it.
    m_bViewScale = true;
    for (auto& object : m_objects) object->SetScale(scale, originX, originY);
    for (auto& item : m_items) item->SetScale(scale, originX, originY);
}

void CDesignPage::Draw(QPainter* dc, DrawMode mode, int index) const {
    // Starts from the page's own settings; just mode and index are the caller's.
    RenderParameters params = RenderParameters::ForPage(*this);
    params.mode = mode;
    params.index = index;
    PageRenderer(*this).Paint(*dc, params);
}

// Fills the member only. Saving renders a preview of its own, so this need not be called first.
void CDesignPage::RenderPreview() {
    m_bmpPreview = PageRenderer(*this).RenderPreview();
}

// Takes the scale from the page but the origin from the caller, not m_ptOrigin.
void CDesignPage::CutLabels(QRegion* region, int originX, int originY) const {
    PageRenderer(*this).CutLabels(region, m_dScale, QPoint(originX, originY));
}

// ---------------------------------------------------------- wizard's pictures

bool CDesignPage::FitPicture(const QString& path) {
    // Remembered even if loading fails. The page size changes then too, to portrait.
    m_strLastPicture = path;
    Bitmap picture;
    LoadOptions options;
    options.bitsPerPixel = 32;
    options.order = ColorOrder::Bgr;
    const bool loaded = ImageFile::load(path, picture, options).ok() && picture.isAllocated();
    // Wider than high makes the page landscape; a square picture gets portrait.
    if (loaded && picture.width() > picture.height())
        SetPageSize(297.0, 210.0);
    else
        SetPageSize(210.0, 297.0);
    if (!loaded) return false;
    // Fixed margins: the output rectangle is set for printing and exports as
    // edges, which must not shrink the next fitted picture.
    const double m = kFitMargin;
    const double Hb = m_dPageHeight - 2 * m;
    const double Wb = m_dPageWidth - 2 * m;
    // Wp is the picture's width when it fills the height between the margins. With a margin of 5,
    // a 4000 × 3000 picture on 297 × 210 has Hb = 200 and Wp = 266.7, so f = 1 and it is 200 high.
    // One of 3000 × 1000 has Wp = 600, so f = 287 / 600 and it becomes 287 wide and 95.7 high.
    const double Wp = double(picture.width()) * Hb / picture.height();
    const double f = Wp > m_dPageWidth ? Wb / Wp : 1.0;
    AddImage(picture, m, m, 0.0, Hb * f, 0, 0);
    return true;
}

bool CDesignPage::PlacePictureInLabel(const QString& path, bool bBleed, bool bRotate,
                                      bool bThirdItem) {
    if (m_items.empty()) return false;
    // The third item must exist when asked for; otherwise SheetItemAt gives null and the page,
    // with the last picture's path, stays unchanged.
    const CSheetItem* label = SheetItemAt(bThirdItem ? 2 : 0);
    if (!label) return false;  // no such item, or one without label geometry
    m_strLastPicture = path;
    Bitmap picture;
    LoadOptions options;
    options.bitsPerPixel = 32;
    options.order = ColorOrder::Bgr;
    if (!ImageFile::load(path, picture, options).ok() || !picture.isAllocated()) return false;
    // Before placing, because the width on the page follows from the proportions of the turned
    // picture.
    if (bRotate) picture.rotate(9000, true, kKeyColor);
    const double b = bBleed ? 2.0 : 0.0;
    const KeldorPara& L = label->m_para;
    // The bleed moves the corner out and is added at both ends of the height: a label at 10, 50
    // high, gets a picture at 8 that is 54 high.
    AddImage(picture, L.Left - b, L.Top - b, 0.0,
             2 * b + (L.Shape == 1 ? L.LabelWidth : L.LabelHeight), 0, 0);
    return true;
}

// ------------------------------------------------------------ the template file

int CDesignPage::SaveTo(QIODevice& device) {
    TemplateStream f(&device);
    const int code = WriteRecords(f);
    // A refusal noted by the stream says more than the general sentence for the code, so it goes
    // first. Success clears the last error.
    m_strLastError = code == TemplateCode::kOk ? QString()
                     : f.refusal().isEmpty()   ? CodeText(code)
                                               : f.refusal();
    return code;
}

int CDesignPage::WriteRecords(TemplateStream& f) {
    const SuiteFileHeader header{2, 0x01, 0x78, 0x31};
    const auto head = header.bytes();
    if (!f.writeRaw(head.data(), head.size())) return TemplateCode::kWriteFailed;
    // Rendered anew, so the stored preview shows the page as it is being saved.
    if (!f.writePicture(PageRenderer(*this).RenderPreview())) return TemplateCode::kWriteFailed;
    if (!f.writeDouble(m_dPageWidth) || !f.writeDouble(m_dPageHeight))
        return TemplateCode::kWriteFailed;
    // Three objects are written as record, -2, record, -2, record, -1.
    for (int i = 0; i < GetSize(); ++i) {
        const int code = m_objects[std::size_t(i)]->Write(f);
        if (code != TemplateCode::kOk) return code;
        if (!f.writeInt32(i + 1 < GetSize() ? kMoreObjects : kLastObject))
            return TemplateCode::kWriteFailed;
    }
    // The items have a count in front instead of separators, so an empty list is simply 0.
    if (!f.writeInt32(GetItemCount())) return TemplateCode::kWriteFailed;
    for (const auto& item : m_items) {
        const int code = item->Write(f);
        if (code != TemplateCode::kOk) return code;
    }
    return TemplateCode::kOk;
}

// Written whole or not at all (AtomicFile): a failed save leaves the previous file intact.
int CDesignPage::Save(const QString& path) {
    // The format cannot express a page without objects: the reader expects a tag right after the
    // page size.
    if (m_objects.empty()) {
        m_strLastError = CodeText(TemplateCode::kNothingToSave);
        return TemplateCode::kNothingToSave;
    }
    AtomicFile file(path);
    if (!file.open()) {
        m_strLastError =
            CodeText(TemplateCode::kOpenFailed) + QLatin1Char(' ') + file.errorString();
        return TemplateCode::kOpenFailed;
    }
    const int code = SaveTo(file);
    // The system's reason is added only when the file itself failed; otherwise the text from
    // SaveTo stands.
    if (code == TemplateCode::kWriteFailed && file.writeFailed())
        m_strLastError = CodeText(code) + QLatin1Char(' ') + file.errorString();
    // Leaves without commit(), so the file at `path` is not replaced.
    if (code != TemplateCode::kOk) return code;
    if (!file.commit()) {
        // Writes are gathered, so a full disk may only show now; the old file stays either way.
        m_strLastError =
            CodeText(TemplateCode::kWriteFailed) + QLatin1Char(' ') + file.errorString();
        return TemplateCode::kWriteFailed;
    }
    return TemplateCode::kOk;
}

int CDesignPage::LoadFrom(QIODevice& device, const QString& path, PictureLoad pictures) {
    const int code = ReadRecords(device, path, pictures);
    m_strLastError = code == TemplateCode::kOk ? QString() : CodeText(code);
    return code;
}

// Objects and items join the page as they are read, so a failure part way leaves those already
// read, while m_strPathName and the label grid keep their old values.
int CDesignPage::ReadRecords(QIODevice& device, const QString& path, PictureLoad pictures) {
    DeleteContents();
    TemplateStream f(&device);
    // Must be set before any object is read, as it governs how their pictures are loaded.
    f.setPictureLoad(pictures);
    std::uint8_t head[SuiteFileHeader::kSize];
    if (!f.readRaw(head, sizeof head)) return TemplateCode::kReadFailed;
    // Nothing after the header is touched unless the mark, a version byte of 1 or 2 and the byte
    // at 12 match.
    if (std::memcmp(head, kMark, sizeof kMark) != 0 || (head[9] != 1 && head[9] != 2) ||
        head[12] != 0x31)
        return TemplateCode::kNotATemplate;
    const int version = head[9];
    // The preview is not needed for the page, but the stream has to be moved past it to reach the
    // page size.
    if (!f.skipPicture()) return TemplateCode::kReadFailed;
    if (!f.readDouble(&m_dPageWidth) || !f.readDouble(&m_dPageHeight))
        return TemplateCode::kReadFailed;
    for (;;) {
        std::int32_t tag = 0;
        if (!f.readInt32(&tag)) return TemplateCode::kReadFailed;
        // A tag without a class adds no object, and the loop goes straight on to the separator.
        if (auto object = CDesignObject::Create(tag)) {
            const int code = object->Read(f);
            if (code != TemplateCode::kOk) return code;
            Add(std::move(object));
        }
        std::int32_t separator = 0;
        if (!f.readInt32(&separator)) return TemplateCode::kReadFailed;
        // Any other separator asks for another object. If the last mark never comes, the loop ends
        // with kReadFailed when the data runs out.
        if (separator == kLastObject) break;
    }
    // Version 1 ends after the objects. A count of zero or less adds no items.
    if (version == 2) {
        std::int32_t n = 0;
        if (!f.readInt32(&n)) return TemplateCode::kReadFailed;
        for (std::int32_t i = 0; i < n; ++i) {
            std::int32_t kind = 0;
            if (!f.readInt32(&kind)) return TemplateCode::kReadFailed;
            if (auto item = CLayoutItem::Create(kind)) {
                const int code = item->Read(f);
                if (code != TemplateCode::kOk) return code;
                AddItem(std::move(item));
            }
        }
    }
    // Appended after the stored items, so a sheet at the front stays there for ApplyLabelSheet,
    // which therefore runs after this.
    AddItem(std::make_unique<CBkTexture>());
    m_bShowTextures = 1;
    ApplyLabelSheet();
    m_strPathName = path;
    return TemplateCode::kOk;
}

// Opened for reading only, so that write-protected templates open too.
int CDesignPage::Load(const QString& path, PictureLoad pictures) {
    // Before opening, so a file that cannot be opened leaves an empty page and not the previous
    // design.
    DeleteContents();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_strLastError =
            CodeText(TemplateCode::kOpenFailed) + QLatin1Char(' ') + file.errorString();
        return TemplateCode::kOpenFailed;
    }
    return LoadFrom(file, path, pictures);
}

QString CDesignPage::CodeText(int code) {
    return TemplateCode::sentence(code);
}

}  // namespace qv
