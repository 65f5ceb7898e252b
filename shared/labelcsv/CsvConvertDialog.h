#pragma once

#include <QDialog>

class QLineEdit;

namespace qv {

// Dialog 262, "Create LQD from CSV": asks for the label-product list and the
// folder the templates go to. "Start conversion" (control 1031) closes it with
// OK, "Cancel" (control 2) without. Controls are named "control<id>".
class CsvConvertDialog : public QDialog {
public:
    static constexpr int kCsvFileEdit = 1029;
    static constexpr int kOutputFolderEdit = 1030;
    static constexpr int kStartButton = 1031;
    static constexpr int kCancelButton = 2;

    explicit CsvConvertDialog(QWidget* parent = nullptr);

    QString csvFile() const;
    QString outputFolder() const;
    void setCsvFile(const QString& path);
    void setOutputFolder(const QString& path);

private:
    QLineEdit* csvFile_ = nullptr;
    QLineEdit* outputFolder_ = nullptr;
};

}  // namespace qv
