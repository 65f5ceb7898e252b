/*
 * Turns a loaded page into a JSON tree for output. TemplateToJson writes the page-wide values and
 * calls ObjectToJson for each design object and ItemToJson for each layout item; a sheet item in
 * turn goes through KeldorParaToJson. The object and item functions write the common fields first,
 * then use dynamic casts to add those of the concrete class. Nothing here changes the page, and
 * pictures appear by size only, not by their pixels.
 */
#include "TemplateJson.h"

#include <QJsonArray>

#include "model/BkTexture.h"
#include "model/DesignCalendar.h"
#include "model/DesignImage.h"
#include "model/DesignLine.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "model/DiscMark.h"
#include "model/SheetItemText.h"

namespace qvbatch {

namespace {

// Names the tag for readers. An unlisted tag gives "unknown", while ObjectToJson still writes its
// number beside it.
QString TypeName(std::int32_t tag) {
    switch (tag) {
        case qv::CDesignObject::kText:
            return QStringLiteral("text");
        case qv::CDesignObject::kImage:
            return QStringLiteral("image");
        case qv::CDesignObject::kCalendar:
            return QStringLiteral("calendar");
        case qv::CDesignObject::kLine:
            return QStringLiteral("line");
        default:
            return QStringLiteral("unknown");
    }
}

// The names are those of the model's classes. As with TypeName, an unlisted kind stays
// identifiable by the number written next to it.
QString KindName(std::int32_t kind) {
    switch (kind) {
        case qv::CLayoutItem::kDiscMark:
            return QStringLiteral("CDiscMark");
        case qv::CLayoutItem::kSheetItem:
            return QStringLiteral("CSheetItem");
        case qv::CLayoutItem::kSheetItemText:
            return QStringLiteral("CSheetItemText");
        case qv::CLayoutItem::kDiscSheetItem:
            return QStringLiteral("CDiscSheetItem");
        case qv::CLayoutItem::kAuxLine:
            return QStringLiteral("CAuxLine");
        case qv::CLayoutItem::kBkTexture:
            return QStringLiteral("CBkTexture");
        case qv::CLayoutItem::kAuxRect:
            return QStringLiteral("CAuxRect");
        case qv::CLayoutItem::kDiscSheetItemText:
            return QStringLiteral("CDiscSheetItemText");
        default:
            return QStringLiteral("unknown");
    }
}

// Colours as the unsigned 0x00BBGGRR number the file stores.
QJsonValue Color(qv::ColorRef color) {
    // The unsigned step keeps a value with its top bit set from turning negative, and a double
    // holds any 32-bit integer exactly. Pure red, 0x0000FF, gives 255; pure blue, 0xFF0000, gives
    // 16711680.
    return double(std::uint32_t(color));
}

QJsonObject PictureSize(QSize size) {
    return {{"width", size.width()}, {"height", size.height()}};
}

}  // namespace

// Writes the fields as stored, whatever the shape. The products command differs here: for Shape 1
// it reports LabelHeight as the hole's diameter, whereas this output leaves it under its own name.
QJsonObject KeldorParaToJson(const qv::KeldorPara& p) {
    // QJsonObject keeps its keys sorted, so the order of this list does not affect the output.
    return {
        {"Shape", p.Shape},
        {"ProductCode", p.productCode()},
        {"ProductDescription", p.productDescription()},
        {"ProductSizeText", p.productSizeText()},
        {"ColorText", p.colorText()},
        {"SheetWidth", p.SheetWidth},
        {"SheetHeight", p.SheetHeight},
        {"Columns", p.Columns},
        {"Rows", p.Rows},
        {"LabelWidth", p.LabelWidth},
        {"LabelHeight", p.LabelHeight},
        {"Left", p.Left},
        {"Right", p.Right},
        {"Top", p.Top},
        {"Bottom", p.Bottom},
        {"GapX", p.GapX},
        {"GapY", p.GapY},
        {"Extra", p.Extra},
        {"Orientation", p.Orientation},
    };
}

// Takes any design object. One that matches none of the casts below still yields the common fields
// with its tag and type.
QJsonObject ObjectToJson(const qv::CDesignObject& object) {
    QJsonObject o{
        {"tag", object.GetType()},
        {"type", TypeName(object.GetType())},
        {"m_dAngle", object.GetAngle()},
        {"m_dHeight", object.GetHeight()},
        {"m_dX", object.GetX()},
        {"m_dY", object.GetY()},
        {"m_nMirror", object.GetMirror()},
        {"m_nOpaque", object.GetOpaque()},
        {"m_nReserved", object.GetReserved()},
        {"m_crColor", Color(object.GetColor())},
        {"m_bShadow", object.GetShadow()},
    };
    // The casts form one chain, so an object gets the extra fields of the first class that
    // matches. They test the object's real class, whereas "type" above comes from its tag.
    if (const auto* text = dynamic_cast<const qv::CDesignText*>(&object)) {
        o.insert("m_strText", text->GetText());
        o.insert("m_strFont", text->GetFont());
        o.insert("m_byReserved", int(text->GetReservedByte()));
        // Written as the numbers 1 and 0 rather than as true and false, which a reader of the JSON
        // has to expect.
        o.insert("m_bBold", text->GetBold() ? 1 : 0);
        o.insert("m_bItalic", text->GetItalic() ? 1 : 0);
        o.insert("m_bUnderline", text->GetUnderline() ? 1 : 0);
        o.insert("m_nAlign", text->GetAlign());
        o.insert("m_nLineSpacing", text->GetLineSpacing());
    } else if (const auto* image = dynamic_cast<const qv::CDesignImage*>(&object)) {
        // Just the width and height; the image data is left out.
        o.insert("picture", PictureSize(image->GetPictureSize()));
    } else if (const auto* cal = dynamic_cast<const qv::CDesignCalendar*>(&object)) {
        o.insert("m_strDayFont", cal->GetDayFont());
        o.insert("m_strHeadFont", cal->GetHeadFont());
        o.insert("m_nYear", cal->GetYear());
        o.insert("m_nMonth", cal->GetMonth());
        o.insert("m_nLanguage", cal->GetLanguage());
        o.insert("m_dWidth", cal->GetWidth());
        o.insert("m_bShortNames", cal->GetShortNames());
        o.insert("m_nKept", cal->GetKept());
        o.insert("m_nDayWeight", cal->GetDayWeight());
        o.insert("m_nHeadWeight", cal->GetHeadWeight());
        o.insert("m_bDayItalic", cal->GetDayItalic());
        o.insert("m_bHeadItalic", cal->GetHeadItalic());
        // The calendar's own three colours go through Color as well, so they read the same way as
        // m_crColor.
        o.insert("m_crLastColumn", Color(cal->GetLastColumnColor()));
        o.insert("m_crBack", Color(cal->GetBackColor()));
        o.insert("m_crHead", Color(cal->GetHeadColor()));
        o.insert("m_nOrientation", cal->GetOrientation());
    } else if (const auto* line = dynamic_cast<const qv::CDesignLine*>(&object)) {
        o.insert("m_dStartX", line->m_dStartX);
        o.insert("m_dStartY", line->m_dStartY);
        o.insert("m_dEndX", line->m_dEndX);
        o.insert("m_dEndY", line->m_dEndY);
    }
    return o;
}

// Unlike the chain in ObjectToJson, the casts here are separate tests, because one item can match
// several. A sheet item with texts gets both m_para and its three strings.
QJsonObject ItemToJson(const qv::CLayoutItem& item) {
    QJsonObject o{
        {"kind", item.Kind()},
        {"class", KindName(item.Kind())},
        {"m_dX", item.GetX()},
        {"m_dY", item.GetY()},
    };
    if (const auto* mark = dynamic_cast<const qv::CDiscMark*>(&item)) {
        o.insert("m_dHoleRadius", mark->m_dHoleRadius);
        o.insert("m_dOuterRadius", mark->m_dOuterRadius);
    }
    // The sheet's parameters become a nested object, so their names cannot collide with the item's
    // own keys.
    if (const auto* sheet = dynamic_cast<const qv::CSheetItem*>(&item))
        o.insert("m_para", KeldorParaToJson(sheet->m_para));
    if (const auto* texts = dynamic_cast<const qv::CSheetItemText*>(&item)) {
        o.insert("m_strText1", texts->m_strText1);
        o.insert("m_strText2", texts->m_strText2);
        o.insert("m_strText3", texts->m_strText3);
    }
    // When no bitmap is allocated, the size comes from m_storedSize, so the texture's size is
    // written even without its pixels.
    if (const auto* texture = dynamic_cast<const qv::CBkTexture*>(&item))
        o.insert("texture",
                 PictureSize(texture->m_bmpTexture.isAllocated() ? texture->m_bmpTexture.size()
                                                                 : texture->m_storedSize));
    return o;
}

// The format version comes from the caller, as it is not taken from the page here.
// ReadFormatVersion gives 0 for a header it cannot read, and such a value would be passed through
// unchanged.
QJsonObject TemplateToJson(const qv::CDesignPage& page, int formatVersion) {
    // The rectangle's right and bottom are positions, not sizes: a left of 5 and a width of 200
    // give m_dOutRight 205.
    const QRectF out = page.GetOutputRect();
    // The zeros are what the JSON shows for any value that GetLabelSheet does not fill in;
    // hasLabelSheet tells whether the page has a sheet at all.
    int rows = 0, cols = 0, first = 0, last = 0;
    double pitchX = 0, pitchY = 0;
    page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
    QJsonArray objects, items;
    // Array positions equal the page's indexes, so entry 0 of "objects" is GetAt(0), and entry 0
    // of "items" is GetItem(0).
    for (int i = 0; i < page.GetSize(); ++i) objects.append(ObjectToJson(*page.GetAt(i)));
    for (int i = 0; i < page.GetItemCount(); ++i) items.append(ItemToJson(*page.GetItem(i)));
    return {
        {"file", page.GetPathName()},
        {"formatVersion", formatVersion},
        {"page", QJsonObject{{"m_dPageWidth", page.GetPageWidth()},
                             {"m_dPageHeight", page.GetPageHeight()}}},
        {"outputRect", QJsonObject{{"m_dOutLeft", out.left()},
                                   {"m_dOutTop", out.top()},
                                   {"m_dOutRight", out.right()},
                                   {"m_dOutBottom", out.bottom()}}},
        {"labelSheet", QJsonObject{{"hasLabelSheet", page.HasAdjustmentItem()},
                                   {"m_nRows", rows},
                                   {"m_nCols", cols},
                                   {"m_dPitchX", pitchX},
                                   {"m_dPitchY", pitchY},
                                   {"m_nFirstLabel", first},
                                   {"m_nLastLabel", last}}},
        {"objects", objects},
        {"items", items},
    };
}

}  // namespace qvbatch
