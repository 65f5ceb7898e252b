#pragma once

#include <QDialog>

#include "imaging/ImageFile.h"

class QButtonGroup;
class QSlider;
class QSpinBox;

// The JPEG 2000 options of the save dialog (dialog 2132 "JPEG2000 options"):
// the rate control and the value of the chosen one; only the fields of the
// chosen mode can be edited.
struct Jpeg2000OptionsChoice {
    int mode = qv::Jpeg2000Options::Quality;
    int factorPercent = 10;       // compressed size as a share of the raw size
    qint64 targetBytes = 500000;  // 0 to 100000000
    int quality = 80;             // 0-100

    // The save settings: the ratio is factor × 0.01.
    qv::Jpeg2000Options Options() const;
};

class CJpeg2000OptionsDialog : public QDialog {
public:
    explicit CJpeg2000OptionsDialog(const Jpeg2000OptionsChoice& start = {},
                                    QWidget* parent = nullptr);

    Jpeg2000OptionsChoice Choice() const;

private:
    void EnableFields();

    QButtonGroup* m_pModes;
    QSpinBox* m_pFactor;
    QSpinBox* m_pSize;
    QSpinBox* m_pQuality;
    QSlider* m_pQualitySlider;
};
