#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>

#include "CalibrationFile.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace qvpress {

class QVPressing;

// The printer calibration dialog (dialog 209, "Printercalibration"): shows the
// stored calibration of the printer for the checked orientation, takes two
// correction values that are added to it, prints the calibration sheet and
// writes the calibration file. When it goes, the engine gets back the
// orientation it had when the dialog opened.
class CalibrationDialog : public QDialog {
public:
    CalibrationDialog(QVPressing& engine, QWidget* owner = nullptr);
    ~CalibrationDialog() override;

    // The list the dialog works on (loaded from the file when it opened).
    const CalibrationList& records() const { return list_; }

private:
    int checkedOrientation() const;
    void lookUp();
    void showRecord(const CalibrationRecord& record);
    void step(QLineEdit* field, int delta);
    // Adds the two fields to the record of the printer and the checked
    // orientation (appending one if there is none); false when the printer's
    // name cannot be stored.
    CalibrationRecord* addFieldValues();
    bool writeFile();
    void printSheetNow();
    void resetCalibration();
    void confirm();
    void cancel();
    static double fieldValue(const QLineEdit* field);

    QVPressing& engine_;
    QString deviceName_;
    std::optional<QByteArray> nameBytes_;
    std::int16_t openingOrientation_;
    CalibrationList list_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QLineEdit* value1_;
    QLineEdit* value2_;
    QLabel* status_;
};

}  // namespace qvpress
