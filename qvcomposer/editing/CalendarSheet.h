#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "imaging/Color.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace qv {

class CCalendarSample;
class CChoosers;
class CNumberEdit;

// Everything the calendar sheet shows and gives back.
struct CalendarProperties {
    double x = 10, y = 160, width = 190, height = 125, angle = 0;
    bool mirrorHorizontal = false, mirrorVertical = false;
    int orientation = 1;  // 1 portrait, 2 landscape
    QString dayFont = QStringLiteral("Arial");
    QString headFont = QStringLiteral("Times New Roman");
    bool dayBold = false, headBold = true, dayItalic = false, headItalic = false;
    COLORREF dayColor = 0, headColor = 0, lastColumnColor = 0x0000FF, backColor = 0xFFFFFF;
    bool transparent = true;  // the sheet's "opaque" value is 100
    bool shadow = false, shortNames = false;
    int year = 2027, month = 1;
    int language = 1;  // 0 German, 1 English, 2 French
};

// "calender properties": three pages, "Size & position", "font & color" with
// live samples, and "Year & month". Fonts and colours are chosen with the
// suite's dialogs; a cancelled choice changes nothing.
class CCalendarSheet : public QDialog {
public:
    CCalendarSheet(const CalendarProperties& shown, CChoosers& choosers, QWidget* parent = nullptr);

    CalendarProperties Result() const { return result_; }
    void accept() override;
    QTabWidget* Pages() const { return pages_; }

private:
    QWidget* MakeSizePage();
    QWidget* MakeFontPage();
    QWidget* MakeDatePage();
    void UpdateSamples();
    bool Read(CalendarProperties* out);

    CChoosers& choosers_;
    CalendarProperties result_;
    QTabWidget* pages_;
    CNumberEdit* x_;
    CNumberEdit* y_;
    CNumberEdit* width_;
    CNumberEdit* height_;
    CNumberEdit* angle_;
    QCheckBox* mirrorH_;
    QCheckBox* mirrorV_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    CCalendarSample* numbers_;
    CCalendarSample* dayNames_;
    QWidget* sundayBox_;
    QWidget* backBox_;
    QCheckBox* transparent_;
    QCheckBox* shadow_;
    QCheckBox* shortNames_;
    QSpinBox* year_;
    std::array<QRadioButton*, 12> months_{};
    std::array<QRadioButton*, 3> languages_{};
};

}  // namespace qv
