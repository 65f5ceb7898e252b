/*
 * Turns editing commands on a page into changes of its objects and keeps the current selection.
 * Commands first call Sync, which drops the selection and the history when the page's contents
 * generation has moved, so a stale pointer is not used. Edits then go through funnel_, which
 * applies a function to the object under a description, keeps the undo history and calls back for
 * the modified mark, redraws and refusals. Dialogs work on a copy of the properties, and accepted
 * values reach the object in one funnel change. The host's callbacks are optional, and
 * selectionChanged tells it when to refresh what depends on the selection.
 */
#include "editing/PageEditor.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "editing/CalendarSheet.h"
#include "editing/DialogParts.h"
#include "editing/ImagePropertiesDialog.h"
#include "editing/Notices.h"
#include "editing/ObjectEdits.h"
#include "editing/PictureIntake.h"
#include "editing/TextEntryDialog.h"
#include "editing/TextPropertiesDialog.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platform/FileNames.h"
#include "platformui/MessageLayer.h"

namespace qv {

namespace {
// Shared by MoveBy and all the drags of ApplyDrag, turning included.
const QString kMoved = QStringLiteral("Item moved or resized");
const QString kTurned = QStringLiteral("turn by 90\u00b0");
}  // namespace

// The funnel's hooks capture this, so they reach the editor's host and its owner window for as
// long as the funnel lives. Without choosers the standard CChoosers is made. The host's callbacks
// are tested when called, as any of them may be unset.
CPageEditor::CPageEditor(CDesignPage& page, Host host, std::unique_ptr<CChoosers> choosers)
    : page_(page),
      host_(std::move(host)),
      choosers_(choosers ? std::move(choosers) : std::make_unique<CChoosers>()),
      funnel_(page, CEditFunnel::Hooks{
                        [this] {
                            if (host_.setModified) host_.setModified();
                        },
                        [this](int index) { Redraw(index); },
                        [this](const QString& reason) { dialogparts::Refuse(Owner(), reason); }}) {
    // The generation at construction is the starting point, so the first Sync drops nothing unless
    // the contents have changed since.
    generation_ = page_.GetContentsGeneration();
}

CPageEditor::~CPageEditor() = default;

// Being const it can't Sync, so it hides a selection from an older generation instead of clearing
// it. The pointer is compared by generation only and not followed, since the object may be gone.
CDesignObject* CPageEditor::Selected() const {
    return generation_ == page_.GetContentsGeneration() ? selected_ : nullptr;
}
void CPageEditor::Redraw(int index) {
    if (host_.redraw) host_.redraw(index);
}

// Reads selected_ without the generation check, so callers must Sync first. Null stands both for
// no selection and for a selection that is not a text.
CDesignText* CPageEditor::SelectedText() const {
    return selected_ && selected_->GetType() == CDesignObject::kText
               ? static_cast<CDesignText*>(selected_)
               : nullptr;
}

// An object that is not on the page counts as no selection. The host is told even when the
// selection stays the same, so calling this again also refreshes it.
void CPageEditor::Select(CDesignObject* object) {
    Sync();
    if (object && page_.IndexOf(object) < 0) object = nullptr;
    // Steps of a repeated edit merge only while one object stays selected. Moving A, then B, then
    // A again must not join A's two moves into one undo step.
    if (object != selected_) funnel_.History().BreakCoalescing();
    selected_ = object;
    if (host_.selectionChanged) host_.selectionChanged();
}

// Walks the page's order from the selection and passes over lines, which can't be selected this
// way. With a text at 0, a line at 1 and a picture at 2, going forward from 0 selects 2. At the
// end it doesn't wrap: it returns false and the selection stays, which lets the caller move the
// focus elsewhere. Without a selection it starts at the first object, or at the last when going
// backward.
bool CPageEditor::SelectNext(bool backward) {
    Sync();
    if (!selected_) return SelectFirst(backward);
    const int step = backward ? -1 : 1;
    for (int i = page_.IndexOf(selected_) + step; i >= 0 && i < page_.GetSize(); i += step)
        if (page_.GetAt(i)->GetType() != CDesignObject::kLine) {
            Select(page_.GetAt(i));
            return true;
        }
    return false;
}

bool CPageEditor::SelectFirst(bool last) {
    Sync();
    const int n = page_.GetSize();
    for (int k = 0; k < n; ++k) {
        // With n = 3 and last set, k = 0, 1, 2 visits the indices 2, 1, 0.
        CDesignObject* o = page_.GetAt(last ? n - 1 - k : k);
        if (o->GetType() != CDesignObject::kLine) {
            Select(o);
            return true;
        }
    }
    return false;
}

// A new generation means that the page's objects may have been replaced, so both the selected
// pointer and the history that refers to the old contents are given up. It must run before
// selected_ is followed. It doesn't call selectionChanged, unlike Reset.
void CPageEditor::Sync() {
    if (generation_ == page_.GetContentsGeneration()) return;
    generation_ = page_.GetContentsGeneration();
    selected_ = nullptr;
    funnel_.ForgetHistory();
}

// Forgets selection and history even if the generation is unchanged, and tells the host.
void CPageEditor::Reset() {
    generation_ = page_.GetContentsGeneration();
    selected_ = nullptr;
    funnel_.ForgetHistory();
    if (host_.selectionChanged) host_.selectionChanged();
}

// Returns false with an empty history and then leaves the selection alone. After a step nothing is
// selected.
bool CPageEditor::Undo() {
    Sync();
    if (funnel_.History().UndoCount() == 0) return false;
    // Cleared before the step runs, because undoing may take the selected object off the page, and
    // the hooks called meanwhile must not find it through Selected().
    selected_ = nullptr;
    funnel_.Undo();
    if (host_.selectionChanged) host_.selectionChanged();
    return true;
}

bool CPageEditor::Redo() {
    Sync();
    if (funnel_.History().RedoCount() == 0) return false;
    // As in Undo, the pointer goes before the step that may invalidate it.
    selected_ = nullptr;
    funnel_.Redo();
    if (host_.selectionChanged) host_.selectionChanged();
    return true;
}

// ---------------------------------------------------------------- texts

CDesignText* CPageEditor::NewText(const QString& field) {
    // The text is added with placeholder words and the bar's defaults, then selected, then opened
    // for editing, as EditText works on the selection. Cancelling the dialog leaves the new text
    // on the page with its placeholder, and the text is still returned. Null means that the
    // insertion itself failed.
    Sync();
    auto text = std::make_unique<CDesignText>();
    text->SetText(QCoreApplication::translate("CPageEditor", "New Text"));
    text->SetLineSpacing(defaults_.lineDistance);
    text->SetHeight(defaults_.size);
    text->SetFont(defaults_.font);
    text->SetBold(defaults_.bold);
    text->SetItalic(defaults_.italic);
    text->SetUnderline(defaults_.underline);
    text->SetAngle(0);
    text->SetPosition(5.0, 5.0);
    text->SetOpaque(0);
    text->SetMirror(0);
    text->SetColor(defaults_.color);
    auto* added =
        static_cast<CDesignText*>(funnel_.Insert(std::move(text), QStringLiteral("Add Text")));
    if (!added) return nullptr;
    Select(added);
    EditText(false, field, true);
    return added;
}

// The field goes into the selected text if there is one, else into a new text. The result for a
// selected text tells whether it changed; for a new one it tells whether it was added, even if the
// dialog was then cancelled.
bool CPageEditor::InsertField(const QString& field) {
    if (field.isEmpty()) return false;
    Sync();
    if (SelectedText()) return EditText(false, field);
    return NewText(field) != nullptr;
}

// Edits the words with a live preview. While the dialog is open its callback writes straight to
// the object, past the funnel, so the previews leave no undo steps. Afterwards the original words
// are put back and only the accepted ones go through the funnel as a single change. `fromMenu`
// picks the description only; `fresh` marks a text just made by NewText.
bool CPageEditor::EditText(bool fromMenu, const QString& field, bool fresh) {
    Sync();
    CDesignText* text = SelectedText();
    if (!text) return false;
    const QString original = text->GetText();
    const int index = page_.IndexOf(text);
    CTextEntryDialog dialog(
        original,
        [this, text, index](const QString& shown) {
            text->SetText(shown);
            Redraw(index);
        },
        Owner());
    if (fieldNames_) dialog.OfferFields(fieldNames_());
    if (!field.isEmpty()) {
        // A new text's words are selected and give way; an old text keeps them.
        if (!fresh) dialog.CursorToEnd();
        dialog.InsertField(field);
    }
    const bool ok = MessageLayer::runModal(dialog) == QDialog::Accepted;
    // The undo step holds the text as it was when the dialog opened, whatever
    // "refresh" showed in between.
    text->SetText(original);
    // The preview may have painted other words, so a cancel has to redraw the restored ones.
    if (!ok) {
        Redraw(index);
        return false;
    }
    const QString typed = dialog.Text();
    const bool changed = funnel_.Change(
        text, fromMenu ? QStringLiteral("Changed text") : QStringLiteral("Change Text"),
        [&typed](CDesignObject& o) { static_cast<CDesignText&>(o).SetText(typed); });
    if (host_.selectionChanged) host_.selectionChanged();
    return changed;
}

// The dialog opens with the selected text's font, or with the defaults when no text is selected.
// The choice also feeds the defaults that NewText uses.
bool CPageEditor::ChooseFont() {
    Sync();
    CDesignText* text = SelectedText();
    const FontChoice preset =
        text ? FontChoice{text->GetFont(), text->GetBold(), text->GetItalic(), text->GetUnderline()}
             : FontChoice{defaults_.font, defaults_.bold, defaults_.italic, defaults_.underline};
    const auto chosen = choosers_->ChooseFont(Owner(), preset);
    if (!chosen) return false;  // a cancelled dialog records and changes nothing
    // The style flags become defaults in either case, the face only when no text is selected.
    defaults_.bold = chosen->bold;
    defaults_.italic = chosen->italic;
    defaults_.underline = chosen->underline;
    if (!text) {
        defaults_.font = chosen->face;
        return true;
    }
    return funnel_.Change(text, QStringLiteral("Change Font"), [&chosen](CDesignObject& o) {
        auto& t = static_cast<CDesignText&>(o);
        t.SetFont(chosen->face);
        t.SetBold(chosen->bold);
        t.SetItalic(chosen->italic);
        t.SetUnderline(chosen->underline);
    });
}

// The chosen colour becomes the default for new texts even when it is also applied to a selected
// one. True without a selection means that the default was set.
bool CPageEditor::ChooseColor() {
    Sync();
    CDesignText* text = SelectedText();
    const auto chosen = choosers_->ChooseColor(Owner(), text ? text->GetColor() : defaults_.color);
    if (!chosen) return false;
    defaults_.color = *chosen;
    if (!text) return true;
    return funnel_.Change(text, QStringLiteral("Change Color"),
                          [&chosen](CDesignObject& o) { o.SetColor(*chosen); });
}

// Values are brought into the allowed ranges and kept as defaults even when no text is selected,
// in which case the result is false though later texts will use them.
bool CPageEditor::ApplyBarSize(double sizeMm, int lineDistance) {
    Sync();
    // Clamping would let a NaN through, since its comparisons are all false, so it has to be
    // rejected before the defaults are touched.
    if (!std::isfinite(sizeMm)) return false;
    sizeMm = std::clamp(sizeMm, edits::kMinFontMm, edits::kMaxFontMm);
    lineDistance = std::clamp(lineDistance, edits::kMinLineDistance, edits::kMaxLineDistance);
    defaults_.size = sizeMm;
    defaults_.lineDistance = lineDistance;
    CDesignText* text = SelectedText();
    if (!text) return false;
    // The text already has these values, so the call succeeds without adding an undo step. The
    // height is compared with a tolerance because it is a floating-point number.
    if (std::abs(text->GetHeight() - sizeMm) < 1e-9 && text->GetLineSpacing() == lineDistance)
        return true;
    CEditFunnel::Options options;
    options.coalesce = true;  // the clicks of a spin are one step
    return funnel_.Change(
        text, QStringLiteral("Change Size"),
        [sizeMm, lineDistance](CDesignObject& o) {
            auto& t = static_cast<CDesignText&>(o);
            t.SetLineSpacing(lineDistance);
            edits::SetTextFontHeight(t, sizeMm);
        },
        options);
}

bool CPageEditor::SetTextAlign(int align) {
    Sync();
    CDesignText* text = SelectedText();
    if (!text) return false;
    return funnel_.Change(
        text, kTurned, [align](CDesignObject& o) { static_cast<CDesignText&>(o).SetAlign(align); });
}

// Fills a plain copy of the properties for the dialog, so the text is untouched until the dialog
// is accepted. Then all values are set in one change, which is one undo step.
bool CPageEditor::TextPropertiesDialog() {
    Sync();
    CDesignText* text = SelectedText();
    if (!text) return false;
    TextProperties shown;
    shown.x = text->GetX();
    shown.y = text->GetY();
    shown.angle = text->GetAngle();
    shown.fontSize = text->GetHeight();
    shown.lineDistance = text->GetLineSpacing();
    shown.text = text->GetText();
    shown.align = text->GetAlign();
    // Bit 1 of the mirror value is horizontal and bit 2 vertical, so 3 means both. The same
    // packing is used when writing back below.
    shown.mirrorHorizontal = (text->GetMirror() & 1) != 0;
    shown.mirrorVertical = (text->GetMirror() & 2) != 0;
    CTextPropertiesDialog dialog(shown, Owner());
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) return false;
    const TextProperties r = dialog.Result();
    const bool changed =
        funnel_.Change(text, QStringLiteral("Changed parameters"), [&r](CDesignObject& o) {
            auto& t = static_cast<CDesignText&>(o);
            t.SetPosition(r.x, r.y);
            t.SetAngle(r.angle);
            // The words first, so that the size is that of the new line count.
            t.SetText(r.text);
            t.SetLineSpacing(r.lineDistance);
            edits::SetTextFontHeight(t, r.fontSize);
            t.SetAlign(r.align);
            t.SetMirror((r.mirrorHorizontal ? 1 : 0) | (r.mirrorVertical ? 2 : 0));
        });
    if (host_.selectionChanged) host_.selectionChanged();
    return changed;
}

