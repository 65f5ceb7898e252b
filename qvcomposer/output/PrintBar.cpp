/*
 * Holds the print fields and, between Enter and Leave, applies them to the current page and view.
 * Enter stores the page and hooks, loads the label range into the fields and turns editing off;
 * Leave reverses this and forgets both. In between, changed fields reach the page through
 * ApplyRange and OnArrange and the view through OnMirror. A null m_pPage means the bar is not in
 * use, and the handlers then touch only the widgets. Code that sets fields itself blocks their
 * signals so that these handlers do not run again.
 */
#include "PrintBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/DesignPage.h"
#include "model/LabelRange.h"
#include "model/PrintComposer.h"

namespace {

QSpinBox* LabelField(const QString& name, const QString& accessible, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setAccessibleName(accessible);
    // A placeholder range; ShowRange widens it once the number of labels on the sheet is known.
    spin->setRange(1, 1);
    // Typed numbers count when the field is left or Enter is pressed.
    spin->setKeyboardTracking(false);
    spin->setMinimumWidth(44);
    // The field inside the spin box carries the same name for screen readers.
    if (auto* edit = spin->findChild<QLineEdit*>()) edit->setAccessibleName(accessible);
    return spin;
}

}  // namespace

CPrintBar::CPrintBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("printBarFields"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    m_pGroup =
        new QGroupBox(QCoreApplication::translate("CPrintBar", "Multiple layout settings"), this);
    m_pGroup->setObjectName(QStringLiteral("control1038"));
    auto* grid = new QGridLayout(m_pGroup);
    grid->setContentsMargins(6, 2, 6, 4);
    m_pStart = LabelField(QStringLiteral("control1033"),
                          QCoreApplication::translate("CPrintBar", "Startpos."), m_pGroup);
    m_pCount = LabelField(QStringLiteral("control1035"),
                          QCoreApplication::translate("CPrintBar", "Labels"), m_pGroup);
    auto* startLabel = new QLabel(QCoreApplication::translate("CPrintBar", "Startpos.:"), m_pGroup);
    startLabel->setObjectName(QStringLiteral("control1039"));
    startLabel->setBuddy(m_pStart);
    m_pCountLabel = new QLabel(QCoreApplication::translate("CPrintBar", "Labels:"), m_pGroup);
    m_pCountLabel->setObjectName(QStringLiteral("control1040"));
    m_pCountLabel->setBuddy(m_pCount);
    m_pArrange = new QCheckBox(QCoreApplication::translate("CPrintBar", "Arrange"), m_pGroup);
    m_pArrange->setObjectName(QStringLiteral("control1037"));
    m_pArrange->setAccessibleName(m_pArrange->text());
    m_pArrange->setToolTip(QCoreApplication::translate(
        "CPrintBar", "repeat the design in the chosen labels of the sheet"));
    // Ticked before the signals are connected, so OnArrange does not run yet. The tick is the
    // user's setting and survives Leave; Enter applies it to the page again.
    m_pArrange->setChecked(true);
    // One row: the bar is low.
    grid->addWidget(startLabel, 0, 0);
    grid->addWidget(m_pStart, 0, 1);
    grid->addWidget(m_pCountLabel, 0, 2);
    grid->addWidget(m_pCount, 0, 3);
    grid->addWidget(m_pArrange, 0, 4);
    grid->setHorizontalSpacing(4);
    row->addWidget(m_pGroup);

    auto* quality = new QVBoxLayout;
    auto* qualityRow = new QHBoxLayout;
    auto* qualityLabel =
        new QLabel(QCoreApplication::translate("CPrintBar", "print quality"), this);
    qualityLabel->setObjectName(QStringLiteral("control1071"));
    m_pQuality = new QComboBox(this);
    m_pQuality->setObjectName(QStringLiteral("control1072"));
    m_pQuality->setAccessibleName(QCoreApplication::translate("CPrintBar", "print quality"));
    // Any text can be typed, and QualityDpi gets it as it stands; NoInsert keeps typed text from
    // joining the list.
    m_pQuality->setEditable(true);
    m_pQuality->setInsertPolicy(QComboBox::NoInsert);
    m_pQuality->addItems(qv::PrintComposer::QualityNames());
    // "high" (300 dots per inch), spelt as in the list.
    m_pQuality->setCurrentIndex(
        m_pQuality->findText(QCoreApplication::translate("PrintComposer", "high")));
    m_pQuality->setToolTip(QCoreApplication::translate(
        "CPrintBar", "low 150, normal 200, high 300, excellent 400 dots per inch"));
    m_pQuality->setMaximumWidth(96);
    // The line edit exists only since setEditable(true); before that lineEdit() is null.
    m_pQuality->lineEdit()->setAccessibleName(
        QCoreApplication::translate("CPrintBar", "print quality"));
    qualityLabel->setBuddy(m_pQuality);
    m_pMirror = new QCheckBox(QCoreApplication::translate("CPrintBar", "Mirroring"), this);
    m_pMirror->setObjectName(QStringLiteral("control1074"));
    m_pMirror->setAccessibleName(m_pMirror->text());
    m_pMirror->setToolTip(
        QCoreApplication::translate("CPrintBar", "print the page mirrored left to right"));
    qualityRow->addWidget(qualityLabel);
    qualityRow->addWidget(m_pQuality);
    quality->setSpacing(2);
    quality->addLayout(qualityRow);
    quality->addWidget(m_pMirror);
    row->addLayout(quality);

    // Connected last, so that filling in the start values above calls no handler. The new value is
    // not passed on because ApplyRange reads both fields together.
    connect(m_pStart, &QSpinBox::valueChanged, this, [this] { ApplyRange(); });
    connect(m_pCount, &QSpinBox::valueChanged, this, [this] { ApplyRange(); });
    connect(m_pArrange, &QCheckBox::toggled, this, &CPrintBar::OnArrange);
    connect(m_pMirror, &QCheckBox::toggled, this, &CPrintBar::OnMirror);
}

