/*
 * Runs one modal dialog component per call and turns its answer into an optional: a value after
 * OK, nothing otherwise. Both methods keep the same order: create the component, hand over the
 * preset, run DoModal, test the result code, and only then read the outputs. No state survives a
 * call, so a caller can take nullopt to mean that the old value stays.
 */
#include "editing/Choosers.h"

#include <QCoreApplication>

#include "interfaces/IQVColorDlg.h"
#include "interfaces/IQVSelectDlg.h"
#include "platform/Components.h"
#include "platformui/MessageLayer.h"

namespace qv {

namespace {
void Missing(QWidget* owner, const QString& what) {
    MessageLayer::messageBox(
        owner,
        QCoreApplication::translate("CChoosers",
                                    "The %1 is not installed, so it cannot be opened.\n"
                                    "Please repeat the installation of the program.")
            .arg(what),
        QStringLiteral("qvcomposer"), MB_OK | MB_ICONWARNING);
}
}  // namespace

std::optional<FontChoice> CChoosers::ChooseFont(QWidget* owner, const FontChoice& preset) {
    ComPtr<IQVSelectDlg> dialog;
    if (Components::create(QString::fromLatin1(IQVSelectDlg::kProgId), dialog) != S_OK || !dialog) {
        Missing(owner, QCoreApplication::translate("CChoosers", "font dialog"));
        return std::nullopt;
    }
    dialog->SetDlgType(IQVSelectDlg::kFontDialog);
    dialog->put_BOLD(preset.bold ? 1 : 0);
    dialog->put_INCLINED(preset.italic ? 1 : 0);
    dialog->put_InputFontName(preset.face);
    dialog->put_UNDERLINE(preset.underline ? 1 : 0);
    std::int32_t result = 0;
    dialog->DoModal(&result);
    if (result != IQVSelectDlg::kOk) return std::nullopt;
    FontChoice chosen = preset;
    std::int32_t bold = 0, italic = 0, underline = 0;
    dialog->get_BOLD(&bold);
    dialog->get_INCLINED(&italic);
    dialog->get_UNDERLINE(&underline);
    dialog->get_SelectedFontName(&chosen.face);
    chosen.bold = bold != 0;
    chosen.italic = italic != 0;
    chosen.underline = underline != 0;
    // An OK without a font name keeps the preset's face, while the three styles still come from
    // the dialog.
    if (chosen.face.isEmpty()) chosen.face = preset.face;
    return chosen;
}

std::optional<COLORREF> CChoosers::ChooseColor(QWidget* owner, COLORREF preset) {
    ComPtr<IQVColorDlg> dialog;
    if (Components::create(QString::fromLatin1(IQVColorDlg::kProgId), dialog) != S_OK || !dialog) {
        Missing(owner, QCoreApplication::translate("CChoosers", "colour dialog"));
        return std::nullopt;
    }
    // The mask drops the top byte, so the signed value handed over is never negative: 0xFF0000FF
    // goes in as 0x0000FF.
    dialog->put_InputColor(std::int32_t(preset & 0xFFFFFF));
    dialog->SetDlgType(IQVColorDlg::kWithoutPipette);
    std::int32_t result = 0;
    dialog->DoModal(&result);
    if (result != IQVColorDlg::kOk) return std::nullopt;
    std::int32_t color = 0;
    dialog->get_OutputColor(&color);
    // This test has to come before the mask below: -1 & 0xFFFFFF would give 0xFFFFFF and pass for
    // a chosen white.
    if (color < 0) return std::nullopt;  // the pipette: not offered here
    return COLORREF(color) & 0xFFFFFF;
}

}  // namespace qv