// ---------------------------------------------------------------- pictures

QString CPageEditor::PictureFolder() const {
    // The folder of the last picked file wins; before the first pick it is UserData under the
    // host's program folder.
    if (!lastPictureFolder_.isEmpty()) return lastPictureFolder_;
    return FileNames::join(host_.programDir, QStringLiteral("UserData"));
}

void CPageEditor::RememberFolder(const QString& file) {
    lastPictureFolder_ = QFileInfo(file).absolutePath();
}

// Loads the picked files one by one. A file that fails is noted and skipped without stopping the
// rest, and the failures are reported together at the end. The result counts the pictures that
// reached the page, so it can be lower than the number picked.
int CPageEditor::InsertPictures() {
    Sync();
    if (!host_.pickPictures) return 0;
    const QStringList files = host_.pickPictures(Owner(), PictureFolder(), true);
    if (files.isEmpty()) return 0;
    QStringList failed;
    CDesignObject* last = nullptr;
    int inserted = 0;
    for (int k = 0; k < files.size(); ++k) {
        // Remembered before loading, so the next dialog opens in this folder even if the file
        // can't be read.
        RememberFolder(files[k]);
        Bitmap picture;
        const ImageStatus status = intake::LoadFile(files[k], &picture);
        if (!status) {
            failed << QStringLiteral("%1: %2").arg(QFileInfo(files[k]).fileName(), status.reason);
            continue;
        }
        auto image = std::make_unique<CDesignImage>();
        image->SetPicture(picture);
        // Staggers the pictures by 5 mm so that they don't cover each other exactly: the first is
        // at 5, 5 and the third at 15, 15. k counts the picked files, so a failed one leaves a gap
        // in the row.
        image->SetPosition(5.0 + 5.0 * k, 5.0 + 5.0 * k);
        image->SetAngle(0);
        image->SetHeight(50.0);
        image->SetOpaque(0);
        image->SetMirror(0);
        if (CDesignObject* added =
                funnel_.Insert(std::move(image), QStringLiteral("Bitmap inserted"))) {
            last = added;
            ++inserted;
        }
    }
    // Only the last picture added is selected, once, after the loop. If none was added, the
    // earlier selection stays.
    if (last) Select(last);
    if (!failed.isEmpty())
        dialogparts::Refuse(
            Owner(), QCoreApplication::translate("CPageEditor",
                                                 "These pictures could not be loaded and were "
                                                 "left out:\n%1")
                         .arg(failed.join(QLatin1Char('\n'))));
    return inserted;
}

