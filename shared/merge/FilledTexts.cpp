/*
 * Gives each label of a sheet its own copy of a text, filled from the label's record. collect()
 * notes which texts hold fields, and cell() then makes or reuses the copies while drawing.
 */
#include "merge/FilledTexts.h"

#include "merge/AddressList.h"
#include "merge/MergeFields.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"

namespace qv {

// Only the address is kept, so the list must outlive this object.
FilledTexts::FilledTexts(const AddressList& list) : list_(&list) {}

FilledTexts::~FilledTexts() = default;

void FilledTexts::collect(const CDesignPage& page) {
    // The maps are keyed by object address, so entries of objects that are gone must not remain.
    clear();
    for (int i = 0; i < page.GetSize(); ++i) {
        const auto* text = dynamic_cast<const CDesignText*>(page.GetAt(i));
        if (text && MergeFields::hasFields(text->GetText())) written_[text] = text->GetText();
    }
}

void FilledTexts::clear() {
    written_.clear();
    standIns_.clear();
}

bool FilledTexts::samePlace(const CDesignText& a, const CDesignText& b) {
    return a.GetScale() == b.GetScale() && a.GetOrigin() == b.GetOrigin() && a.GetX() == b.GetX() &&
           a.GetY() == b.GetY() && a.GetAngle() == b.GetAngle() && a.GetMirror() == b.GetMirror() &&
           a.GetHeight() == b.GetHeight() && a.GetColor() == b.GetColor() &&
           a.GetFont() == b.GetFont() && a.GetBold() == b.GetBold() &&
           a.GetItalic() == b.GetItalic() && a.GetUnderline() == b.GetUnderline() &&
           a.GetAlign() == b.GetAlign() && a.GetLineSpacing() == b.GetLineSpacing() &&
           a.GetShadow() == b.GetShadow() && a.GetOpaque() == b.GetOpaque() &&
           a.GetClip() == b.GetClip();
}

CellObject FilledTexts::cell(const CDesignObject& object, int label, int record) {
    if (record < 0 || record >= list_->size()) return {};
    const auto written = written_.find(&object);
    if (written == written_.end()) return {&object, false};
    // The cast holds because collect() enters only CDesignText objects.
    const auto& source = static_cast<const CDesignText&>(object);
    StandIn& standIn = standIns_[{&object, label}];
    if (standIn.text && standIn.record == record && samePlace(*standIn.text, source))
        return {standIn.text.get(), false};
    // A copy of the text as it is now (font, size, place), with the label's record.
    standIn.text = std::make_unique<CDesignText>(source);
    standIn.text->SetText(MergeFields::fill(written->second, *list_, record));
    standIn.record = record;
    return {standIn.text.get(), true};
}

}  // namespace qv
