/*
 * Draws the catalogue as a scrolling grid of captioned pictures and turns mouse, keyboard and
 * accessibility actions into a selection. In mode 0 the cells stand for categories, in mode 1 for
 * the designs of the selected category, and ChooseSelected derives the chosen file from the
 * selected cell. ShowCategories and ShowTemplates append to the items, so ClearThumbnails has to
 * come first when old cells are to go. LayoutGrid must follow a change of items or width, because
 * painting, hit testing and scrolling share its column count. Pictures are decoded while painting
 * and dropped again once too many are held.
 */
#include "catalogue/QvcomposerView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "AppPaths.h"
#include "catalogue/CatalogueAccessible.h"
#include "catalogue/PreviewReader.h"
#include "imaging/ImageFile.h"
#include "platform/FileNames.h"

namespace {

// Shared by all views. While it is set, paintEvent leaves out the selection mark; changing it does
// not itself request a repaint.
bool g_bProductDialogOpen = false;
// Decoded thumbnails kept beyond the visible ones.
constexpr int kKeptPictures = 240;
// Pictures are centred in their cell, so the 10 pixels leave at least 5 free on each side.
constexpr int kMaxThumbWidth = CQvcomposerView::kCellWidth - 10;

// A null image stands for a file that can't be loaded; its cell is then painted with the caption
// alone.
QImage LoadThumbnail(const QString& path) {
    qv::Bitmap picture;
    qv::LoadOptions options;
    options.bitsPerPixel = 24;
    options.order = qv::ColorOrder::Bgr;
    if (!qv::ImageFile::load(path, picture, options).ok() || !picture.isAllocated()) return {};
    return picture.image();
}

// The categories of the installation are named in its category file, in
// German; those the suite ships are shown in the interface's language.
// A category of the user's own keeps its name.
[[maybe_unused]] constexpr const char* kShippedCategories[] = {
    QT_TRANSLATE_NOOP("Categories", "Einladungen"),
    QT_TRANSLATE_NOOP("Categories", "Glückwunschkarten"),
    QT_TRANSLATE_NOOP("Categories", "Visitenkarten"),
    QT_TRANSLATE_NOOP("Categories", "Fotoseiten"),
    QT_TRANSLATE_NOOP("Categories", "Schilder und Aushänge"),
    QT_TRANSLATE_NOOP("Categories", "Fototassen"),
    QT_TRANSLATE_NOOP("Categories", "Kalender"),
    QT_TRANSLATE_NOOP("Categories", "CD- und DVD-Etiketten"),
    QT_TRANSLATE_NOOP("Categories", "Ordneretiketten und Schilder"),
    QT_TRANSLATE_NOOP("Categories", "Etiketten nach Produkt"),
    QT_TRANSLATE_NOOP("Categories", "Persönliche Vorlagen"),
    QT_TRANSLATE_NOOP("Categories", "Leere Seite"),
};

}  // namespace

// One cell of the grid.
struct CQvcomposerView::Item {
    QString caption;
    QString picturePath;  // thumbnail file, or the design whose preview is shown
    bool fromDesign = false;
    // Stays empty for category cells; GetItemFile then answers with picturePath.
    QString file;  // what choosing the cell stands for
    // Mutable, like the flag below, because the const painting path fills and drops it.
    mutable QImage picture;
    // Set even when decoding fails, so that a broken file isn't read again on each repaint.
    mutable bool tried = false;
};