// An empty clipboard and a picture that can't be used are told apart: the first gets a notice, the
// second a refusal with the reason. In both cases the page is unchanged.
bool CPageEditor::PasteNewPicture() {
    Sync();
    if (!intake::ClipboardHasPicture()) {
        notices::Show(Owner(), notices::kNothingInClipboard);
        return false;
    }
    Bitmap picture;
    const ImageStatus status = intake::FromClipboard(&picture);
    if (!status) {
        dialogparts::Refuse(Owner(),
                            QCoreApplication::translate("CPageEditor",
                                                        "The picture in the clipboard cannot be "
                                                        "used: %1.")
                                .arg(status.reason));
        return false;
    }
    auto image = std::make_unique<CDesignImage>();
    image->SetPicture(picture);
    image->SetPosition(5.0, 5.0);
    image->SetAngle(0);
    image->SetHeight(70.0);
    image->SetOpaque(0);
    image->SetMirror(0);
    CDesignObject* added = funnel_.Insert(std::move(image), QStringLiteral("Bitmap pasted"));
    if (added) Select(added);
    return added != nullptr;
}

bool CPageEditor::CopyPicture() {
    Sync();
    if (!selected_ || selected_->GetType() != CDesignObject::kImage) return false;
    return static_cast<bool>(static_cast<CDesignImage*>(selected_)->GetPicture().copyToClipboard());
}

