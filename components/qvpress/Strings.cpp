/*
 * Looks up user-visible texts by number and returns them translated at the moment of the call. The
 * English source texts sit in one table, where QT_TRANSLATE_NOOP marks them for Qt's extraction
 * tool without changing them; the lookup then hands the stored text to
 * QCoreApplication::translate. The context "qvpress" must be the same in the table and in that
 * call, and rewording an English text cuts it off from its existing translations.
 */
#include "Strings.h"

#include <map>

#include <QCoreApplication>

namespace qvpress {

QString text(int id) {
    // Built on the first call and shared by later ones. Adding 100 to 200 or to 203 through 208
    // gives the landscape counterpart of a portrait text; 201 and 202 have none, and 309 is the
    // reset question.
    static const std::map<int, const char*> kTexts = {
        {101, QT_TRANSLATE_NOOP("qvpress",
                                "The printer is calibrated with\nValue1=%.1f and Value2=%.1f")},
        {102, QT_TRANSLATE_NOOP("qvpress", "The printer has not been calibrated yet.")},
        {200, QT_TRANSLATE_NOOP("qvpress", "Calibration sheet A4\r\nPortrait")},
        {201, QT_TRANSLATE_NOOP("qvpress", "Value 2 (vertical)")},
        {202, QT_TRANSLATE_NOOP("qvpress", "Value 1 (horizontal)")},
        {203,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Please follow the subsequent steps to optimize\r\nprinting positions with "
             "lumetrion.\r\n\r\n"
             "Step 1. Look at the sheet in portrait orienation,\r\nthen fold it in the center from "
             "bottom to top.")},
        {204, QT_TRANSLATE_NOOP(
                  "qvpress", "Step 2: Determine the position of the kink on the vertical scale.")},
        {205, QT_TRANSLATE_NOOP("qvpress",
                                "Step 3: Enter the value into the input control 2 (on the "
                                "right)\r\nof the calibration "
                                "dialog.")},
        {206,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Step 4: Look at the sheet in landscape orientation\r\nand fold it in the center from "
             "left to right.")},
        {207,
         QT_TRANSLATE_NOOP("qvpress",
                           "Step 5: Determine the position of the kink on the horizontal scale.")},
        {208,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Step 6: Enter the value into the input control 1\r\n(on the left) in the calibration "
             "dialog.")},
        {300, QT_TRANSLATE_NOOP("qvpress", "Calibration sheet A4\r\nLandscape")},
        {303, QT_TRANSLATE_NOOP(
                  "qvpress",
                  "Please follow the subsequent steps to optimize\r\nprinting positions with "
                  "lumetrion.\r\n\r\n"
                  "Step 1. Look at the sheet in landscape orienation,\r\nthen fold it in the "
                  "center from "
                  "bottom to top.")},
        {304, QT_TRANSLATE_NOOP(
                  "qvpress", "Step 2: Determine the position of the kink on the vertical scale.")},
        {305,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Step 3: Enter the value into the input control 1 (on the left) of the calibration "
             "dialog.")},
        {306,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Step 4: Look at the sheet in landscape orientation\r\nand fold in in the center from "
             "\nbottom to top.")},
        {307,
         QT_TRANSLATE_NOOP("qvpress",
                           "Step 5: Determine the position of the kink on the horizontal scale.")},
        {308,
         QT_TRANSLATE_NOOP(
             "qvpress",
             "Step 6: Enter the value into the inputcontrol 2\r\n(on the right) in the calibration "
             "dialog.")},
        {309, QT_TRANSLATE_NOOP("qvpress", "Do you want to reset the calibration ?")},
    };
    const auto it = kTexts.find(id);
    // An unknown number gives a null QString, not an error: text(301) finds no entry. Translating
    // on each call lets a translator installed later take effect at the next one. Text 101 is
    // returned with both %.1f placeholders unfilled, so a translation has to keep the two of them.
    return it == kTexts.end() ? QString() : QCoreApplication::translate("qvpress", it->second);
}

}  // namespace qvpress
