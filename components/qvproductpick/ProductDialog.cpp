/*
 * Lets a person pick a label template by group, search text and preview. The constructor builds
 * the controls, reads the templates once and fills the lists before it connects any signals. From
 * then on a change of group or search text goes through fillProductList, which rebuilds the
 * visible lines and hands the first one to takeLine. takeLine sets current_, and updateDisplay
 * derives the caption, the preview, the result file name and the state of the Select button from
 * it. List items, sorted_ and current_ all refer to products by position in entries_, so that
 * vector must not be reordered or shortened after reading.
 */
#include "ProductDialog.h"

#include <algorithm>
#include <numeric>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>

#include "CaptionStatic.h"
#include "PreviewFrame.h"
#include "ProductIndex.h"
#include "TemplatePreview.h"
#include "interfaces/ILQDHelper.h"
#include "interfaces/IWXB.h"
#include "labelcsv/ProductSearch.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platformui/DialogUnits.h"
#include "platformui/MessageLayer.h"

namespace qvproductpick {
namespace {

// Item data under this role holds the product's position in entries_, which differs from its row
// once the list is sorted or filtered.
constexpr int kIndexRole = Qt::UserRole + 1;
const QColor kRed(255, 0, 0);  // 0x0000FF
const QColor kFace(0xDB, 0xDB, 0xDB);

// The last rule finds the help button by its object name, so renaming that control loses its white
// background.
const char* const kButtonStyle =
    "QPushButton { background: #dbdbdb; border: 1px solid #707070; border-radius: 3px;"
    " padding: 1px 6px; color: black; }"
    "QPushButton:hover { color: #ff0000; }"
    "QPushButton:focus { border: 2px solid #202020; }"
    "QPushButton:pressed { background: #c4c4c4; }"
    "QPushButton:disabled { color: #8a8a8a; }"
    "QPushButton#control214 { background: white; }";

// The help button's picture: a white question mark in a blue disc.
QIcon helpIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(30, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

}  // namespace

// Everything is placed in fractions of the height, so the picture follows the size that the dialog
// units give the banner.
QImage ProductDialog::bannerPicture(QSize size) {
    // A new QImage holds undefined pixels; the gradient fill below covers all of them.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, size.width(), 0);
    bg.setColorAt(0, QColor(255, 255, 255));
    bg.setColorAt(1, QColor(255, 228, 228));
    p.fillRect(img.rect(), bg);
    // Three label sheets fanned at the left.
    const double h = size.height();
    // The sheets are turned by -14, 0 and 14 degrees. At a height of 50 their centres lie at x =
    // 27.5, 43.5 and 59.5.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(h * 0.55 + i * h * 0.32, h * 0.52);
        p.rotate(-14 + i * 14);
        // The sheet is drawn around the origin, so the rotation turns it about its own centre;
        // save and restore keep one sheet's transform from adding to the next.
        const QRectF sheet(-h * 0.22, -h * 0.32, h * 0.44, h * 0.64);
        p.setPen(QPen(QColor(150, 0, 0), 1));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.setBrush(QColor(255, 190, 190));
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 3; ++r)
            p.drawRoundedRect(QRectF(sheet.left() + 2, sheet.top() + 3 + r * sheet.height() / 3.2,
                                     sheet.width() - 4, sheet.height() / 4.2),
                              1.5, 1.5);
        p.restore();
    }
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(int(h * 0.42));
    title.setBold(true);
    p.setFont(title);
    p.setPen(kRed);
    // The rightmost sheet is centred at 1.19 h and, turned, reaches about 0.29 h further, to 1.48
    // h, so text starting at 1.6 h stays clear of it.
    const int textLeft = int(h * 1.6);
    p.drawText(QRect(textLeft, 0, size.width() - textLeft, int(h * 0.62)),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Parvin"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    // The lower bound keeps the subtitle legible in a low banner: at a height of 30 the factor
    // alone would give 7 pixels.
    sub.setPixelSize(std::max(8, int(h * 0.24)));
    p.setFont(sub);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(textLeft, int(h * 0.62), size.width() - textLeft, int(h * 0.36)),
               Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("CProductDialog", "Etiketten · Karten · Fotopapiere"));
    p.setPen(QColor(200, 200, 200));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

ProductDialog::ProductDialog(const QString& programDir, const QString& preselectedGroup,
                             QWidget* parent)
    : QDialog(parent),
      programDir_(programDir),
      labelFolder_(programDir + QStringLiteral("/qvdata/drv/labels")),
      group_(QString::fromLatin1(IWXB::kAllProducts)) {
    setObjectName(QStringLiteral("qvproductpick-208"));
    setWindowTitle(QCoreApplication::translate("CProductDialog", "Select Parvin Product"));
    setModal(true);
    // Closing this window must not count as closing the application's last window, which would let
    // Qt quit the host program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kRed);
    setPalette(pal);
    setAutoFillBackground(true);
    setStyleSheet(QString::fromLatin1(kButtonStyle));

    // The dialog units are derived from the font set above, so the font has to be chosen before
    // any control is placed.
    const qv::DialogUnits du(font);
    setFixedSize(du.size(454, 235));

    auto* banner = new QLabel(this);
    banner->setGeometry(du.rect(43, 3, 363, 38));
    banner->setPixmap(QPixmap::fromImage(bannerPicture(banner->size())));
    banner->setAccessibleName(QStringLiteral("Parvin"));

    // The labels stand directly on the red window, hence the white text. The ids become object
    // names, by which the controls can be found.
    const auto whiteLabel = [&](int id, const QString& text, QRect r) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("control%1").arg(id));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(lp);
        label->setGeometry(r);
        return label;
    };
    QLabel* productLabel =
        whiteLabel(216, QCoreApplication::translate("CProductDialog", "&Product choice:"),
                   du.rect(3, 43, 80, 10));
    QLabel* groupLabel =
        whiteLabel(217, QCoreApplication::translate("CProductDialog", "Preselected product &group"),
                   du.rect(236, 43, 100, 10));

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("productSearch"));
    search_->setAccessibleName(QCoreApplication::translate("CProductDialog", "Search products"));
    search_->setPlaceholderText(
        QCoreApplication::translate("CProductDialog", "Search: 3474, Zweckform, 70 x 37, Adresse"));
    search_->setClearButtonEnabled(true);
    search_->setGeometry(du.rect(3, 54, 231, 12));
    // The filter lets the arrow and page keys typed here reach the product list.
    search_->installEventFilter(this);
    // A label's shortcut moves the focus to its buddy, so the product label leads to the search
    // field and not to the list below it.
    productLabel->setBuddy(search_);

    products_ = new QListWidget(this);
    products_->setObjectName(QStringLiteral("control209"));
    products_->setAccessibleName(QCoreApplication::translate("CProductDialog", "Product choice"));
    products_->setGeometry(du.rect(3, 68, 231, 116));
    products_->setUniformItemSizes(true);

    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("control210"));
    groups_->setAccessibleName(
        QCoreApplication::translate("CProductDialog", "Preselected product group"));
    groups_->setGeometry(du.rect(236, 54, 99, 130));
    groups_->setWordWrap(true);
    groupLabel->setBuddy(groups_);

    description_ = new CaptionStatic(this);
    description_->setObjectName(QStringLiteral("control211"));
    description_->setAccessibleName(
        QCoreApplication::translate("CProductDialog", "Product description"));
    description_->setGeometry(du.rect(3, 186, 448, 21));
    description_->setBackground(kFace);
    description_->setFontHeight(12);

    preview_ = new PreviewFrame(this);
    preview_->setObjectName(QStringLiteral("control212"));
    preview_->setAccessibleName(
        QCoreApplication::translate("CProductDialog", "Preview of the label sheet"));
    preview_->setGeometry(du.rect(337, 55, 114, 129));

    auto* help =
        new QPushButton(helpIcon(), QCoreApplication::translate("CProductDialog", "&Help"), this);
    help->setObjectName(QStringLiteral("control214"));
    help->setGeometry(du.rect(363, 5, 41, 15));
    select_ = new QPushButton(QCoreApplication::translate("CProductDialog", "&Select"), this);
    select_->setObjectName(QStringLiteral("control1"));
    select_->setGeometry(du.rect(347, 216, 50, 14));
    // Enter in the search field presses the default button, so a search can be finished without
    // leaving the keyboard.
    select_->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CProductDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    cancel->setGeometry(du.rect(401, 216, 50, 14));
    for (QPushButton* b : {help, select_, cancel}) b->setCursor(Qt::PointingHandCursor);

    setTabOrder(search_, products_);
    setTabOrder(products_, groups_);
    setTabOrder(groups_, select_);
    setTabOrder(select_, cancel);
    setTabOrder(cancel, help);

    // Must run before the group list is built, because the makers in that list come from the
    // entries.
    readEntries();
    // With a preselected group the list holds just that one, so the person cannot switch to
    // another. The name is taken as given: if no entry carries it, the product list stays empty.
    if (!preselectedGroup.isEmpty()) {
        preselected_ = true;
        group_ = preselectedGroup;
        groups_->addItem(preselectedGroup);
    } else {
        groups_->addItems(ProductCatalogue::groups(entries_));
    }
    // No signal is connected yet, so selecting the row triggers nothing and the product list is
    // filled explicitly.
    groups_->setCurrentRow(0);
    fillProductList();

    connect(products_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { takeLine(item); });
    connect(products_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Takes the clicked line first, so that the result belongs to it even if the current item
        // was a different one.
        takeLine(item);
        if (current_ >= 0) done(1);
    });
    connect(groups_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // The text is empty when the list loses its current item; ignoring that keeps the last
        // group. An unchanged group needs no refill, which would move the selection back to the
        // first line.
        if (text.isEmpty() || text == group_) return;
        group_ = text;
        fillProductList();
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = text;
        fillProductList();
    });
    connect(select_, &QPushButton::clicked, this, [this] {
        // Guards the result: the dialog ends with 1 only while a product is current, so
        // resultFileName_ is filled in then.
        if (current_ >= 0) done(1);
    });
    // Cancel ends with 2, not with QDialog::Rejected, which is 0; callers have to compare with the
    // right number.
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(help, &QPushButton::clicked, this, &ProductDialog::showHelp);
    search_->setFocus();
}