// Exchanges only the picture of the selected image; position, angle, height and mirroring are not
// set here. The clipboard is read before the funnel is entered, so a failure changes nothing and
// adds no undo step.
bool CPageEditor::ReplacePictureFromClipboard() {
    Sync();
    if (!selected_ || selected_->GetType() != CDesignObject::kImage) return false;
    if (!intake::ClipboardHasPicture()) {
        notices::Show(Owner(), notices::kNothingInClipboard);
        return false;
    }
    Bitmap picture;
    const ImageStatus status = intake::FromClipboard(&picture);
    if (!status) {
        dialogparts::Refuse(Owner(),
                            QCoreApplication::translate("CPageEditor",
                                                        "The picture in the clipboard cannot be "
                                                        "used: %1.")
                                .arg(status.reason));
        return false;
    }
    return funnel_.Change(
        selected_, QStringLiteral("paste from clipboard"),
        [&picture](CDesignObject& o) { static_cast<CDesignImage&>(o).SetPicture(picture); });
}

// The dialog only hands back the path of a new picture. The file is loaded after acceptance and
// before the change, so the picture and the other properties go into one undo step.
bool CPageEditor::ImagePropertiesDialog() {
    Sync();
    if (!selected_ || selected_->GetType() != CDesignObject::kImage) return false;
    auto* image = static_cast<CDesignImage*>(selected_);
    ImageProperties shown;
    shown.x = image->GetX();
    shown.y = image->GetY();
    shown.angle = image->GetAngle();
    shown.height = image->GetHeight();
    // At least 1, so that the dialog can work with the proportions of an empty picture without a
    // zero size.
    shown.pictureWidth = std::max(1, image->GetPicture().width());
    shown.pictureHeight = std::max(1, image->GetPicture().height());
    CImagePropertiesDialog dialog(
        shown,
        [this]() -> QString {
            // An empty string tells the dialog that nothing was picked.
            if (!host_.pickPictures) return {};
            const QStringList files = host_.pickPictures(Owner(), PictureFolder(), false);
            if (files.isEmpty()) return {};
            RememberFolder(files.first());
            return files.first();
        },
        Owner());
    if (MessageLayer::runModal(dialog) != QDialog::Accepted) return false;
    const ImageProperties r = dialog.Result();
    Bitmap replacement;
    if (!r.newPicture.isEmpty()) {
        const ImageStatus status = intake::LoadFile(r.newPicture, &replacement);
        if (!status) {
            dialogparts::Refuse(
                Owner(), QCoreApplication::translate("CPageEditor",
                                                     "The picture %1 could not be loaded: %2. "
                                                     "The previous picture stays.")
                             .arg(QFileInfo(r.newPicture).fileName(), status.reason));
            // Drops whatever a failed load may have left, so the change below keeps the old
            // picture but still applies the position, angle and height.
            replacement = Bitmap();
        }
    }
    const bool changed =
        funnel_.Change(image, QStringLiteral("Changed parameters"), [&](CDesignObject& o) {
            auto& i = static_cast<CDesignImage&>(o);
            i.SetPosition(r.x, r.y);
            i.SetAngle(r.angle);
            i.SetHeight(r.height);
            if (replacement.isAllocated()) i.SetPicture(replacement);
        });
    if (host_.selectionChanged) host_.selectionChanged();
    return changed;
}

