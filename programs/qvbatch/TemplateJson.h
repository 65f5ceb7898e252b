#pragma once

#include <QJsonObject>

namespace qv {
class CDesignObject;
class CDesignPage;
class CLayoutItem;
struct KeldorPara;
}  // namespace qv

namespace qvbatch {

// The loaded template as JSON, with the design model's field names:
//   formatVersion, page {m_dPageWidth, m_dPageHeight},
//   outputRect {m_dOutLeft, m_dOutTop, m_dOutRight, m_dOutBottom},
//   labelSheet {m_nRows, m_nCols, m_dPitchX, m_dPitchY, m_nFirstLabel, m_nLastLabel},
//   objects [...], items [...].
QJsonObject TemplateToJson(const qv::CDesignPage& page, int formatVersion);
QJsonObject ObjectToJson(const qv::CDesignObject& object);
QJsonObject ItemToJson(const qv::CLayoutItem& item);
QJsonObject KeldorParaToJson(const qv::KeldorPara& para);

}  // namespace qvbatch