// Without initialised paths the folders and the list file stay empty, so the view can be
// constructed before an installation is known.
CQvcomposerView::CQvcomposerView(CComposerDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_document(document),
      m_catalogue(CAppPaths::IsInitialised() ? CTemplateCatalogue::InstalledFolders()
                                             : CTemplateCatalogue::Folders{}),
      m_strListFile(CAppPaths::IsInitialised() ? CAppPaths::CategoryFile() : QString()) {
    InstallCatalogueAccessibility();
    setObjectName(QStringLiteral("qvcomposer-catalogue"));
    setAccessibleName(QCoreApplication::translate("CQvcomposerView", "catalogue"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the viewport before painting, so paintEvent has to fill the exposed area
    // itself, also in modes that show no cells.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    viewport()->setPalette(pal);
}

// Defined here because destroying the items needs the complete Item type, which exists in this
// source file alone.
CQvcomposerView::~CQvcomposerView() = default;

void CQvcomposerView::SetProductDialogOpen(bool open) {
    g_bProductDialogOpen = open;
}

bool CQvcomposerView::IsProductDialogOpen() {
    return g_bProductDialogOpen;
}

// Empties the grid and the choice, but leaves the mode and both selected indices as they are.
void CQvcomposerView::OnInitialUpdate() {
    ClearThumbnails();
    m_strChosen.clear();
    SetProductDialogOpen(false);
}

// Each of the two grids remembers its own index, so going back to the categories finds the earlier
// one still selected. Modes other than 1 use the category index.
int& CQvcomposerView::Selection() {
    return m_nMode == 1 ? m_nSelTemplate : m_nSelCategory;
}

int CQvcomposerView::SelectionValue() const {
    return m_nMode == 1 ? m_nSelTemplate : m_nSelCategory;
}

// Also frees the decoded pictures. The selected indices are not reset and may lie beyond the empty
// grid until the next fill clamps them.
void CQvcomposerView::ClearThumbnails() {
    m_items.clear();
    LayoutGrid();
}

void CQvcomposerView::AppendItem(std::unique_ptr<Item> item) {
    m_items.push_back(std::move(item));
}

// Adds one cell per category and skips none, so in a grid that was empty before, cell index and
// category index agree. GetSelectedCategory depends on that.
void CQvcomposerView::ShowCategories() {
    m_catalogue.LoadCategories(m_strListFile);
    const auto& folders = m_catalogue.GetFolders();
    for (const CTemplateCategory& category : m_catalogue.Categories()) {
        auto item = std::make_unique<Item>();
        item->caption =
            QCoreApplication::translate("Categories", category.name.toUtf8().constData());
        item->picturePath = CTemplateCatalogue::InsideFolder(folders.thumbDir, category.thumb);
        AppendItem(std::move(item));
    }
    // The inner max keeps the upper bound at 0 for an empty list; a bound of -1 would break
    // std::clamp's requirement that low does not exceed high.
    m_nSelCategory = std::clamp(m_nSelCategory, 0, std::max(0, GetItemCount() - 1));
    LayoutGrid();
    UpdateAccessibleText();
}

QString CQvcomposerView::DesignCaption(const QString& fileName) {
    // "Bester_Papa.lqd" shows as "Bester Papa": the name, never the file.
    QString caption = QFileInfo(fileName).completeBaseName();
    caption.replace('_', ' ');
    // completeBaseName cuts the last suffix alone, so "a.b.lqd" shows as "a.b". Runs of blanks
    // collapse, and a name such as "___.lqd", which would leave nothing, shows in full.
    return caption.simplified().isEmpty() ? fileName : caption.simplified();
}

// Fills the grid from one of two sources: personal designs and mugs come from scanning a folder,
// other categories from the entries in the category list.
void CQvcomposerView::ShowTemplates() {
    const CTemplateCategory* category = GetSelectedCategory();
    const int id = category ? category->categoryId : 0;
    const auto& folders = m_catalogue.GetFolders();
    if (id == CTemplateCatalogue::kPersonal || id == CTemplateCatalogue::kMugs) {
        // Every design of the folder with a readable preview, by name without regard to case.
        const QString folder = m_catalogue.FolderOf(id);
        // The scan opens each design file found, which can take a while. The loop has no early
        // return, so the matching restore below is reached.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        for (const QString& name : qv::FileNames::listNoCase(folder, QStringLiteral("*.lqd"))) {
            const QString path = qv::FileNames::join(folder, name);
            // This checks the framing but not the picture, so a listed design may still fail to
            // decode later and appear without an image.
            if (!CPreviewReader::HasPreview(path)) continue;
            auto item = std::make_unique<Item>();
            item->caption = DesignCaption(name);
            item->picturePath = path;
            item->fromDesign = true;
            item->file = path;
            AppendItem(std::move(item));
        }
        QGuiApplication::restoreOverrideCursor();
    } else if (category && !CTemplateCatalogue::SkipsTemplates(id)) {
        for (const CTemplateEntry& entry : category->templates) {
            const QString thumb =
                CTemplateCatalogue::InsideFolder(folders.thumbDir, entry.thumbName);
            // Skipped entries make cell numbers differ from positions in category->templates,
            // which is why each item carries its own file.
            if (thumb.isEmpty() || !QFileInfo(thumb).isFile())
                continue;  // no thumbnail: not listed
            auto item = std::make_unique<Item>();
            item->caption = entry.thumbFileName;
            item->picturePath = thumb;
            item->file = CTemplateCatalogue::InsideFolder(folders.templateDir, entry.fileName);
            AppendItem(std::move(item));
        }
    }
    m_nSelTemplate = std::clamp(m_nSelTemplate, 0, std::max(0, GetItemCount() - 1));
    LayoutGrid();
    // The items are new and the index may have been clamped, so the choice is derived again. In
    // mode 0 the call would reset the template index instead.
    if (m_nMode == 1) ChooseSelected();
    UpdateAccessibleText();
}

// In mode 1 the choice is the selected cell's file, or empty if there is no such cell. In mode 0
// the blank page category stands for a file directly, while other categories clear the choice.
// Higher modes keep the choice and merely refresh the design flag.
void CQvcomposerView::ChooseSelected() {
    const int i = SelectionValue();
    if (m_nMode == 1) {
        m_strChosen = (i >= 0 && i < GetItemCount()) ? m_items[std::size_t(i)]->file : QString();
    } else if (m_nMode == 0) {
        if (GetCategoryId() == CTemplateCatalogue::kBlankPage) {
            // The name is appended without a separator, so templateDir has to end with one.
            m_strChosen = m_catalogue.GetFolders().templateDir + QStringLiteral("leer.jpg");
        } else {
            m_strChosen.clear();
            // An index from the previous category means nothing in the new one, so its templates
            // start at the first.
            m_nSelTemplate = 0;
        }
    }
    m_bChosenIsDesign = m_strChosen.endsWith(QStringLiteral(".lqd"), Qt::CaseInsensitive);
}

// Not a plain getter: it refreshes the design flag, which SetMode reads to decide whether the
// choice survives.
QString CQvcomposerView::GetChosenFile() {
    m_bChosenIsDesign =
        QFileInfo(m_strChosen).suffix().compare(QStringLiteral("lqd"), Qt::CaseInsensitive) == 0;
    return m_strChosen;
}

// The result points into the catalogue's list, so don't keep it across ShowCategories, which loads
// that list again. It is null when the index fits no category, for example with an empty list.
const CTemplateCategory* CQvcomposerView::GetSelectedCategory() const {
    const auto& categories = m_catalogue.Categories();
    if (m_nSelCategory < 0 || m_nSelCategory >= int(categories.size())) return nullptr;
    return &categories[std::size_t(m_nSelCategory)];
}

int CQvcomposerView::GetCategoryId() const {
    const CTemplateCategory* category = GetSelectedCategory();
    return category ? category->categoryId : 0;
}

// Changes the mode without refilling the grid; until ShowCategories or ShowTemplates runs, the old
// cells are interpreted under the new mode.
void CQvcomposerView::SetMode(int mode) {
    m_nMode = mode;
    viewport()->update();
    // Returning to the categories drops the choice, entering the templates keeps it if it is a
    // design, and later modes keep it in either case.
    if (mode == 0 || (mode == 1 && !m_bChosenIsDesign)) m_strChosen.clear();
}

// Accepts any index and answers out-of-range ones with an empty string, which UpdateAccessibleText
// needs when the grid is empty.
QString CQvcomposerView::GetCaption(int index) const {
    return index >= 0 && index < GetItemCount() ? m_items[std::size_t(index)]->caption : QString();
}

QString CQvcomposerView::GetItemFile(int index) const {
    if (index < 0 || index >= GetItemCount()) return {};
    const Item& item = *m_items[std::size_t(index)];
    return item.file.isEmpty() ? item.picturePath : item.file;
}

int CQvcomposerView::GridCols(int clientWidth) {
    // At least one column, however narrow the view, because GridRows and GetCellRect divide by
    // this number.
    return std::max(1, (clientWidth - kGridMargin) / kCellWidth);
}

int CQvcomposerView::GridRows(int itemCount, int cols) {
    // Rounds up so that a partly filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and no items give 0.
    return (itemCount + cols - 1) / cols;
}

QSize CQvcomposerView::GetTotalSize() const {
    return {m_nGridCols * kCellWidth + kGridMargin, m_nGridRows * kCellHeight + kGridMargin};
}

// Columns follow from the width and rows from the columns, so the order matters. Each scroll range
// is the excess of content over viewport: 900 pixels in a 600-pixel viewport scroll from 0 to 300.
// setRange also pulls the current position back into the range when the grid has shrunk.
void CQvcomposerView::LayoutGrid() {
    m_nGridCols = GridCols(viewport()->width());
    m_nGridRows = GridRows(GetItemCount(), m_nGridCols);
    const QSize total = GetTotalSize();
    const QSize vp = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - vp.height()));
    horizontalScrollBar()->setPageStep(std::max(1, vp.width()));
    verticalScrollBar()->setPageStep(std::max(1, vp.height()));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(kCellHeight / 4);
    viewport()->update();
}

