/*
 * Lets the user edit a calendar's properties on three tab pages and hands them over only when the
 * input is valid. The constructor copies the given properties into result_, builds the pages from
 * that copy and then refreshes the samples. Fonts and colours go into result_ as soon as they are
 * chosen, while numbers, check boxes and radio buttons stay in their widgets until OK. Then accept
 * lets Read collect them into a second copy, which replaces result_ if every number passes;
 * otherwise the dialog stays open.
 */
#include "editing/CalendarSheet.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "editing/CalendarSample.h"
#include "editing/Choosers.h"
#include "editing/DialogParts.h"
#include "editing/NumberEdit.h"
#include "editing/ObjectEdits.h"

namespace qv {

namespace {

// The value passes through FloorHundredths before it is shown, and Read later parses the shown
// text. What OK stores is therefore the number as displayed, even in a field the user never
// touched, and not the value passed in here.
CNumberEdit* NumberField(QWidget* parent, int id, const QString& name, double value, bool minus) {
    auto* e = new CNumberEdit(parent);
    e->SetAllowMinus(minus);
    dialogparts::Name(e, id, name);
    e->setText(edits::FormatNumber(edits::FloorHundredths(value)));
    e->setMaximumWidth(90);
    return e;
}

QFrame* ColorBox(QWidget* parent, int id, const QString& name) {
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(40, 22);
    // Without this the frame would not fill itself with its palette's Window colour, and Paint
    // would have no visible effect.
    box->setAutoFillBackground(true);
    dialogparts::Name(box, id, name);
    return box;
}

// Changes only the Window role in a copy of the palette, so the box's other colours stay as they
// are. The box must have autoFillBackground set, as ColorBox does.
void Paint(QWidget* box, COLORREF color) {
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(toQRgb(color)));
    box->setPalette(p);
}

// The macro only marks the names for the translation tools; the lookup happens in MakeDatePage,
// when a translator can already be installed. The order matters: index 0 is January and stands for
// month 1, and Read turns the index back into a month the same way.
const char* const kMonths[12] = {QT_TRANSLATE_NOOP("CCalendarSheet", "January"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "February"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "March"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "April"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "May"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "June"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "July"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "August"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "September"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "October"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "November"),
                                 QT_TRANSLATE_NOOP("CCalendarSheet", "December")};

}  // namespace