ProductDialog::~ProductDialog() = default;

// Fills entries_ and sorted_, and is meant to run once, since it appends to sorted_ without
// clearing it. Without the helper both stay empty, and helperAvailable_ makes updateDisplay
// explain the empty list.
void ProductDialog::readEntries() {
    qv::ComPtr<ILQDHelper> helper;
    if (qv::failed(qv::Components::create(ILQDHelper::kClsid, helper)) || !helper) {
        helperAvailable_ = false;
        return;
    }
    entries_ = ProductCatalogue::read(labelFolder_, *helper.get(),
                                      ProductIndex::defaultFile(labelFolder_));
    // A file the helper could not read has no code or description: nothing to choose.
    for (int i = 0; i < int(entries_.size()); ++i) {
        const ProductEntry& e = entries_[std::size_t(i)];
        // Either text is enough to keep an entry. Skipped ones remain in entries_, so the
        // positions of the others do not shift.
        if (!e.code.isEmpty() || !e.description.isEmpty()) sorted_.push_back(i);
    }
    // Sorted by the line without regard to case; equal lines keep the file order.
    std::vector<QString> lines(entries_.size());
    // The lines are built once up front, since the comparison runs many times and line() joins a
    // new string on each call. The vector is indexed by entry position, so skipped entries just
    // leave empty strings.
    for (int i : sorted_) lines[std::size_t(i)] = entries_[std::size_t(i)].line();
    std::stable_sort(sorted_.begin(), sorted_.end(), [&lines](int a, int b) {
        return lines[std::size_t(a)].compare(lines[std::size_t(b)], Qt::CaseInsensitive) < 0;
    });
}