// Works in content coordinates, row by row: with 3 columns, index 7 is column 1 of row 2. Callers
// account for scrolling themselves.
QRect CQvcomposerView::GetCellRect(int index) const {
    const int c = index % m_nGridCols, r = index / m_nGridCols;
    return QRect(kCellWidth * c, kGridMargin + kCellHeight * r, kCellWidth, kCellHeight);
}

int CQvcomposerView::GetSelectedIndex() const {
    return SelectionValue();
}

int CQvcomposerView::GetDecodedCount() const {
    return int(std::count_if(m_items.begin(), m_items.end(),
                             [](const auto& item) { return !item->picture.isNull(); }));
}

// Decodes on first use and then returns the stored image, until DropFarPictures resets the item.
// The reference is good only as long as the item keeps that picture.
const QImage& CQvcomposerView::Picture(const Item& item) const {
    if (!item.tried) {
        item.tried = true;
        QImage picture = item.fromDesign ? CPreviewReader::Read(item.picturePath)
                                         : LoadThumbnail(item.picturePath);
        // Painted at its own size, or smaller when it would not fit its cell.
        if (picture.width() > kMaxThumbWidth || picture.height() > kThumbHeight)
            picture = picture.scaled(kMaxThumbWidth, kThumbHeight, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        item.picture = std::move(picture);
    }
    return item.picture;
}

// Above the limit it drops everything outside the visible range, not just the surplus: with 241
// decoded pictures, 12 of them visible, 229 go. Clearing the flag as well lets a cell decode again
// when it scrolls back into view.
void CQvcomposerView::DropFarPictures(int firstVisible, int lastVisible) const {
    if (GetDecodedCount() <= kKeptPictures) return;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (i >= firstVisible && i <= lastVisible) continue;
        const Item& item = *m_items[std::size_t(i)];
        item.picture = QImage();
        item.tried = false;
    }
}