// The page builders take their starting values from result_, so it has to be filled before they
// run. The caller's properties are copied and never written to; the choosers are kept by reference
// and must outlive the dialog.
CCalendarSheet::CCalendarSheet(const CalendarProperties& shown, CChoosers& choosers,
                               QWidget* parent)
    : QDialog(parent), choosers_(choosers), result_(shown) {
    setObjectName(QStringLiteral("qvcomposer-3503"));
    setWindowTitle(QCoreApplication::translate("CCalendarSheet", "calender properties"));
    QVBoxLayout* body = dialogparts::StripBody(*this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    // The size page has to stay the first tab: Read switches to index 0 when it refuses a number.
    // In the tab titles "&&" shows as a single "&", since one alone would mark a shortcut letter.
    pages_->addTab(MakeSizePage(),
                   QCoreApplication::translate("CCalendarSheet", "Size && position"));
    pages_->addTab(MakeFontPage(), QCoreApplication::translate("CCalendarSheet", "font && color"));
    pages_->addTab(MakeDatePage(), QCoreApplication::translate("CCalendarSheet", "Year && month"));
    body->addWidget(pages_, 1);
    QPushButton* ok = dialogparts::AddOkCancel(*this, body);
    connect(ok, &QPushButton::clicked, this, &CCalendarSheet::accept);
    // Has to come after all pages exist, because it reads the check boxes and writes to the
    // samples and colour boxes. It also gives the day name sample its first text.
    UpdateSamples();
}

// Builds the tab with the number fields, mirroring and orientation. Position and angle accept a
// minus sign, width and height do not; the ranges are checked only in Read.
QWidget* CCalendarSheet::MakeSizePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page272"));
    auto* grid = new QGridLayout(page);
    const CalendarProperties& s = result_;
    x_ = NumberField(page, 1042, QCoreApplication::translate("CCalendarSheet", "Startposition X:"),
                     s.x, true);
    y_ = NumberField(page, 1043, QCoreApplication::translate("CCalendarSheet", "Startposition Y:"),
                     s.y, true);
    width_ =
        NumberField(page, 1044, QCoreApplication::translate("CCalendarSheet", "calender width:"),
                    s.width, false);
    height_ =
        NumberField(page, 1045, QCoreApplication::translate("CCalendarSheet", "calender height:"),
                    s.height, false);
    angle_ = NumberField(page, 1012, QCoreApplication::translate("CCalendarSheet", "angle:"),
                         s.angle, true);
    // The table copies the edit pointers, so it must come after the five fields are created.
    // Adding a row here places a field on the page, but Read needs an entry of its own to store
    // it.
    const struct {
        CNumberEdit* edit;
        const char* label;
        const char* unit;
    } rows[] = {{x_, QT_TRANSLATE_NOOP("CCalendarSheet", "Startposition X:"), "[mm]"},
                {y_, QT_TRANSLATE_NOOP("CCalendarSheet", "Startposition Y:"), "[mm]"},
                {width_, QT_TRANSLATE_NOOP("CCalendarSheet", "calender width:"), "[mm]"},
                {height_, QT_TRANSLATE_NOOP("CCalendarSheet", "calender height:"), "[mm]"},
                {angle_, QT_TRANSLATE_NOOP("CCalendarSheet", "angle:"), "[\u00b0]"}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(dialogparts::Label(QCoreApplication::translate("CCalendarSheet", row.label),
                                           row.edit, page),
                        r, 0);
        grid->addWidget(row.edit, r, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), page), r, 2);
        ++r;
    }
    mirrorH_ =
        new QCheckBox(QCoreApplication::translate("CCalendarSheet", "mirror horizontal"), page);
    mirrorV_ =
        new QCheckBox(QCoreApplication::translate("CCalendarSheet", "mirror vertical"), page);
    dialogparts::Name(mirrorH_, 1054, mirrorH_->text());
    dialogparts::Name(mirrorV_, 1055, mirrorV_->text());
    mirrorH_->setChecked(s.mirrorHorizontal);
    mirrorV_->setChecked(s.mirrorVertical);
    // The counter goes on from the table: after five rows the mirror boxes take rows 5 and 6 and
    // the orientation group row 7. Each spans the label, field and unit columns.
    grid->addWidget(mirrorH_, r++, 0, 1, 3);
    grid->addWidget(mirrorV_, r++, 0, 1, 3);
    // Radio buttons with the same parent exclude one another, so the pair gets a group box of its
    // own. Orientation 1 checks portrait and any other value landscape; Read writes back 1 or 2,
    // so a stored 0 becomes 2 after OK.
    auto* orientation = new QGroupBox(page);
    auto* radios = new QHBoxLayout(orientation);
    portrait_ =
        new QRadioButton(QCoreApplication::translate("CCalendarSheet", "portrait"), orientation);
    landscape_ =
        new QRadioButton(QCoreApplication::translate("CCalendarSheet", "landscape"), orientation);
    dialogparts::Name(portrait_, 1070, portrait_->text());
    dialogparts::Name(landscape_, 1071, landscape_->text());
    (s.orientation == 1 ? portrait_ : landscape_)->setChecked(true);
    radios->addWidget(portrait_);
    radios->addWidget(landscape_);
    grid->addWidget(orientation, r++, 0, 1, 3);
    // Column 3 and the row after the last control are empty and take the spare space, which keeps
    // the fields together at the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(r, 1);
    return page;
}