// Rebuilds the list from sorted_, so the lines keep their order whatever the filter. The group
// must match exactly, case included, unless all products are shown; the search text then narrows
// the rest.
void ProductDialog::fillProductList() {
    // Clearing and refilling would otherwise emit currentItemChanged and load previews for lines
    // nobody chose. As the blocker also silences setCurrentRow, takeLine has to be called by hand
    // at the end.
    const QSignalBlocker block(products_);
    products_->setUpdatesEnabled(false);
    products_->clear();
    const bool all = group_ == QString::fromLatin1(IWXB::kAllProducts);
    const qv::ProductSearch search(searchText_);
    for (int i : sorted_) {
        const ProductEntry& e = entries_[std::size_t(i)];
        if (!all && e.group != group_) continue;
        if (!search.isEmpty() && !search.matches(e.searchText)) continue;
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(e.line(), products_);
        item->setData(kIndexRole, i);
    }
    products_->setUpdatesEnabled(true);
    // The best match, the first line, is highlighted: Enter takes it.
    products_->setCurrentRow(products_->count() > 0 ? 0 : -1);
    // With no match the current item is null, which clears the choice and disables Select.
    takeLine(products_->currentItem());
}

bool ProductDialog::eventFilter(QObject* watched, QEvent* event) {
    // Up, Down, Page Up and Page Down in the search field move through the list.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // The list handles the key although the search field keeps the focus, so typing can go
            // on at once. Returning true stops the field from handling the key as well.
            QCoreApplication::sendEvent(products_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A null item means no choice and is stored as -1, the value the other methods test for.
void ProductDialog::takeLine(QListWidgetItem* item) {
    current_ = item ? item->data(kIndexRole).toInt() : -1;
    updateDisplay();
}

// The pointer leads into entries_ and holds only as long as that vector is unchanged; null means
// nothing is chosen.
const ProductEntry* ProductDialog::currentProduct() const {
    return current_ >= 0 ? &entries_[std::size_t(current_)] : nullptr;
}

void ProductDialog::updateDisplay() {
    const ProductEntry* entry = currentProduct();
    select_->setEnabled(entry != nullptr);
    if (!entry) {
        description_->setText(helperAvailable_
                                  ? QString()
                                  : QCoreApplication::translate(
                                        "CProductDialog", "The label templates cannot be read."));
        // Cleared along with the picture, so no file name from an earlier choice survives when the
        // filter leaves nothing.
        resultFileName_.clear();
        preview_->setPicture(QImage());
        return;
    }
    description_->setText(entry->description);
    // The template's own file: never a name made from the code in the file.
    resultFileName_ = entry->fileName;
    // The preview is read from the template on each change of line, not kept with the entries, so
    // opening the dialog does not load a picture for every product.
    preview_->setPicture(readTemplatePreview(labelFolder_ + QLatin1Char('/') + entry->fileName));
}

QString ProductDialog::helpPage() const {
    return programDir_ + QStringLiteral("/bin/help/rurorodadoro/index.htm");
}

void ProductDialog::showHelp() {
    const QString page = helpPage();
    // The file is checked first, so a missing page is reported here and never handed to the
    // desktop. The same message appears when the desktop refuses to open it.
    if (!QFileInfo(page).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        qv::MessageLayer::messageBox(
            this,
            QCoreApplication::translate("CProductDialog", "The help page cannot be opened:\n%1")
                .arg(page),
            QCoreApplication::translate("CProductDialog", "Select Parvin Product"),
            qv::MB_OK | qv::MB_ICONWARNING);
    }
    // Opening the page may bring another window to the front; the dialog asks for activation again
    // and puts the focus on the product list, whether or not the page opened.
    activateWindow();
    products_->setFocus();
}

}  // namespace qvproductpick
