/*
 * Provides the picture dialog for both loading and saving, built on Qt's own file dialog with a
 * side panel for the preview and extra buttons. The mode given at construction decides the
 * filters, the buttons shown and whether a filter change has any effect. Selections arrive through
 * Qt's signals and end in m_strCurrent, which the preview and the file information both read. Save
 * options are collected while the dialog is open, and Run() returns them with the files and the
 * type number. The panel has to be built before the signals are connected, because the handlers
 * use its widgets.
 */
#include "ImageFileDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ImageInfoDialog.h"
#include "OutputMessage.h"
#include "PreviewBox.h"
#include "SlideShowLauncher.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"

namespace {

// The description is only marked for translation here; OpenTypes() translates it at run time,
// since a constant table cannot. The patterns are separated by semicolons, which NameFilter()
// turns into Qt's form.
struct TypeRow {
    const char* description;
    const char* patterns;
};

// The order is the order of the filter list, and the first row is the one selected when the dialog
// opens. "*.ICO" appears twice in that row; NameFilter() drops the repeat.
constexpr TypeRow kOpenTypes[] = {
    {QT_TRANSLATE_NOOP("CImageFileDialog", "All known formats"),
     "*.BMP;*.JPG;*.J2K;*.JP2;*.PCX;*.TIF;*.GIF;*.ICO;*.PCD;*.PNG;*.PSD;*.IFF;*.RAS;*.TGA;*.IMG;"
     "*.CUR;*.ICO;*.ANI;*.WMF;*.XWD;*.MAC;*.PEI"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Windows Bitmap (*.BMP)"), "*.BMP"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "JPEG-Bilder (*.JPG)"), "*.JPG"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "JPEG 2000 (*.J2K,*.JP2)"), "*.J2K;*.JP2"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Kodak PhotoCD"), "*.PCD"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "TIFF format"), "*.TIF"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "GIF format"), "*.GIF"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Portable network graphic (*.PNG)"), "*.PNG"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Adobe photoshop (*.PSD)"), "*.PSD"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Interchange file format (*.IFF)"), "*.IFF"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Sun raster (*.RAS)"), "*.RAS"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Targa (*.TGA)"), "*.TGA"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Gem IMG (*.IMG)"), "*.IMG"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Win cursor (*.CUR)"), "*.CUR"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Win Icon (*.ICO)"), "*.ICO"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Windows metafile (*.WMF)"), "*.WMF"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "XWindows bitmap (*.XWD)"), "*.XWD"},
    {QT_TRANSLATE_NOOP("CImageFileDialog", "Mac paint (*.MAC)"), "*.MAC"},
};

// Type numbers count from 1 in the order of PictureExport::Types(), as GetSaveFormat() returns
// them. This one is also the fallback when no filter matches.
constexpr int kJpegType = 2;
constexpr int kJ2kType = 7;

// Push buttons in a dialog are auto-default unless told otherwise, and Return could then press a
// panel button instead of accepting the file name.
QPushButton* PanelButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CImageFileDialog::CImageFileDialog(int openMode, const QString& programDir, QWidget* parent)
    : QFileDialog(parent), m_nOpenMode(openMode), m_strProgramDir(programDir) {
    // The panel, the layout and the findChild() lookups need Qt's own widgets, which a native
    // dialog does not have. It is set before the other properties so that they apply to those
    // widgets.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The parenthesised patterns Qt reads stay out of sight: the descriptions show as they are.
    setOption(QFileDialog::HideNameFilterDetails, true);
    setObjectName(openMode ? QStringLiteral("qvcomposer-openimage")
                           : QStringLiteral("qvcomposer-saveimage"));
    setWindowTitle(openMode ? QCoreApplication::translate("CImageFileDialog", "Load Image")
                            : QCoreApplication::translate("CImageFileDialog", "Save Image"));
    // Patterns such as "*.JPG" match "photo.jpg" too.
    setFilter(filter() & ~QDir::CaseSensitive);
    QStringList filters;
    if (openMode) {
        setAcceptMode(QFileDialog::AcceptOpen);
        // Several files may be picked for loading, so Choice().files can hold more than one path.
        setFileMode(QFileDialog::ExistingFiles);
        for (const auto& [description, patterns] : OpenTypes())
            filters << NameFilter(description, patterns);
    } else {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, false);
        // The filters keep the order of Types(), because GetSaveFormat() turns a filter's position
        // into the type number.
        for (const qv::ExportType& type : qv::PictureExport::Types())
            filters << NameFilter(QCoreApplication::translate("PictureExport", type.description),
                                  QString::fromLatin1(type.pattern));
    }
    setNameFilters(filters);
    BuildPanel();

    connect(this, &QFileDialog::currentChanged, this, &CImageFileDialog::OnCurrentChanged);
    // A selection made by typing or by selectFile() moves no current index: the
    // preview follows the selection too (list and detail view share its model).
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"))) {
        if (QItemSelectionModel* selection = list->selectionModel())
            connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
                // An empty selection is skipped, so m_strCurrent keeps the last file.
                const QStringList files = selectedFiles();
                if (!files.isEmpty()) OnCurrentChanged(files.first());
            });
    }
    connect(this, &QFileDialog::filterSelected, this, &CImageFileDialog::OnFilterSelected);
    // Setting the filters does not emit filterSelected, so the handler is called once by hand to
    // bring the save options button in line with the preselected type.
    OnFilterSelected(selectedNameFilter());
}