void CPrintBar::Enter(qv::CDesignPage& page, PrintViewHooks hooks) {
    // Stored first because OnArrange, called further down, works on m_pPage.
    m_pPage = &page;
    m_hooks = std::move(hooks);
    {
        // Each visit starts unmirrored; with the signal blocked, OnMirror does not call the view.
        const QSignalBlocker block(m_pMirror);
        m_pMirror->setChecked(false);
    }
    const bool sheet = page.HasAdjustmentItem();
    // Stays 0 for a page without a label sheet, which makes ApplyRange leave the page alone.
    m_nHighest = 0;
    if (sheet) {
        int rows = 0, cols = 0, first = 0, last = 0;
        double pitchX = 0, pitchY = 0;
        page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
        // Multiplied as long long because large values would overflow an int: 100000 x 100000 is
        // 10,000,000,000. A sheet of 8 x 3 gives 24 labels, while 0 rows or more than 1000000
        // cells count as a single label.
        const long long cells = (long long)rows * cols;
        m_nHighest = cells >= 1 && cells <= 1000000 ? int(cells) : 1;
        // The range that prints, as the page keeps it.
        const qv::LabelRange range = qv::LabelRange::Fit(first, last - first + 1, m_nHighest);
        ShowRange(range.first, range.count);
        page.SetLabelSheet(rows, cols, pitchX, pitchY, range.first, range.last());
        // Set before OnArrange so that the call finds nothing to change and does not redraw; it is
        // there to enable or disable the fields. The one redraw comes at the end of Enter.
        page.SetMultiLabel(m_pArrange->isChecked());
        OnArrange(m_pArrange->isChecked());
    }
    m_pGroup->setVisible(sheet);
    // Each hook is optional and tested first, since calling an empty std::function throws.
    if (m_hooks.setEditEnabled) m_hooks.setEditEnabled(false);
    if (m_hooks.refresh) m_hooks.refresh();
}

