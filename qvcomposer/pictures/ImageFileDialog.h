#pragma once

#include <optional>

#include <QFileDialog>
#include <QStringList>

#include "Jpeg2000OptionsDialog.h"
#include "JpegOptionsDialog.h"
#include "model/PictureExport.h"

class QCheckBox;
class QPushButton;
class CPreviewBox;

// What the picture file dialog gave: the chosen files and, in save mode, the
// save type (1-8) and the option values chosen through "save options".
struct ImageFileChoice {
    QStringList files;
    int typeIndex = 1;
    qv::ExportOptions options;
};

// The suite's picture file dialog: Qt's own file dialog (not the desktop's, so
// that the side panel fits) with a side panel beside the file list. Open mode
// ("Load Image"): several files can be chosen, a live preview of the selected
// picture, "file info" and "slideshow". Save mode ("Save Image"): the save
// types of the picture export and "save options" for JPEG and JPEG 2000.
// File-name patterns match without regard to case.
class CImageFileDialog : public QFileDialog {
public:
    enum Mode { kSave = 0, kOpen = 1 };

    // programDir: the program folder (the logo shown for encrypted pictures).
    CImageFileDialog(int openMode, const QString& programDir, QWidget* parent = nullptr);
    ~CImageFileDialog() override;

    // The open mode's type list: "All known formats" and the 17 types, as
    // (description, patterns) pairs.
    static QList<QPair<QString, QString>> OpenTypes();
    // A Qt name filter showing `description` whose patterns are `patterns` ("*.J2K;*.JP2").
    static QString NameFilter(const QString& description, const QString& patterns);

    // The selected save type (1-8).
    int GetSaveFormat() const;
    QString GetDefaultExtension() const;
    const qv::ExportOptions& Options() const { return m_options; }
    ImageFileChoice Choice() const;

    // Runs the dialog through the message layer; nothing on Cancel.
    std::optional<ImageFileChoice> Run();

    // For tests.
    CPreviewBox* Preview() const { return m_pPreview; }

private:
    void BuildPanel();
    void ShowPreview();
    void OnCurrentChanged(const QString& path);
    void OnFileInfo();
    void OnSlideshow();
    void OnSaveOptions();
    void OnFilterSelected(const QString& filter);

    int m_nOpenMode;
    QString m_strProgramDir;
    QString m_strCurrent;
    qv::ExportOptions m_options;
    JpegOptionsChoice m_jpegChoice;
    Jpeg2000OptionsChoice m_j2kChoice;
    QCheckBox* m_pEnablePreview = nullptr;
    QPushButton* m_pFileInfo = nullptr;
    QPushButton* m_pAlbum = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QPushButton* m_pSaveOptions = nullptr;
    QPushButton* m_pSlideshow = nullptr;
    CPreviewBox* m_pPreview = nullptr;
};
