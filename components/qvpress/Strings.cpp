#include "Strings.h"

#include <map>

namespace qvpress {

QString text(int id) {
    static const std::map<int, const char*> kTexts = {
        {101, "The printer is calibrated with\nValue1=%.1f and Value2=%.1f"},
        {102, "The printer has not been calibrated yet."},
        {200, "Calibration sheet A4\r\nPortrait"},
        {201, "Value 2 (vertical)"},
        {202, "Value 1 (horizontal)"},
        {203,
         "Please follow the subsequent steps to optimize\r\nprinting positions with "
         "lumetrion.\r\n\r\n"
         "Step 1. Look at the sheet in portrait orienation,\r\nthen fold it in the center from "
         "bottom to top."},
        {204, "Step 2: Determine the position of the kink on the vertical scale."},
        {205,
         "Step 3: Enter the value into the input control 2 (on the right)\r\nof the calibration "
         "dialog."},
        {206,
         "Step 4: Look at the sheet in landscape orientation\r\nand fold it in the center from "
         "left to right."},
        {207, "Step 5: Determine the position of the kink on the horizontal scale."},
        {208,
         "Step 6: Enter the value into the input control 1\r\n(on the left) in the calibration "
         "dialog."},
        {300, "Calibration sheet A4\r\nLandscape"},
        {303,
         "Please follow the subsequent steps to optimize\r\nprinting positions with "
         "lumetrion.\r\n\r\n"
         "Step 1. Look at the sheet in landscape orienation,\r\nthen fold it in the center from "
         "bottom to top."},
        {304, "Step 2: Determine the position of the kink on the vertical scale."},
        {305,
         "Step 3: Enter the value into the input control 1 (on the left) of the calibration "
         "dialog."},
        {306,
         "Step 4: Look at the sheet in landscape orientation\r\nand fold in in the center from "
         "\nbottom to top."},
        {307, "Step 5: Determine the position of the kink on the horizontal scale."},
        {308,
         "Step 6: Enter the value into the inputcontrol 2\r\n(on the right) in the calibration "
         "dialog."},
        {309, "Do you want to reset the calibration ?"},
    };
    const auto it = kTexts.find(id);
    return it == kTexts.end() ? QString() : QString::fromLatin1(it->second);
}

}  // namespace qvpress