// ---------------------------------------------------------------- calendars

bool CPageEditor::CalendarPropertiesDialog() {
    Sync();
    if (!selected_ || selected_->GetType() != CDesignObject::kCalendar) return false;
    auto* c = static_cast<CDesignCalendar*>(selected_);
    CalendarProperties shown;
    shown.x = c->GetX();
    shown.y = c->GetY();
    shown.width = c->GetWidth();
    shown.height = c->GetHeight();
    shown.angle = c->GetAngle();
    shown.mirrorHorizontal = (c->GetMirror() & 1) != 0;
    shown.mirrorVertical = (c->GetMirror() & 2) != 0;
    // The sheet gets 1 or 2 only: any stored value other than 1 is shown as 2.
    shown.orientation = c->GetOrientation() == 1 ? 1 : 2;
    shown.dayFont = c->GetDayFont();
    shown.headFont = c->GetHeadFont();
    shown.dayBold = c->GetDayWeight() != 0;
    shown.headBold = c->GetHeadWeight() != 0;
    shown.dayItalic = c->GetDayItalic() != 0;
    shown.headItalic = c->GetHeadItalic() != 0;
    shown.dayColor = c->GetColor();
    shown.headColor = c->GetHeadColor();
    shown.lastColumnColor = c->GetLastColumnColor();
    shown.backColor = c->GetBackColor();
    // An opacity value of 100 stands for transparent here; on acceptance the flag is written as
    // 100 or 0.
    shown.transparent = c->GetOpaque() == 100;
    shown.shadow = c->GetShadow() != 0;
    shown.shortNames = c->GetShortNames() != 0;
    shown.year = c->GetYear();
    shown.month = c->GetMonth();
    shown.language = c->GetLanguage();
    CCalendarSheet sheet(shown, *choosers_, Owner());
    if (MessageLayer::runModal(sheet) != QDialog::Accepted) return false;
    const CalendarProperties r = sheet.Result();
    return funnel_.Change(c, QStringLiteral("calender properties"), [&r](CDesignObject& o) {
        auto& k = static_cast<CDesignCalendar&>(o);
        k.SetPosition(r.x, r.y);
        k.SetAngle(r.angle);
        k.SetHeight(r.height);
        k.SetWidth(r.width);
        k.SetMirror((r.mirrorHorizontal ? 1 : 0) | (r.mirrorVertical ? 2 : 0));
        k.SetOrientation(r.orientation);
        k.SetDayWeight(r.dayBold ? 1 : 0);
        k.SetHeadWeight(r.headBold ? 1 : 0);
        k.SetDayItalic(r.dayItalic ? 1 : 0);
        k.SetHeadItalic(r.headItalic ? 1 : 0);
        k.SetDayFont(r.dayFont);
        k.SetHeadFont(r.headFont);
        k.SetShadow(r.shadow ? 1 : 0);
        k.SetShortNames(r.shortNames ? 1 : 0);
        k.SetBackColor(r.backColor);
        k.SetLastColumnColor(r.lastColumnColor);
        k.SetColor(r.dayColor);
        k.SetHeadColor(r.headColor);
        k.SetOpaque(r.transparent ? 100 : 0);
        k.SetYear(r.year);
        k.SetMonth(r.month);
        k.SetLanguage(r.language);
    });
}