// Builds the tab with the samples, the font and colour buttons and three check boxes. The buttons
// act on result_ directly, so their choices need no reading back at OK.
QWidget* CCalendarSheet::MakeFontPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page273"));
    auto* grid = new QGridLayout(page);
    numbers_ = new CCalendarSample(QStringLiteral("1  2  3"), page);
    // Starts empty because its text depends on the "short names" box; UpdateSamples sets it.
    dayNames_ = new CCalendarSample(QString(), page);
    dialogparts::Name(numbers_, 1043, QCoreApplication::translate("CCalendarSheet", "numbers"));
    dialogparts::Name(dayNames_, 1045, QCoreApplication::translate("CCalendarSheet", "day names:"));
    auto button = [page](int id, const QString& text, const QString& name) {
        auto* b = new QPushButton(text, page);
        dialogparts::Name(b, id, name);
        // Push buttons in a QDialog are auto-default, so Enter could otherwise open a font or
        // colour chooser instead of confirming the sheet.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* numbersFont =
        button(1044, QCoreApplication::translate("CCalendarSheet", "select font"),
               QCoreApplication::translate("CCalendarSheet", "select font for the numbers"));
    QPushButton* namesFont =
        button(1046, QCoreApplication::translate("CCalendarSheet", "select font"),
               QCoreApplication::translate("CCalendarSheet", "select font for the day names"));
    QPushButton* numbersColor =
        button(1047, QCoreApplication::translate("CCalendarSheet", "select color"),
               QCoreApplication::translate("CCalendarSheet", "select color for the numbers"));
    QPushButton* namesColor =
        button(1048, QCoreApplication::translate("CCalendarSheet", "select color"),
               QCoreApplication::translate("CCalendarSheet", "select color for the day names"));
    QPushButton* sundayColor =
        button(1051, QCoreApplication::translate("CCalendarSheet", "select color"),
               QCoreApplication::translate("CCalendarSheet", "select color for sundays"));
    QPushButton* backColor =
        button(1052, QCoreApplication::translate("CCalendarSheet", "select color"),
               QCoreApplication::translate("CCalendarSheet", "select background color"));
    sundayBox_ =
        ColorBox(page, 1049, QCoreApplication::translate("CCalendarSheet", "sunday color"));
    backBox_ =
        ColorBox(page, 1050, QCoreApplication::translate("CCalendarSheet", "background color"));
    grid->addWidget(new QLabel(QCoreApplication::translate("CCalendarSheet", "numbers"), page), 0,
                    0);
    grid->addWidget(numbers_, 0, 1);
    grid->addWidget(numbersFont, 0, 2);
    grid->addWidget(numbersColor, 0, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("CCalendarSheet", "day names:"), page),
                    1, 0);
    grid->addWidget(dayNames_, 1, 1);
    grid->addWidget(namesFont, 1, 2);
    grid->addWidget(namesColor, 1, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("CCalendarSheet", "sunday:"), page), 2,
                    0);
    grid->addWidget(sundayBox_, 2, 1, Qt::AlignLeft);
    grid->addWidget(sundayColor, 2, 3);
    grid->addWidget(new QLabel(QCoreApplication::translate("CCalendarSheet", "background:"), page),
                    3, 0);
    grid->addWidget(backBox_, 3, 1, Qt::AlignLeft);
    grid->addWidget(backColor, 3, 3);
    transparent_ =
        new QCheckBox(QCoreApplication::translate("CCalendarSheet", "transparent"), page);
    shadow_ = new QCheckBox(QCoreApplication::translate("CCalendarSheet", "shadow"), page);
    shortNames_ = new QCheckBox(QCoreApplication::translate("CCalendarSheet", "short names"), page);
    dialogparts::Name(transparent_, 1053, transparent_->text());
    dialogparts::Name(shadow_, 1054, shadow_->text());
    dialogparts::Name(shortNames_, 1055, shortNames_->text());
    // Set before the toggled signal is connected below, so these starting states do not trigger a
    // refresh each; the constructor does a single one.
    transparent_->setChecked(result_.transparent);
    shadow_->setChecked(result_.shadow);
    shortNames_->setChecked(result_.shortNames);
    grid->addWidget(transparent_, 4, 0, 1, 2);
    grid->addWidget(shadow_, 5, 0, 1, 2);
    grid->addWidget(shortNames_, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);

    // One lambda serves both fonts: true stands for the day numbers, false for the day names. The
    // chooser opens with the current face, bold and italic, and a cancelled choice returns before
    // result_ is touched.
    auto chooseFont = [this](bool numbers) {
        FontChoice preset{numbers ? result_.dayFont : result_.headFont,
                          numbers ? result_.dayBold : result_.headBold,
                          numbers ? result_.dayItalic : result_.headItalic, false};
        const auto chosen = choosers_.ChooseFont(this, preset);
        if (!chosen) return;
        (numbers ? result_.dayFont : result_.headFont) = chosen->face;
        (numbers ? result_.dayBold : result_.headBold) = chosen->bold;
        (numbers ? result_.dayItalic : result_.headItalic) = chosen->italic;
        UpdateSamples();
    };
    // The pointer leads to a colour inside result_. That member lives as long as the dialog, and
    // accept assigns to it in place, so the address stays valid for every click.
    auto chooseColor = [this](COLORREF* color) {
        const auto chosen = choosers_.ChooseColor(this, *color);
        if (!chosen) return;
        *color = *chosen;
        UpdateSamples();
    };
    // The inner lambda captures chooseFont by value, because the local variable is gone when a
    // click arrives; the same holds for chooseColor below.
    connect(numbersFont, &QPushButton::clicked, this, [chooseFont] { chooseFont(true); });
    connect(namesFont, &QPushButton::clicked, this, [chooseFont] { chooseFont(false); });
    connect(numbersColor, &QPushButton::clicked, this,
            [this, chooseColor] { chooseColor(&result_.dayColor); });
    connect(namesColor, &QPushButton::clicked, this,
            [this, chooseColor] { chooseColor(&result_.headColor); });
    connect(sundayColor, &QPushButton::clicked, this,
            [this, chooseColor] { chooseColor(&result_.lastColumnColor); });
    connect(backColor, &QPushButton::clicked, this,
            [this, chooseColor] { chooseColor(&result_.backColor); });
    // The samples read these boxes directly, so a toggle only has to trigger a refresh; result_
    // gets the new states at OK.
    for (QCheckBox* box : {transparent_, shadow_, shortNames_})
        connect(box, &QCheckBox::toggled, this, &CCalendarSheet::UpdateSamples);
    return page;
}