CImageFileDialog::~CImageFileDialog() = default;

// Translates on each call, so the texts follow the translator installed at that moment.
QList<QPair<QString, QString>> CImageFileDialog::OpenTypes() {
    QList<QPair<QString, QString>> types;
    for (const TypeRow& row : kOpenTypes)
        types.append({QCoreApplication::translate("CImageFileDialog", row.description),
                      QString::fromLatin1(row.patterns)});
    return types;
}

// Qt reads the patterns from the last parentheses, separated by spaces. "JPEG 2000 (*.J2K,*.JP2)"
// with "*.J2K;*.JP2" becomes "JPEG 2000 (*.J2K,*.JP2) (*.J2K *.JP2)". Both texts go into one arg()
// call, so a percent sign in the description is not taken for a placeholder.
QString CImageFileDialog::NameFilter(const QString& description, const QString& patterns) {
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    list.removeDuplicates();
    return QStringLiteral("%1 (%2)").arg(description, list.join(QLatin1Char(' ')));
}

// Creates the widgets of both modes and hides those the current mode has no use for, so the member
// pointers are valid in either mode.
void CImageFileDialog::BuildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("sidePanel"));
    auto* outer = new QHBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(8, 0, 0, 0);
    outer->addLayout(column);

    m_pEnablePreview =
        new QCheckBox(QCoreApplication::translate("CImageFileDialog", "enable preview"), panel);
    m_pEnablePreview->setObjectName(QStringLiteral("control1017"));
    m_pEnablePreview->setAccessibleName(m_pEnablePreview->text());
    // Checked before toggled is connected, so ShowPreview() does not run while the panel is half
    // built.
    m_pEnablePreview->setChecked(true);
    m_pPreview = new CPreviewBox(panel);
    m_pFileInfo = PanelButton(QCoreApplication::translate("CImageFileDialog", "file info"),
                              QStringLiteral("control1019"), panel);
    m_pAlbum = PanelButton(QCoreApplication::translate("CImageFileDialog", "load from album"),
                           QStringLiteral("control1250"), panel);
    m_pBrowse = PanelButton(QCoreApplication::translate("CImageFileDialog", "browse"),
                            QStringLiteral("control1029"), panel);
    m_pSaveOptions = PanelButton(QCoreApplication::translate("CImageFileDialog", "save options"),
                                 QStringLiteral("control1026"), panel);
    m_pSlideshow = PanelButton(QCoreApplication::translate("CImageFileDialog", "slideshow"),
                               QStringLiteral("control1032"), panel);
    // Sources of other products of the suite: never available here.
    m_pAlbum->setEnabled(false);
    m_pBrowse->setEnabled(false);
    // Only the starting state: in save mode OnFilterSelected() enables the button for the types
    // that have options.
    m_pSaveOptions->setEnabled(false);

    column->addWidget(m_pEnablePreview);
    if (m_nOpenMode) {
        column->addWidget(m_pPreview, 1);
        column->addWidget(m_pFileInfo);
        column->addWidget(m_pAlbum);
        column->addWidget(m_pBrowse);
        column->addWidget(m_pSlideshow);
        m_pSaveOptions->hide();
        m_pSlideshow->setEnabled(CSlideShowLauncher::IsInstalled());
        if (!m_pSlideshow->isEnabled())
            m_pSlideshow->setToolTip(
                QCoreApplication::translate("CImageFileDialog", "the slideshow is not installed"));
    } else {
        column->addWidget(m_pSaveOptions);
        column->addWidget(m_pPreview, 1);
        m_pFileInfo->hide();
        m_pAlbum->hide();
        m_pBrowse->hide();
        m_pSlideshow->hide();
    }

    connect(m_pEnablePreview, &QCheckBox::toggled, this, &CImageFileDialog::ShowPreview);
    connect(m_pFileInfo, &QPushButton::clicked, this, &CImageFileDialog::OnFileInfo);
    connect(m_pSlideshow, &QPushButton::clicked, this, &CImageFileDialog::OnSlideshow);
    connect(m_pSaveOptions, &QPushButton::clicked, this, &CImageFileDialog::OnSaveOptions);

    // columnCount() is one past the last column, so the panel gets a new column on the right and
    // spans all the rows.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
    // The detail view: the name takes the room left by size, type and date.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        // A stretching last section would compete with the name column for the free width.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    resize(sizeHint().width() + 200, 480);
}