// ---------------------------------------------------------------- any selection

bool CPageEditor::Rotate90() {
    Sync();
    if (!selected_) return false;
    const bool done = funnel_.Change(selected_, kTurned,
                                     [](CDesignObject& o) { o.SetAngle(o.GetAngle() + 90.0); });
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

// `bit` is 1 for horizontal or 2 for vertical. The exclusive or flips that direction and keeps the
// other: from 1, bit 2 gives 3, and bit 2 again gives 1.
bool CPageEditor::Mirror(int bit) {
    Sync();
    if (!selected_) return false;
    const bool done = funnel_.Change(selected_, kTurned,
                                     [bit](CDesignObject& o) { o.SetMirror(o.GetMirror() ^ bit); });
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

bool CPageEditor::DeleteSelection(const QString& description) {
    Sync();
    if (!selected_) return false;
    // The pointer is kept locally and selected_ is cleared first, so hooks that run during the
    // deletion don't find the object still selected.
    CDesignObject* gone = selected_;
    selected_ = nullptr;
    const bool done = funnel_.Delete(gone, description);
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

bool CPageEditor::Restack(bool toFront) {
    Sync();
    if (!selected_) return false;
    const bool done = funnel_.Restack(selected_, toFront);
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

// Places the selection against the first label, if the page has an adjustment item, or else
// against the page less its margins. Only one coordinate changes; the other keeps its value. Lines
// are left alone and give false.
bool CPageEditor::AlignOnPage(Align how) {
    Sync();
    if (!selected_) {
        notices::Show(Owner(), notices::kNothingSelected);
        return false;
    }
    // bw and bh are the object's extent as the page reports it, w and h the frame's own size,
    // whose corner the position sets. They can differ, for instance for a turned object, and the
    // edges are aligned by the extent.
    CDesignObject* o = selected_;
    const double bw = o->GetWidthMm(), bh = o->GetHeightMm();
    double w = 0, h = 0;
    switch (o->GetType()) {
        case CDesignObject::kText: {
            auto* t = static_cast<CDesignText*>(o);
            w = t->GetBlockWidthMm();
            h = t->GetBlockHeightMm();
            break;
        }
        case CDesignObject::kImage:
            h = o->GetHeight();
            w = static_cast<CDesignImage*>(o)->GetSourceWidthMm();
            break;
        case CDesignObject::kCalendar:
            h = o->GetHeight();
            w = static_cast<CDesignCalendar*>(o)->GetWidth();
            break;
        default:
            return false;
    }
    double left, top, right, bottom;
    if (page_.HasAdjustmentItem()) {
        const QRectF label = page_.GetFirstLabelRect();
        left = label.left();
        top = label.top();
        right = label.right();
        bottom = label.bottom();
    } else {
        // Without a margins callback all four are zero, which aligns to the paper's edges.
        const QMarginsF m = host_.margins ? host_.margins() : QMarginsF();
        left = m.left();
        top = m.top();
        right = page_.GetPageWidth() - m.right();
        bottom = page_.GetPageHeight() - m.bottom();
    }
    double x = o->GetX(), y = o->GetY();
    switch (how) {
        case Align::CentreH:
            // Puts the middle of the frame on the middle of the area, so the extent isn't needed:
            // with left 5, right 200 and w 40, x is 82.5 and the middle 102.5.
            x = (right - w + left) / 2;
            break;
        case Align::CentreV:
            y = (bottom - h + top) / 2;
            break;
        case Align::Left:
            // Half the difference moves the frame so that an extent of bw around the same middle
            // starts at left. With left 5, w 40 and bw 10, x is -10: the frame's middle is at 10
            // and the extent runs from 5 to 15. A negative x is therefore a valid result. The
            // other three edges follow the same rule.
            x = (bw - w) / 2 + left;
            break;
        case Align::Right:
            x = right - w - (bw - w) / 2;
            break;
        case Align::Top:
            y = (bh - h) / 2 + top;
            break;
        case Align::Bottom:
            y = bottom - h - (bh - h) / 2;
            break;
    }
    const bool done = funnel_.Change(o, QStringLiteral("Align top"),
                                     [x, y](CDesignObject& d) { d.SetPosition(x, y); });
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

bool CPageEditor::MoveBy(double dxMm, double dyMm) {
    Sync();
    if (!selected_) return false;
    CEditFunnel::Options options;
    // Repeated small moves of the same selection join into one undo step, until Select changes the
    // object and breaks the run.
    options.coalesce = true;
    const bool done = funnel_.Change(
        selected_, kMoved,
        [dxMm, dyMm](CDesignObject& o) { o.SetPosition(o.GetX() + dxMm, o.GetY() + dyMm); },
        options);
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

// Chooses the dialog by the selection's type. False can mean no selection, a type without a
// dialog, a cancel or an unchanged object.
bool CPageEditor::OpenProperties() {
    Sync();
    if (!selected_) return false;
    switch (selected_->GetType()) {
        case CDesignObject::kText:
            return TextPropertiesDialog();
        case CDesignObject::kImage:
            return ImagePropertiesDialog();
        case CDesignObject::kCalendar:
            return CalendarPropertiesDialog();
        default:
            return false;
    }
}

// Applies the outcome of a finished tracker drag. `before` and `after` are in the view's pixels
// and count for moving and resizing only, `angle` for turning only. A drag that ends where it
// began returns false before the funnel, so it leaves no undo step.
bool CPageEditor::ApplyDrag(Drag kind, const QRect& before, const QRect& after, double angle) {
    Sync();
    if (!selected_) return false;
    // Pixels per millimetre; 1 stands in when the page has no positive scale yet, so the divisions
    // below stay valid.
    const double scale = page_.GetScale() > 0 ? page_.GetScale() : 1.0;
    bool done = false;
    switch (kind) {
        case Drag::Move:
        case Drag::Resize: {
            if (after == before) return false;
            // Only the difference of the corners is used and added to the object's position, so
            // pixel rounding of the whole rectangle doesn't enter. At scale 4, a corner going from
            // 100 to 120 moves the object by 5 mm.
            const double dx = (after.left() - before.left()) / scale;
            const double dy = (after.top() - before.top()) / scale;
            // Resizing is passed on as ratios, so it needs no scale: a height going from 200 to
            // 300 gives 1.5. An empty starting rectangle gives 1, which avoids a division by zero.
            const double hr = before.height() > 0 ? double(after.height()) / before.height() : 1.0;
            const double wr = before.width() > 0 ? double(after.width()) / before.width() : 1.0;
            const bool resize = kind == Drag::Resize;
            done = funnel_.Change(selected_, kMoved, [=](CDesignObject& o) {
                // The corner moves in a resize too, because dragging a left or top handle shifts
                // it.
                o.SetPosition(o.GetX() + dx, o.GetY() + dy);
                if (resize) edits::ResizeByRatio(o, hr, wr);
            });
            break;
        }
        case Drag::Rotate:
            if (angle == selected_->GetAngle()) return false;
            done =
                funnel_.Change(selected_, kMoved, [angle](CDesignObject& o) { o.SetAngle(angle); });
            break;
    }
    if (host_.selectionChanged) host_.selectionChanged();
    return done;
}

}  // namespace qv