// Builds the tab with year, month and language. Stored values outside the offered choices are
// moved to the nearest one, so a control always has a valid state for Read.
QWidget* CCalendarSheet::MakeDatePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page274"));
    auto* rows = new QVBoxLayout(page);
    auto* yearRow = new QHBoxLayout;
    year_ = new QSpinBox(page);
    year_->setRange(1970, 2300);
    // A stored year of 1950 shows as 1970, and OK then stores 1970.
    year_->setValue(std::clamp(result_.year, 1970, 2300));
    dialogparts::Name(year_, 1055, QCoreApplication::translate("CCalendarSheet", "year"));
    yearRow->addWidget(
        dialogparts::Label(QCoreApplication::translate("CCalendarSheet", "year"), year_, page));
    yearRow->addWidget(year_);
    yearRow->addStretch(1);
    rows->addLayout(yearRow);
    auto* monthBox = new QGroupBox(page);
    auto* monthGrid = new QGridLayout(monthBox);
    for (int i = 0; i < 12; ++i) {
        auto* b =
            new QRadioButton(QCoreApplication::translate("CCalendarSheet", kMonths[i]), monthBox);
        // Months take ids 1057 to 1068 and the languages below go on from 1069. Ids are distinct
        // only within a page: 1071 is French here and landscape on the size page.
        dialogparts::Name(b, 1057 + i, b->text());
        // Fills two columns of six from top to bottom: August, i = 7, lands in row 1, column 1.
        monthGrid->addWidget(b, i % 6, i / 6);
        months_[std::size_t(i)] = b;
    }
    // Months count from 1 and the array from 0: month 3 checks index 2, and a stored 0 is raised
    // to 1 and checks January.
    months_[std::size_t(std::clamp(result_.month, 1, 12) - 1)]->setChecked(true);
    rows->addWidget(monthBox);
    // A separate parent makes the languages their own exclusive set; in the month box, choosing a
    // language would clear the month.
    auto* languageBox = new QGroupBox(page);
    auto* languageRow = new QHBoxLayout(languageBox);
    // The position is the stored language value: 0 German, 1 English, 2 French. Reordering the
    // names would change what existing calendars mean.
    const char* const names[3] = {QT_TRANSLATE_NOOP("CCalendarSheet", "German"),
                                  QT_TRANSLATE_NOOP("CCalendarSheet", "English"),
                                  QT_TRANSLATE_NOOP("CCalendarSheet", "French")};
    for (int i = 0; i < 3; ++i) {
        auto* b =
            new QRadioButton(QCoreApplication::translate("CCalendarSheet", names[i]), languageBox);
        dialogparts::Name(b, 1069 + i, b->text());
        languageRow->addWidget(b);
        languages_[std::size_t(i)] = b;
    }
    // The calendar's own language: opening the sheet changes nothing.
    languages_[std::size_t(std::clamp(result_.language, 0, 2))]->setChecked(true);
    rows->addWidget(languageBox);
    rows->addStretch(1);
    return page;
}

