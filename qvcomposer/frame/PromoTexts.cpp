/*
 * Maps a promotion text number to its paragraph in the interface language. The lookup runs anew at
 * each call, so it follows the translator installed at that moment.
 */
#include "frame/PromoTexts.h"

#include <QCoreApplication>

QString PromoText(int textId) {
    switch (textId) {
        // The numbers are those in the promoTextId column of kSteps and have gaps: step 2 asks for
        // 1003, step 3 for 1102.
        case 1001:
            return QCoreApplication::translate(
                "PromoTexts",
                "What to do:\n\nChoose a category.\n\nClick on the \"next\" button.\n\nIf you "
                "doubleclick one of the thumbnails, we switch to the next step automatically.");
        case 1003:
            return QCoreApplication::translate(
                "PromoTexts",
                "What to do:\n\nChoose a template.\n\nClick on the \"next\" button.\n\nIf you "
                "doubleclick one of the thumbnails, we switch to the next step automatically.");
        case 1102:
            // The English text is itself the key of the translation. Changing even a line break
            // here loses the translated form until the translation files are updated to match.
            return QCoreApplication::translate(
                "PromoTexts",
                "What to do:\n\nAdd new texts or change the texts of the template.\n\nDoubleclick "
                "a text to edit it. Drag it to move it, drag its corners to change its size.");
        case 1103:
            return QCoreApplication::translate(
                "PromoTexts",
                "What to do:\n\nAdd your photos to the design.\n\nClick on \"load and insert "
                "image\" and choose a picture. Drag it to move it, drag its corners to change its "
                "size.");
        case 1104:
            return QCoreApplication::translate(
                "PromoTexts",
                "What to do:\n\nSave your design to use it again later, save it as a picture or "
                "send it by e-mail.\n\nClick on the \"next\" button to print it.");
        case 1105:
            return QCoreApplication::translate(
                "PromoTexts",
                "Before printing the first time, please calibrate your printer. Print Calibration "
                "files for vertical and horizontal calibration.\n\nThen choose the printer and "
                "click on \"start printing\".");
        // No row of kSteps carries this number, as step 6 is listed with 1105. A caller has to ask
        // for it explicitly.
        case kPromoPrintWithoutPrinter:
            return QCoreApplication::translate(
                "PromoTexts",
                "No printer can be reached: no printer is installed, or the printing system is "
                "not running.\n\nClick on \"start printing\" to save your layout as a PDF "
                "file. You can print that file later or on another computer.\n\nTo print "
                "here, install a printer and start lumetrion again.");
        // An unknown number gives a null string, which callers can recognise with isEmpty().
        default:
            return {};
    }
}