void CQvcomposerView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor::fromRgb(kBackground));
    if (m_nMode > 1 || m_items.empty()) return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    const QFontMetrics fm(font);
    // Only the rows the viewport shows.
    const int firstRow = std::max(0, (scroll.y() - kGridMargin) / kCellHeight);
    // Ignores the top margin, so it may include one row below the visible area but does not miss
    // one.
    const int lastRow = (scroll.y() + viewport()->height()) / kCellHeight;
    const int first = firstRow * m_nGridCols;
    // With 3 columns and lastRow 2 the range would end at cell 8; the minimum stops it at the last
    // item when the final row is short.
    const int last = std::min(GetItemCount() - 1, (lastRow + 1) * m_nGridCols - 1);
    const int selected = SelectionValue();
    for (int i = first; i <= last; ++i) {
        const QRect cell = GetCellRect(i).translated(-scroll);
        const Item& item = *m_items[std::size_t(i)];
        const QImage& picture = Picture(item);
        if (!picture.isNull()) {
            const int w = picture.width(), h = picture.height();
            p.drawImage(
                QPoint(cell.x() + (kCellWidth - w) / 2, cell.y() + (kThumbHeight - h) / 2 + 10),
                picture);
        }
        const bool marked = i == selected && !g_bProductDialogOpen;
        p.setPen(marked ? QColor(Qt::black) : QColor::fromRgb(kCaptionColor));
        const QString caption = fm.elidedText(item.caption, Qt::ElideRight, kCellWidth - 8);
        p.drawText(cell.x() + 90 - fm.horizontalAdvance(caption) / 2, cell.y() + 185, caption);
        if (marked) {
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::NoBrush);
            // The inset keeps the 3-pixel pen inside the cell: in a cell of width W the left line
            // covers pixels 0 to 2 and the right one W-3 to W-1, so neighbours aren't painted
            // over.
            p.drawRect(cell.adjusted(1, 1, -2, -2));
        }
    }
    // Runs after the loop, so the pictures just decoded are counted and the ones on screen are
    // kept.
    DropFarPictures(first, last);
}