// Draws on two sources: fonts and colours come from result_, but the check boxes are asked
// directly, because their states reach result_ only at OK. It changes no property, so it can be
// called at any time once the pages exist.
void CCalendarSheet::UpdateSamples() {
    // A transparent calendar is previewed on white; the chosen background colour is kept and stays
    // visible in its own box.
    const bool onWhite = transparent_->isChecked();
    numbers_->SetFont(result_.dayFont, result_.dayBold, result_.dayItalic);
    numbers_->SetColors(result_.dayColor, result_.backColor, onWhite);
    numbers_->SetShadow(shadow_->isChecked());
    dayNames_->SetFont(result_.headFont, result_.headBold, result_.headItalic);
    dayNames_->SetColors(result_.headColor, result_.backColor, onWhite);
    dayNames_->SetShadow(shadow_->isChecked());
    // The sample follows only the "short names" box; the calendar language chosen on the date page
    // has no influence on it.
    dayNames_->SetText(shortNames_->isChecked()
                           ? QCoreApplication::translate("CCalendarSheet", "Mo  Di")
                           : QCoreApplication::translate("CCalendarSheet", "Montag"));
    Paint(sundayBox_, result_.lastColumnColor);
    Paint(backBox_, result_.backColor);
}

// Collects the widget states into *out and returns false at the first number it refuses. By then
// earlier fields may already be written, so the caller has to pass a copy it can discard. Fonts
// and colours are not touched and must already be in *out.
bool CCalendarSheet::Read(CalendarProperties* out) {
    auto fail = [this](CNumberEdit* e, const QString& text) {
        // Every checked number is on the first tab, so that page comes forward before the message.
        // Selecting the whole text afterwards lets the user type a replacement at once.
        pages_->setCurrentIndex(0);
        dialogparts::Refuse(this, text);
        e->setFocus();
        e->selectAll();
        return false;
    };
    // Binds each field to its target and limits. With aboveLeast the lower limit itself is
    // refused, so a width of 0 fails while 0.01 passes; without it both ends count as valid, so an
    // angle of -360 or 360 passes.
    const struct {
        CNumberEdit* edit;
        double* value;
        double least;
        double most;
        bool aboveLeast;
    } fields[] = {{x_, &out->x, -1e9, 1e9, false},
                  {y_, &out->y, -1e9, 1e9, false},
                  {width_, &out->width, 0, edits::kMaxSizeMm, true},
                  {height_, &out->height, 0, edits::kMaxSizeMm, true},
                  {angle_, &out->angle, -360, 360, false}};
    // Checks run in table order, so with a wrong width and a wrong angle only the width is
    // reported; the angle follows at the next OK.
    for (const auto& f : fields) {
        // An empty optional means the text is no number; it has to be ruled out before the range
        // test dereferences it.
        const auto n = edits::ParseNumber(f.edit->text());
        if (!n)
            return fail(f.edit,
                        QCoreApplication::translate("CCalendarSheet", "Please enter a number."));
        if ((f.aboveLeast ? *n <= f.least : *n < f.least) || *n > f.most)
            return fail(f.edit, f.aboveLeast ? QCoreApplication::translate(
                                                   "CCalendarSheet",
                                                   "Please enter a number greater than 0 and "
                                                   "at most 10000.")
                                             : QCoreApplication::translate(
                                                   "CCalendarSheet",
                                                   "Please enter a number between -360 and 360."));
        *f.value = *n;
    }
    // From here on nothing can fail: check boxes and radio buttons offer only valid states, and
    // the spin box keeps the year within its range.
    out->mirrorHorizontal = mirrorH_->isChecked();
    out->mirrorVertical = mirrorV_->isChecked();
    out->orientation = portrait_->isChecked() ? 1 : 2;
    out->transparent = transparent_->isChecked();
    out->shadow = shadow_->isChecked();
    out->shortNames = shortNames_->isChecked();
    out->year = year_->value();
    // Turns the position back into a month counted from 1: index 1, February, gives 2. Language
    // below keeps its position unchanged, as it counts from 0.
    for (int i = 0; i < 12; ++i)
        if (months_[std::size_t(i)]->isChecked()) out->month = i + 1;
    for (int i = 0; i < 3; ++i)
        if (languages_[std::size_t(i)]->isChecked()) out->language = i;
    return true;
}

// Overrides the dialog's own accept, so OK closes the sheet only after validation. On a refusal
// the base method is not called and result_ keeps its values.
void CCalendarSheet::accept() {
    // Starting from result_ carries over the fonts and colours already chosen, which Read leaves
    // alone.
    CalendarProperties read = result_;
    if (!Read(&read)) return;
    result_ = read;
    QDialog::accept();
}

}  // namespace qv
