#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The template helper (component qvlayoutaid, class LQDHelper): reads and
// edits design-template files (".lqd") without a document or a window. It
// hands out the label-sheet parameter block and the product texts of a
// template, adds or removes layout items (guide lines, background textures,
// label-sheet items) and sets the product strings of the parameter blocks,
// rewriting the file.
//
// Every member empties the component's one page (shared by all objects of the
// library) and loads the file into it afresh. Loading appends one empty
// background texture to the item list, so every call that rewrites a file
// leaves one more empty texture at its end, unless it removes textures. A file
// that does not load is never rewritten; write failures are not reported.
//
// Members are in the interface's table order; the first seven carry the
// dispatch identifiers 1 to 7, the last four are reached through the table
// only. Every member returns S_OK (E_POINTER for a missing out-parameter).
// Calls come from one thread at a time: the shared page is not locked.
class ILQDHelper : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{AAA0D0B6-BD9B-4875-B1BB-D9A99DCDD1A8}"};
    // The class LQDHelper ("LQDHelper Class") that implements this interface.
    static constexpr qv::Guid kClsid{"{2A8C8D38-EB8F-438D-9EBE-72EF07B82407}"};
    static constexpr const char* kProgId = "qvlayoutaid.LQDHelper.1";
    static constexpr const char* kIndependentProgId = "qvlayoutaid.LQDHelper";

    // Bytes of the label-sheet parameter block (KeldorPara) as the file stores it.
    static constexpr std::size_t kKeldorParaSize = 242;

    // 1: loads the file; *pKeldorPara becomes the address of a module buffer
    // holding a copy of the first layout item's 242-byte block, or null when the
    // file does not load or its first item carries no block. The buffer stays
    // valid until the next GetKeldorParameter call. Nothing is written.
    virtual qv::HRESULT GetKeldorParameter(const QString& bstrLQDFileName,
                                           const std::uint8_t** pKeldorPara) = 0;
    // 2: removes every guide line (kind 1001) and saves.
    virtual qv::HRESULT ClearAuxLines(const QString& bstrLQDFileName) = 0;
    // 3: appends a guide line from (dblStartX, dblStartY) to (dblEndX, dblEndY)
    // in millimetres (the block's Left, Top, Right, Bottom; other fields at
    // their defaults) and saves.
    virtual qv::HRESULT AddAuxLine(const QString& bstrLQDFileName, double dblStartX,
                                   double dblStartY, double dblEndX, double dblEndY) = 0;
    // 4: appends a background texture with the default block holding the
    // picture file (loaded at 24 bits per pixel) and saves; a picture that does
    // not load leaves the template unchanged.
    virtual qv::HRESULT AddBkTexture(const QString& bstrLQDFileName_,
                                     const QString& bstrBMPFileName_) = 0;
    // 5: removes every background texture (kind 1002), including the empty one
    // loading appended, and saves.
    virtual qv::HRESULT ClearBkTextures(const QString& bstrLQDFileName_) = 0;
    // 6: removes every label-sheet item (kinds 50, 55, 1000, 1100) and saves.
    virtual qv::HRESULT ClearAdjustmentItems(const QString& bstrLQDFileName_) = 0;
    // 7: sets product code, description, size text and colour text in the
    // block of every item of kinds 50, 55, 1000, 1001, 1002 and 1100 (not
    // 1003), each cut to its field less one byte (9, 63, 31, 31 characters)
    // and NUL-terminated, and saves. Texts without a Windows-1252 form are
    // refused: the file is left as it is.
    virtual qv::HRESULT SetKeldorParaStrings(const QString& bstrLQDFileName_,
                                             const QString& bstrProductCode_,
                                             const QString& bstrProductDescription_,
                                             const QString& bstrProductSizeText_,
                                             const QString& bstrColorText_) = 0;
    // Text 1 of the first layout item (kinds 55 and 1100 carry three texts);
    // empty when the file does not load or the item carries no texts.
    virtual qv::HRESULT GetItemText1(const QString& bstrLQDFileName, QString* pbstrText) = 0;
    // The same for text 3 (the product group).
    virtual qv::HRESULT GetItemText3(const QString& bstrLQDFileName, QString* pbstrText) = 0;
    // The same for text 2.
    virtual qv::HRESULT GetItemText2(const QString& bstrLQDFileName, QString* pbstrText) = 0;
    // Texts 1 to 3, product code and product description of the first layout
    // item. Without one (the file does not load) the three texts are empty and
    // code and description are left as they are; a first item without a block
    // gives an empty code and description.
    virtual qv::HRESULT GetItemTexts(const QString& bstrLQDFileName, QString* pbstrText1,
                                     QString* pbstrText2, QString* pbstrText3,
                                     QString* pbstrProductCode,
                                     QString* pbstrProductDescription) = 0;
    // After the table's eleven, an addition of ours: GetItemTexts and the
    // block's product size text in one load (the product dialog reads every
    // label template of the folder this way). Without a layout item everything
    // is empty.
    virtual qv::HRESULT GetItemTextsAndSize(const QString& bstrLQDFileName, QString* pbstrText1,
                                            QString* pbstrText2, QString* pbstrText3,
                                            QString* pbstrProductCode,
                                            QString* pbstrProductDescription,
                                            QString* pbstrProductSizeText) = 0;

protected:
    ~ILQDHelper() = default;
};
