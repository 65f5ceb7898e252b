/*
 * Declares the class that offers the template operations over the shared page. A file that does
 * not load still gives S_OK, and E_POINTER is returned for null output pointers, so callers learn
 * of a failed load from the outputs or the file, not from the result. The changing members write
 * back to the path they read from.
 */
#pragma once

#include "interfaces/ILQDHelper.h"
#include "platform/ComObject.h"

namespace qvlayoutaid {

// The template helper: every member works on the library's one design page,
// emptied and loaded from the named file afresh at the start of the call.
class LQDHelper final : public qv::ComObject<LQDHelper, ILQDHelper> {
public:
    // The block belongs to the library: the caller must not free it, and must copy it before a
    // later call on any helper object replaces it. The pointer is null when the first item has no
    // block.
    qv::HRESULT GetKeldorParameter(const QString& bstrLQDFileName,
                                   const std::uint8_t** pKeldorPara) override;
    qv::HRESULT ClearAuxLines(const QString& bstrLQDFileName) override;
    qv::HRESULT AddAuxLine(const QString& bstrLQDFileName, double dblStartX, double dblStartY,
                           double dblEndX, double dblEndY) override;
    qv::HRESULT AddBkTexture(const QString& bstrLQDFileName_,
                             const QString& bstrBMPFileName_) override;
    qv::HRESULT ClearBkTextures(const QString& bstrLQDFileName_) override;
    qv::HRESULT ClearAdjustmentItems(const QString& bstrLQDFileName_) override;
    // Writes all four strings or none of them; texts too long for their field are cut.
    qv::HRESULT SetKeldorParaStrings(const QString& bstrLQDFileName_,
                                     const QString& bstrProductCode_,
                                     const QString& bstrProductDescription_,
                                     const QString& bstrProductSizeText_,
                                     const QString& bstrColorText_) override;
    qv::HRESULT GetItemText1(const QString& bstrLQDFileName, QString* pbstrText) override;
    qv::HRESULT GetItemText3(const QString& bstrLQDFileName, QString* pbstrText) override;
    qv::HRESULT GetItemText2(const QString& bstrLQDFileName, QString* pbstrText) override;
    // After a failed load the code and description stay as the caller passed them, unlike in
    // GetItemTextsAndSize.
    qv::HRESULT GetItemTexts(const QString& bstrLQDFileName, QString* pbstrText1,
                             QString* pbstrText2, QString* pbstrText3, QString* pbstrProductCode,
                             QString* pbstrProductDescription) override;
    qv::HRESULT GetItemTextsAndSize(const QString& bstrLQDFileName, QString* pbstrText1,
                                    QString* pbstrText2, QString* pbstrText3,
                                    QString* pbstrProductCode, QString* pbstrProductDescription,
                                    QString* pbstrProductSizeText) override;

private:
    // Text 1, 2 or 3 of the first item of the freshly loaded file.
    static qv::HRESULT itemText(const QString& file, int which, QString* text);
};

qv::HRESULT createLQDHelper(const qv::Guid& iid, void** object);

}  // namespace qvlayoutaid
