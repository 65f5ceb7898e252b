/*
 * Lets the user pick a font name and three styles while a preview follows each change.
 * availableFonts() fills the list, the constructor selects the entry matching the input name, and
 * from then on takeSelection() stores the chosen name in selected_. The styles live only in the
 * check boxes, and refreshPreview() passes name and styles together to the preview.
 */
#include "FontDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "FontPreview.h"
#include "platformui/DialogStrip.h"

namespace qvpickers {

const QStringList& FontDialog::designFaces() {
    static const QStringList kFaces = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                       QStringLiteral("Verdana"), QStringLiteral("Tahoma"),
                                       QStringLiteral("MS Sans Serif")};
    return kFaces;
}

// Builds the list in three steps: installed families are filtered and stripped of foundry names,
// missing design faces are added, and the result is sorted. The constructor's prefix search relies
// on that order.
QStringList FontDialog::availableFonts() {
    // fontconfig's generic names are aliases, not families of their own.
    static const QStringList kGeneric = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                         QStringLiteral("Sans"),       QStringLiteral("Monospace"),
                                         QStringLiteral("Mono"),       QStringLiteral("Cursive"),
                                         QStringLiteral("Fantasy")};
    QStringList names;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (family.startsWith(QLatin1Char('@')) || QFontDatabase::isPrivateFamily(family)) continue;
        // Bitmap-only families are left out.
        if (!QFontDatabase::isScalable(family)) continue;
        // A family offered by several foundries comes as "Name [foundry]": listed once.
        QString name = family;
        // For example "Courier [adobe]" becomes "Courier". A bracket at the very start is no
        // suffix and leaves the name whole.
        const qsizetype bracket = name.indexOf(QStringLiteral(" ["));
        if (bracket > 0 && name.endsWith(QLatin1Char(']'))) name.truncate(bracket);
        if (kGeneric.contains(name, Qt::CaseInsensitive)) continue;
        if (!names.contains(name)) names.append(name);
    }
    // Case is ignored here, so an installed "arial" keeps a second entry "Arial" from being added.
    for (const QString& face : designFaces())
        if (!names.contains(face, Qt::CaseInsensitive)) names.append(face);
    // Names equal but for case are ordered by an exact comparison, which gives them a fixed order
    // and puts identical names side by side, as std::unique needs.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// selected_ starts as the input name and stays so if no entry matches, so a font that is not
// listed is still previewed and returned.
FontDialog::FontDialog(const QString& inputFontName, bool bold, bool inclined, bool underline,
                       QWidget* parent)
    : QDialog(parent), selected_(inputFontName) {
    setObjectName(QStringLiteral("qvpickers-103"));
    setWindowTitle(QCoreApplication::translate("CFontDialog", "choose a font"));
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setProperty("qvDefaultResult", 1);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new qv::DialogStrip(QColor(255, 0, 0), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 10);
    body->setSpacing(8);
    root->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(3);
    auto* listLabel =
        new QLabel(QCoreApplication::translate("CFontDialog", "&available fonts"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("control1002"));
    list_->setAccessibleName(QCoreApplication::translate("CFontDialog", "available fonts"));
    list_->addItems(availableFonts());
    list_->setMinimumSize(220, 180);
    listLabel->setBuddy(list_);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(list_, 1);
    top->addLayout(listColumn, 1);

    auto* styles = new QVBoxLayout;
    styles->setSpacing(6);
    // Label height plus the list column's spacing of 3 brings the first check box level with the
    // top of the list.
    styles->addSpacing(listLabel->sizeHint().height() + 3);
    bold_ = new QCheckBox(QCoreApplication::translate("CFontDialog", "&bold"), this);
    bold_->setObjectName(QStringLiteral("control1005"));
    inclined_ = new QCheckBox(QCoreApplication::translate("CFontDialog", "&inclined"), this);
    inclined_->setObjectName(QStringLiteral("control1006"));
    underline_ = new QCheckBox(QCoreApplication::translate("CFontDialog", "&underline"), this);
    underline_->setObjectName(QStringLiteral("control1007"));
    for (QCheckBox* box : {bold_, inclined_, underline_}) styles->addWidget(box);
    styles->addStretch(1);
    top->addLayout(styles);
    body->addLayout(top, 1);

    preview_ = new FontPreview(this);
    preview_->setObjectName(QStringLiteral("control1008"));
    preview_->setAccessibleName(QCoreApplication::translate("CFontDialog", "font preview"));
    body->addWidget(preview_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("CFontDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("control1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CFontDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("control2"));
    for (QPushButton* b : {ok, cancel}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    body->addLayout(buttons);

    bold_->setChecked(bold);
    inclined_->setChecked(inclined);
    underline_->setChecked(underline);
    // The first entry that begins with the input name (case ignored).
    if (!inputFontName.isEmpty()) {
        // Because a shorter name sorts before longer ones that begin with it, "Arial" finds
        // "Arial" before "Arial Black". A partial name works too: "verd" selects "Verdana", and
        // selected_ takes the full entry. An empty name would match the first entry, hence the
        // check above.
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->text().startsWith(inputFontName, Qt::CaseInsensitive)) {
                list_->setCurrentRow(i);
                selected_ = list_->item(i)->text();
                break;
            }
        }
    }
    if (list_->currentItem())
        list_->scrollToItem(list_->currentItem(), QAbstractItemView::PositionAtCenter);
    else
        list_->setCurrentRow(-1);
    // The signals are connected only after the initial state is set, so the first preview has to
    // be drawn by hand. Connecting earlier would redraw it for every check box and selection set
    // above.
    refreshPreview();

    connect(list_, &QListWidget::itemSelectionChanged, this, &FontDialog::takeSelection);
    // A double-click accepts like OK; the click has already selected the entry, so selected_ is up
    // to date.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    for (QCheckBox* box : {bold_, inclined_, underline_})
        connect(box, &QCheckBox::toggled, this, &FontDialog::refreshPreview);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    list_->setFocus();
    resize(sizeHint().expandedTo(QSize(420, 360)));
}

FontDialog::~FontDialog() = default;

bool FontDialog::bold() const {
    return bold_->isChecked();
}
bool FontDialog::inclined() const {
    return inclined_->isChecked();
}
bool FontDialog::underline() const {
    return underline_->isChecked();
}

// An empty selection keeps the last name, so the result does not turn blank.
void FontDialog::takeSelection() {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    if (!items.isEmpty()) selected_ = items.first()->text();
    refreshPreview();
}

void FontDialog::refreshPreview() {
    preview_->show(selected_, bold(), inclined(), underline());
}

}  // namespace qvpickers