void CPrintBar::Leave() {
    // Leaving without having entered, or leaving twice, does nothing.
    if (!m_pPage) return;
    if (m_pMirror->isChecked() && m_hooks.setMirror) m_hooks.setMirror(false);
    if (m_hooks.setEditEnabled) m_hooks.setEditEnabled(true);
    // The repeated labels belong to the print step only, so the flag is taken off the page while
    // the Arrange box keeps its tick.
    m_pPage->SetMultiLabel(false);
    if (m_hooks.refresh) m_hooks.refresh();
    // Forgotten only after the last use above; from here on the bar holds neither the page nor
    // anything that refers to the view.
    m_pPage = nullptr;
    m_hooks = {};
    const QSignalBlocker block(m_pMirror);
    m_pMirror->setChecked(false);
}

int CPrintBar::QualityDpi() const {
    return qv::PrintComposer::QualityDpi(m_pQuality->currentText());
}

bool CPrintBar::Mirroring() const {
    return m_pMirror->isChecked();
}

bool CPrintBar::Arrange() const {
    return m_pArrange->isChecked();
}

void CPrintBar::ShowRange(int first, int count) {
    // Both setRange and setValue can emit valueChanged, which would lead back into ApplyRange with
    // one field new and the other still old.
    const QSignalBlocker blockStart(m_pStart);
    const QSignalBlocker blockCount(m_pCount);
    // The limits come before the values, because a spin box clamps to its current range: with 1 to
    // 1 still set, a start of 5 would become 1. The lower bound of 1 covers m_nHighest being 0.
    m_pStart->setRange(1, std::max(1, m_nHighest));
    m_pCount->setRange(1, std::max(1, m_nHighest));
    m_pStart->setValue(first);
    m_pCount->setValue(count);
}

void CPrintBar::ApplyRange() {
    // Start and count are fitted together, so editing one may correct the other; the result goes
    // straight back into the fields.
    const qv::LabelRange range =
        qv::LabelRange::Fit(m_pStart->value(), m_pCount->value(), m_nHighest);
    ShowRange(range.first, range.count);
    if (!m_pPage || m_nHighest < 1) return;
    int rows = 0, cols = 0, first = 0, last = 0;
    double pitchX = 0, pitchY = 0;
    m_pPage->GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
    // An unchanged range causes neither a write nor a redraw. Otherwise rows, columns and pitches
    // go back as they were read, because SetLabelSheet takes them all at once.
    if (first == range.first && last == range.last()) return;
    m_pPage->SetLabelSheet(rows, cols, pitchX, pitchY, range.first, range.last());
    if (m_hooks.refresh) m_hooks.refresh();
}

void CPrintBar::SetAddressListInUse(bool inUse) {
    m_bListInUse = inUse;
    UpdateCountField();
}

void CPrintBar::UpdateCountField() {
    // The count can be edited only with Arrange ticked and no address list in use; the start
    // position depends on Arrange alone.
    const bool enabled = m_pArrange->isChecked() && !m_bListInUse;
    m_pCount->setEnabled(enabled);
    m_pCountLabel->setEnabled(enabled);
    // Disabled widgets still show their tooltips.
    const QString why = m_bListInUse ? QCoreApplication::translate(
                                           "CPrintBar",
                                           "the address list decides how many labels print: "
                                           "one per address from the start position on")
                                     : QString();
    // Without a list the text is empty, which removes the explanation again.
    m_pCount->setToolTip(why);
    m_pCountLabel->setToolTip(why);
}

void CPrintBar::OnArrange(bool on) {
    // The fields follow the tick even while no page is held; only the lines after the null test
    // need one.
    m_pStart->setEnabled(on);
    UpdateCountField();
    if (!m_pPage) return;
    if (m_pPage->GetMultiLabel() == on) return;
    m_pPage->SetMultiLabel(on);
    if (m_hooks.refresh) m_hooks.refresh();
}

void CPrintBar::OnMirror(bool on) {
    // Outside step 6 the tick has no effect on the view.
    if (m_pPage && m_hooks.setMirror) m_hooks.setMirror(on);
}
