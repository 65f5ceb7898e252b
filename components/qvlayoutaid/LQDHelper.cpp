/*
 * Reads and edits template files, with one complete load per call. Each operation empties the
 * shared page, loads the named file, then either reads the first item or changes the item list and
 * saves to the same path. A load also appends a texture item, which a changing call saves along
 * with the rest unless it removes textures. A file that does not load is left untouched and the
 * call still returns S_OK. The page and buffer have no lock, so calls must not overlap, even on
 * different helper objects.
 */
#include "LQDHelper.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

#include "imaging/ImageFile.h"
#include "model/AuxLine.h"
#include "model/BkTexture.h"
#include "model/DesignPage.h"
#include "model/KeldorPara.h"
#include "model/SheetItemText.h"
#include "model/TemplateCodes.h"
#include "platform/WinText.h"

namespace qvlayoutaid {
namespace {

// GetKeldorParameter hands out a bare pointer without a length, so callers count on the size
// published in the interface. A layout change that alters it stops the build here.
static_assert(qv::KeldorPara::kSize == ILQDHelper::kKeldorParaSize);

// The library's state, shared by all its objects: one page and the buffer
// whose address GetKeldorParameter hands out.
qv::CDesignPage& sharedPage() {
    static qv::CDesignPage page;
    return page;
}

qv::KeldorPara::Bytes& keldorBuffer() {
    static qv::KeldorPara::Bytes buffer{};
    return buffer;
}

// Empties the shared page and loads the file into it; false when it did not load.
bool loadShared(const QString& path) {
    qv::CDesignPage& page = sharedPage();
    page.DeleteContents();
    if (page.Load(path) == qv::TemplateCode::kOk) return true;
    // Whatever a failed load had read is no template: nothing of it is used.
    page.DeleteContents();
    return false;
}

void saveShared(const QString& path) {
    (void)sharedPage().Save(path);
}

// Removes every item of the given kinds, neighbours included.
void removeKinds(std::initializer_list<std::int32_t> kinds) {
    qv::CDesignPage& page = sharedPage();
    // Running from the end, a removal shifts only items already looked at. With text, line, line,
    // sheet, line the lines go at 4, 2 and 1; a forward loop would step over the second of two
    // neighbours.
    for (int i = page.GetItemCount() - 1; i >= 0; --i) {
        if (std::find(kinds.begin(), kinds.end(), page.GetItem(i)->Kind()) != kinds.end())
            (void)page.RemoveItem(i);
    }
}

// Loads the file, removes the kinds and saves, when the file loaded.
void clearKinds(const QString& path, std::initializer_list<std::int32_t> kinds) {
    // The save happens even when no item matched, so the file can gain the texture that loading
    // appended.
    if (!loadShared(path) || sharedPage().GetItemCount() == 0) return;
    removeKinds(kinds);
    saveShared(path);
}

// Null when the first item has no parameter block, as with a disc mark; later items are not tried.
const qv::CSheetItem* firstSheetItem() {
    return dynamic_cast<const qv::CSheetItem*>(sharedPage().GetItem(0));
}

const qv::CSheetItemText* firstTextItem() {
    return dynamic_cast<const qv::CSheetItemText*>(sharedPage().GetItem(0));
}

}  // namespace

qv::HRESULT LQDHelper::GetKeldorParameter(const QString& bstrLQDFileName,
                                          const std::uint8_t** pKeldorPara) {
    if (!pKeldorPara) return qv::E_POINTER;
    *pKeldorPara = nullptr;
    if (!loadShared(bstrLQDFileName)) return qv::S_OK;
    if (const qv::CSheetItem* item = firstSheetItem()) {
        // The item goes when the page is next emptied, so its block is copied out. The address is
        // the same for all helper objects, and the next call that finds a block overwrites the
        // bytes behind it.
        keldorBuffer() = item->m_para.toBytes();
        *pKeldorPara = keldorBuffer().data();
    }
    return qv::S_OK;
}

qv::HRESULT LQDHelper::ClearAuxLines(const QString& bstrLQDFileName) {
    clearKinds(bstrLQDFileName, {qv::CLayoutItem::kAuxLine});
    return qv::S_OK;
}

qv::HRESULT LQDHelper::AddAuxLine(const QString& bstrLQDFileName, double dblStartX,
                                  double dblStartY, double dblEndX, double dblEndY) {
    if (!loadShared(bstrLQDFileName)) return qv::S_OK;
    auto line = std::make_unique<qv::CAuxLine>();
    // The position fields hold the line's two end points: start in Left and Top, end in Right and
    // Bottom.
    line->m_para.Left = dblStartX;
    line->m_para.Top = dblStartY;
    line->m_para.Right = dblEndX;
    line->m_para.Bottom = dblEndY;
    sharedPage().AddItem(std::move(line));
    saveShared(bstrLQDFileName);
    return qv::S_OK;
}

qv::HRESULT LQDHelper::AddBkTexture(const QString& bstrLQDFileName_,
                                    const QString& bstrBMPFileName_) {
    if (!loadShared(bstrLQDFileName_)) return qv::S_OK;
    auto texture = std::make_unique<qv::CBkTexture>();
    qv::LoadOptions options;
    options.bitsPerPixel = 24;
    options.order = qv::ColorOrder::Bgr;
    // A picture that does not load ends the call before the save, so the template keeps its bytes.
    if (!qv::ImageFile::load(bstrBMPFileName_, texture->m_bmpTexture, options).ok())
        return qv::S_OK;
    sharedPage().AddItem(std::move(texture));
    saveShared(bstrLQDFileName_);
    return qv::S_OK;
}

qv::HRESULT LQDHelper::ClearBkTextures(const QString& bstrLQDFileName_) {
    clearKinds(bstrLQDFileName_, {qv::CLayoutItem::kBkTexture});
    return qv::S_OK;
}

qv::HRESULT LQDHelper::ClearAdjustmentItems(const QString& bstrLQDFileName_) {
    clearKinds(bstrLQDFileName_,
               {qv::CLayoutItem::kSheetItem, qv::CLayoutItem::kSheetItemText,
                qv::CLayoutItem::kDiscSheetItem, qv::CLayoutItem::kDiscSheetItemText});
    return qv::S_OK;
}

qv::HRESULT LQDHelper::SetKeldorParaStrings(const QString& bstrLQDFileName_,
                                            const QString& bstrProductCode_,
                                            const QString& bstrProductDescription_,
                                            const QString& bstrProductSizeText_,
                                            const QString& bstrColorText_) {
    // All four texts are encoded before the file is touched: one character without a Windows-1252
    // form ends the call, so a template never gets some of the strings without the others.
    const auto code = qv::WinText::encode(bstrProductCode_);
    const auto description = qv::WinText::encode(bstrProductDescription_);
    const auto size = qv::WinText::encode(bstrProductSizeText_);
    const auto color = qv::WinText::encode(bstrColorText_);
    if (!code || !description || !size || !color) return qv::S_OK;
    if (!loadShared(bstrLQDFileName_) || sharedPage().GetItemCount() == 0) return qv::S_OK;
    qv::CDesignPage& page = sharedPage();
    for (int i = 0; i < page.GetItemCount(); ++i) {
        auto* item = dynamic_cast<qv::CSheetItem*>(page.GetItem(i));
        // Guide lines and textures carry a parameter block too and get the strings, the texture
        // appended by the load included. Guide rectangles have a block but are passed over; disc
        // marks fail the cast.
        if (!item || item->Kind() == qv::CLayoutItem::kAuxRect) continue;
        item->m_para.setProductBytes(*code, *description, *size, *color);
    }
    saveShared(bstrLQDFileName_);
    return qv::S_OK;
}

// The output is cleared before loading, so a missing template or a first item without texts gives
// an empty string and S_OK. Any number but 1 or 2 selects text 3.
qv::HRESULT LQDHelper::itemText(const QString& file, int which, QString* text) {
    if (!text) return qv::E_POINTER;
    text->clear();
    if (!loadShared(file)) return qv::S_OK;
    if (const qv::CSheetItemText* item = firstTextItem()) {
        *text = which == 1 ? item->m_strText1 : which == 2 ? item->m_strText2 : item->m_strText3;
    }
    return qv::S_OK;
}

qv::HRESULT LQDHelper::GetItemText1(const QString& bstrLQDFileName, QString* pbstrText) {
    return itemText(bstrLQDFileName, 1, pbstrText);
}

qv::HRESULT LQDHelper::GetItemText3(const QString& bstrLQDFileName, QString* pbstrText) {
    return itemText(bstrLQDFileName, 3, pbstrText);
}

qv::HRESULT LQDHelper::GetItemText2(const QString& bstrLQDFileName, QString* pbstrText) {
    return itemText(bstrLQDFileName, 2, pbstrText);
}

qv::HRESULT LQDHelper::GetItemTexts(const QString& bstrLQDFileName, QString* pbstrText1,
                                    QString* pbstrText2, QString* pbstrText3,
                                    QString* pbstrProductCode, QString* pbstrProductDescription) {
    if (!pbstrText1 || !pbstrText2 || !pbstrText3 || !pbstrProductCode || !pbstrProductDescription)
        return qv::E_POINTER;
    // Code and description are not cleared here: when the load fails they keep what the caller had
    // in them. GetItemTextsAndSize clears them before it calls this.
    pbstrText1->clear();
    pbstrText2->clear();
    pbstrText3->clear();
    if (!loadShared(bstrLQDFileName) || sharedPage().GetItemCount() == 0) return qv::S_OK;
    if (const qv::CSheetItemText* item = firstTextItem()) {
        *pbstrText1 = item->m_strText1;
        *pbstrText2 = item->m_strText2;
        *pbstrText3 = item->m_strText3;
    }
    // Looked up separately because a first item may have a block but no texts: a plain sheet item
    // gives empty texts with its own code and description.
    const qv::CSheetItem* sheet = firstSheetItem();
    *pbstrProductCode = sheet ? sheet->m_para.productCode() : QString();
    *pbstrProductDescription = sheet ? sheet->m_para.productDescription() : QString();
    return qv::S_OK;
}

qv::HRESULT LQDHelper::GetItemTextsAndSize(const QString& bstrLQDFileName, QString* pbstrText1,
                                           QString* pbstrText2, QString* pbstrText3,
                                           QString* pbstrProductCode,
                                           QString* pbstrProductDescription,
                                           QString* pbstrProductSizeText) {
    // The text pointers are left to GetItemTexts to check, so if one of those is null the three
    // product strings are already cleared when E_POINTER comes back.
    if (!pbstrProductCode || !pbstrProductDescription || !pbstrProductSizeText)
        return qv::E_POINTER;
    pbstrProductCode->clear();
    pbstrProductDescription->clear();
    pbstrProductSizeText->clear();
    const qv::HRESULT hr = GetItemTexts(bstrLQDFileName, pbstrText1, pbstrText2, pbstrText3,
                                        pbstrProductCode, pbstrProductDescription);
    // GetItemTexts left the file loaded in the shared page (or the page empty).
    if (qv::succeeded(hr) && sharedPage().GetItemCount() > 0)
        if (const qv::CSheetItem* sheet = firstSheetItem())
            *pbstrProductSizeText = sheet->m_para.productSizeText();
    return hr;
}

qv::HRESULT createLQDHelper(const qv::Guid& iid, void** object) {
    return LQDHelper::createInstance(iid, object);
}

}  // namespace qvlayoutaid