// Returns a number counted from 1: the filter at position 1 gives 2, which is kJpegType. The full
// filter text is tried first, then the translated description alone, and JPEG is the answer if
// neither matches. The number names an export type only in save mode, where the filters come from
// Types().
int CImageFileDialog::GetSaveFormat() const {
    // With the pattern details hidden the dialog names the selected filter by
    // its description.
    const QString selected = selectedNameFilter();
    int index = nameFilters().indexOf(selected);
    for (int i = 0; index < 0 && i < int(qv::PictureExport::Types().size()); ++i)
        if (selected ==
            QCoreApplication::translate("PictureExport",
                                        qv::PictureExport::Types()[std::size_t(i)].description))
            index = i;
    return index >= 0 ? index + 1 : kJpegType;
}

QString CImageFileDialog::GetDefaultExtension() const {
    return QString::fromLatin1(qv::PictureExport::TypeAt(GetSaveFormat()).defaultExtension);
}

// The options are those of the last accepted options dialogs, even if another type has been
// selected since.
ImageFileChoice CImageFileDialog::Choice() const {
    ImageFileChoice choice;
    choice.files = selectedFiles();
    choice.typeIndex = GetSaveFormat();
    choice.options = m_options;
    return choice;
}

// Cancel and an empty file list both give nullopt, so a returned choice holds at least one file.
std::optional<ImageFileChoice> CImageFileDialog::Run() {
    if (qv::MessageLayer::runModal(*this) != QDialog::Accepted) return std::nullopt;
    ImageFileChoice choice = Choice();
    // A whole-program test answers with a path of its own.
    const QString chosen = qv::MessageLayer::chosenFile(*this);
    // A path already in the selection leaves a multiple selection intact; a different one replaces
    // the whole list.
    if (!chosen.isEmpty() && !choice.files.contains(chosen)) choice.files = QStringList{chosen};
    if (choice.files.isEmpty()) return std::nullopt;
    return choice;
}

// Folders become current too while the user moves about. They leave m_strCurrent empty, which
// clears the preview and makes the file info button report that no file is selected.
void CImageFileDialog::OnCurrentChanged(const QString& path) {
    m_strCurrent = QFileInfo(path).isFile() ? path : QString();
    ShowPreview();
}

// Serves the check box as well as a change of file, so it reads both states afresh instead of
// relying on the signal's argument.
void CImageFileDialog::ShowPreview() {
    if (!m_pEnablePreview->isChecked() || m_strCurrent.isEmpty()) {
        m_pPreview->Clear();
        return;
    }
    // The lookup ignores case because Linux file systems usually tell "crlogo.bmp" and
    // "CRLOGO.BMP" apart.
    m_pPreview->Request(m_strCurrent, qv::FileNames::resolveNoCase(qv::FileNames::join(
                                          m_strProgramDir, QStringLiteral("qvdata/crlogo.bmp"))));
}

void CImageFileDialog::OnFileInfo() {
    if (m_strCurrent.isEmpty()) {
        COutputMessage::Box3(COutputMessage::kNoFileSelected, this);
        return;
    }
    // Decided by the suffix alone, in any case, before the information dialog tries to read the
    // file.
    if (QFileInfo(m_strCurrent).suffix().compare(QLatin1String("pei"), Qt::CaseInsensitive) == 0) {
        COutputMessage::Box3(COutputMessage::kEncryptedPicture, this);
        return;
    }
    QString error;
    if (!CImageInfoDialog::Show(m_strCurrent, this, &error))
        qv::MessageLayer::messageBox(
            this,
            QCoreApplication::translate("CImageFileDialog",
                                        "The picture information cannot be read:\n%1")
                .arg(error),
            QCoreApplication::translate("CImageFileDialog", "image information"),
            qv::MB_OK | qv::MB_ICONWARNING);
    ShowPreview();
}

void CImageFileDialog::OnSlideshow() {
    // Passes the folder on view, not the selected files.
    CSlideShowLauncher::Run(directory().absolutePath());
}

// The button is enabled only for JPEG and JPEG 2000, so the else branch means the latter. Cancel
// returns before anything is stored. The choice member fills the dialog the next time it opens,
// while m_options is what Choice() hands out.
void CImageFileDialog::OnSaveOptions() {
    if (GetSaveFormat() == kJpegType) {
        CJpegOptionsDialog dialog(m_jpegChoice, this);
        if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return;
        m_jpegChoice = dialog.Choice();
        m_options.jpegQualityFactor = m_jpegChoice.QualityFactor();
        m_options.jpegSampling = m_jpegChoice.sampling;
    } else {
        CJpeg2000OptionsDialog dialog(m_j2kChoice, this);
        if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return;
        m_j2kChoice = dialog.Choice();
        m_options.jpeg2000 = m_j2kChoice.Options();
    }
}

// The filter text passed in is ignored, since GetSaveFormat() asks the dialog itself. In open mode
// the save options button is hidden and there is nothing to update.
void CImageFileDialog::OnFilterSelected(const QString&) {
    if (m_nOpenMode) return;
    const int type = GetSaveFormat();
    m_pSaveOptions->setEnabled(type == kJpegType || type == kJ2kType);
    setDefaultSuffix(QString());  // the export adds the type's extension itself
}
