#pragma once

#include <QUrl>

#include "interfaces/IHtmlCtrl.h"
#include "platform/ComObject.h"

namespace qvinfopane {

// The information pane component: takes the program folder once, when it is
// created, and shows pages by number in a modal full-screen dialog.
class HtmlCtrl final : public qv::ComObject<HtmlCtrl, IHtmlCtrl> {
public:
    HtmlCtrl();

    qv::HRESULT DisplayHtml(std::uint32_t DisplayID, std::uint32_t DisplayMode) override;

    // The address page `number` opens with the given program folder (empty for
    // none); used by DisplayHtml.
    static QUrl addressFor(std::uint16_t number, const QString& programDir);

private:
    QString programDir_;
};

qv::HRESULT createHtmlCtrl(const qv::Guid& iid, void** object);

}  // namespace qvinfopane
