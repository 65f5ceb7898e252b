/*
 * Finds the program folder through the settings store and shows numbered pages in the pane. The
 * constructor fetches the folder once; DisplayHtml later combines it with the page number in
 * addressFor and hands the resulting address to a modal InfoPaneDialog. An empty address is a
 * normal outcome and opens an empty pane. Web pages need no folder, so they still work when the
 * store could not be reached.
 */
#include "HtmlCtrl.h"

#include <QFileInfo>

#include "InfoPaneDialog.h"
#include "PageTable.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/ComPtr.h"
#include "platform/Components.h"
#include "platform/FileNames.h"
#include "platform/Language.h"
#include "platformui/MessageLayer.h"
#include "web/PageLibrary.h"
#include "web/SponsorIni.h"
#include "web/WebSetup.h"

namespace qvinfopane {
namespace {

// This only shows the message and does not end anything. The constructor has no way to report
// failure, so after an error it returns with programDir_ empty and the object stays usable for web
// pages.
void fatal(const char* text) {
    qv::MessageLayer::messageBox(nullptr, QString::fromLatin1(text), QStringLiteral("fatal error"),
                                 qv::MB_OK | qv::MB_ICONERROR);
}

}  // namespace

HtmlCtrl::HtmlCtrl() {
    qv::Language::install();  // the host's catalogue, or ours when the host has none
    qv::Guid clsid;
    if (qv::Components::clsidFromProgId(QString::fromLatin1(qv::kQVSettingsStoreProgId), &clsid) !=
        qv::S_OK) {
        fatal("qvinfopane.dll : CreateInstance failed");
        return;
    }
    qv::ComPtr<qv::IUnknown> unknown;
    if (qv::Components::createInstance(clsid, qv::IUnknown::kIid,
                                       reinterpret_cast<void**>(unknown.put())) != qv::S_OK) {
        fatal("qvinfopane.dll : CreateInstance failed");
        return;
    }
    qv::ComPtr<qv::IQVSettingsStore> store;
    if (unknown->QueryInterface(qv::IQVSettingsStore::kIid,
                                reinterpret_cast<void**>(store.put())) != qv::S_OK) {
        fatal("qvinfopane.dll : QueryInterface failed");
        return;
    }
    store->GetProgramDir(&programDir_);
    if (programDir_.isEmpty()) fatal("qvinfopane.dll : csProgramDir invalid");
}

QUrl HtmlCtrl::addressFor(std::uint16_t number, const QString& programDir) {
    const PageSource source = PageSource::forNumber(number);
    if (source.kind == PageSource::Kind::Web) return source.url;
    // Everything else lives in the program folder: without one, nothing is shown.
    if (programDir.isEmpty()) return {};
    // The libraries are opened before openPage is asked for a page in one of them; local files do
    // not need this step.
    if (source.kind == PageSource::Kind::Library || source.kind == PageSource::Kind::Sponsor)
        qv::web::PageLibrary::openAll(programDir);
    switch (source.kind) {
        case PageSource::Kind::Library:
            return qv::web::PageLibrary::openPage(programDir, source.library, source.page);
        case PageSource::Kind::Sponsor: {
            // The page number is the section name. Where an entry is missing the defaults apply:
            // 1015 without a section becomes page index.htm of sp00001.htm.
            const qv::web::SponsorIni ini =
                qv::web::SponsorIni::load(qv::web::SponsorIni::pathIn(programDir));
            const QString section = QString::number(number);
            const QString library =
                ini.value(section, QStringLiteral("DLLNAME"), QStringLiteral("sp00001.htm"), 100);
            const QString page =
                ini.value(section, QStringLiteral("URL"), QStringLiteral("index.htm"), 100);
            return qv::web::PageLibrary::openPage(programDir, library, page);
        }
        case PageSource::Kind::Local: {
            // The table's spelling may differ in case from the name on disk. A file that does not
            // exist gives an empty address.
            const QString path =
                qv::FileNames::resolveNoCase(qv::FileNames::join(programDir, source.page));
            return QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl();
        }
        default:
            return {};
    }
}

// The second parameter is ignored, and the call returns S_OK after the pane closes, even if no
// page was found.
qv::HRESULT HtmlCtrl::DisplayHtml(std::uint32_t DisplayID, std::uint32_t) {
    qv::web::WebSetup::prepareChromiumFlags();
    InfoPaneDialog dialog;
    // Only the low 16 bits are the page number: 65537 is 0x10001 and selects page 1.
    dialog.setStartUrl(addressFor(std::uint16_t(DisplayID & 0xFFFF), programDir_));
    qv::MessageLayer::runModal(dialog);
    return qv::S_OK;
}

qv::HRESULT createHtmlCtrl(const qv::Guid& iid, void** object) {
    return HtmlCtrl::createInstance(iid, object);
}

}  // namespace qvinfopane