void CQvcomposerView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    LayoutGrid();
}

// Adds the scroll position to get content coordinates, the reverse of what painting does. A point
// outside the cells gives -1, which SelectItem ignores.
int CQvcomposerView::ItemAt(QPoint client) const {
    const QPoint at = client + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetCellRect(i).contains(at)) return i;
    return -1;
}

// Mouse, keyboard and accessibility all change the selection here. Out-of-range indices and the
// current one are refused, so callers may pass results such as -1 unchecked.
bool CQvcomposerView::SelectItem(int index) {
    if (index < 0 || index >= GetItemCount() || index == SelectionValue()) return false;
    // Must precede ChooseSelected, which reads the index back to find the file.
    Selection() = index;
    ChooseSelected();
    EnsureVisible(index);
    viewport()->update();
    UpdateAccessibleText();
    return true;
}

void CQvcomposerView::EnsureVisible(int index) {
    const QRect cell = GetCellRect(index);
    QScrollBar* v = verticalScrollBar();
    // For the first row the top equals kGridMargin, so this scrolls right back to 0.
    if (cell.top() < v->value()) v->setValue(cell.top() - kGridMargin);
    if (cell.bottom() > v->value() + viewport()->height())
        v->setValue(cell.bottom() - viewport()->height() + kGridMargin);
}

void CQvcomposerView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) SelectItem(ItemAt(event->position().toPoint()));
}

void CQvcomposerView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The first press of the double click has already selected the cell, but SelectItem returns
    // early if it was selected before. The template index would then keep its old value, so it is
    // reset here.
    if (m_nMode == 0) m_nSelTemplate = 0;
    if (m_onContinue) m_onContinue();
}

void CQvcomposerView::keyPressEvent(QKeyEvent* event) {
    const int sel = SelectionValue();
    switch (event->key()) {
        case Qt::Key_Left:
            SelectItem(sel - 1);
            break;
        case Qt::Key_Right:
            SelectItem(sel + 1);
            break;
        case Qt::Key_Up:
            // From the top row the result is negative and SelectItem leaves the selection alone.
            SelectItem(sel - m_nGridCols);
            break;
        case Qt::Key_Down:
            // Clamps instead of refusing, so Down still reaches a short last row: with 8 items in
            // 3 columns, cell 5 goes to 7, as there is no cell 8.
            SelectItem(std::min(GetItemCount() - 1, sel + m_nGridCols));
            break;
        case Qt::Key_Home:
            SelectItem(0);
            break;
        case Qt::Key_End:
            SelectItem(GetItemCount() - 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_onContinue) m_onContinue();
            break;
        default:
            // Returns before the accept below, leaving it to the base class whether the key counts
            // as handled.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Keeps the widget's description equal to the selected caption, so it has to run after the
// selection or the items change.
void CQvcomposerView::UpdateAccessibleText() {
    setAccessibleDescription(GetCaption(SelectionValue()));
}
