#pragma once

#include <QDialog>

#include "model/PictureExport.h"

class QComboBox;
class QSlider;
class QSpinBox;

// The JPEG options of the save dialog (dialog 1703 "save options"): the quality
// in percent on a slider kept in step with its field, and the sampling.
struct JpegOptionsChoice {
    int qualityPercent = 85;
    qv::JpegSampling sampling = qv::JpegSampling::Yuv444;

    int QualityFactor() const { return qv::PictureExport::QualityFactorOfPercent(qualityPercent); }
};

class CJpegOptionsDialog : public QDialog {
public:
    explicit CJpegOptionsDialog(const JpegOptionsChoice& start = {}, QWidget* parent = nullptr);

    JpegOptionsChoice Choice() const;

private:
    QSlider* m_pSlider;
    QSpinBox* m_pQuality;
    QComboBox* m_pSampling;
};
