#include "AddressLabels.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "AddressListDialog.h"
#include "merge/MergeFields.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "model/DesignText.h"
#include "platformui/MessageLayer.h"

namespace {

const char* const kCaption = QT_TRANSLATE_NOOP("CAddressLabels", "print");

QString Caption() {
    return QCoreApplication::translate("CAddressLabels", kCaption);
}

QSettings UserSettings() {
    return QSettings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"));
}

}  // namespace

CAddressLabels::CAddressLabels(PageFn page, QWidget* window, std::function<void()> refreshView)
    : m_page(std::move(page)), m_pWindow(window), m_refresh(std::move(refreshView)) {}

CAddressLabels::~CAddressLabels() = default;

QString CAddressLabels::SettingsKey(const QString& templatePath) {
    // A hash keeps separators and case of the path out of the key.
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(templatePath).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("AddressLists/") + QString::fromLatin1(hash);
}

bool CAddressLabels::Choose(const QString& templatePath) {
    qv::MessageLayer::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CAddressLabels", "Choose an address list");
    request.directory =
        m_strPath.isEmpty() ? QDir::homePath() : QFileInfo(m_strPath).absolutePath();
    request.filter = QCoreApplication::translate(
        "CAddressLabels", "Address lists (*.csv *.txt *.tsv *.vcf *.vcard);;All files (*)");
    request.objectName = QString::fromLatin1(kOpenDialogName);
    const QString path = qv::MessageLayer::getOpenFileName(m_pWindow, request);
    if (path.isEmpty()) return false;
    qv::AddressList list;
    QString error;
    if (!qv::AddressList::load(path, &list, &error) || list.size() == 0) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            error.isEmpty() ? QCoreApplication::translate("CAddressLabels",
                                                          "The address list holds no address.")
                            : error,
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        return false;
    }
    CAddressListDialog dialog(list, path, m_pWindow);
    if (qv::MessageLayer::runModal(dialog) != QDialog::Accepted) return false;
    return Use(path, templatePath);
}

bool CAddressLabels::Use(const QString& listPath, const QString& templatePath) {
    qv::AddressList list;
    QString error;
    if (!qv::AddressList::load(listPath, &list, &error) || list.size() == 0) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            error.isEmpty() ? QCoreApplication::translate("CAddressLabels",
                                                          "The address list holds no address.")
                            : error,
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        return false;
    }
    RestoreTexts();
    m_list = std::move(list);
    m_strPath = listPath;
    if (!templatePath.isEmpty()) UserSettings().setValue(SettingsKey(templatePath), listPath);
    qv::CDesignPage& page = m_page();
    m_generation = page.GetContentsGeneration();
    for (int i = 0; i < page.GetSize(); ++i) {
        auto* text = dynamic_cast<qv::CDesignText*>(page.GetAt(i));
        if (text && qv::MergeFields::hasFields(text->GetText()))
            m_originals[text] = text->GetText();
    }
    ShowRecord(0);
    return true;
}

void CAddressLabels::Enter(const QString& templatePath) {
    if (Active() || templatePath.isEmpty()) return;
    const QString remembered = UserSettings().value(SettingsKey(templatePath)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isFile()) Use(remembered, templatePath);
}

void CAddressLabels::Leave() {
    RestoreTexts();
    m_list.reset();
    m_strPath.clear();
    m_nShown = 0;
}

void CAddressLabels::Clear() {
    Leave();
    if (m_refresh) m_refresh();
}

void CAddressLabels::RestoreTexts() {
    // Objects of a page emptied or loaded since are gone: nothing to give back.
    if (m_page().GetContentsGeneration() == m_generation)
        for (auto& [object, text] : m_originals)
            static_cast<qv::CDesignText*>(object)->SetText(text);
    m_originals.clear();
}

void CAddressLabels::ShowRecord(int index) {
    if (!m_list || m_list->size() == 0) return;
    if (m_page().GetContentsGeneration() != m_generation) m_originals.clear();
    m_nShown = std::clamp(index, 0, m_list->size() - 1);
    for (auto& [object, text] : m_originals)
        static_cast<qv::CDesignText*>(object)->SetText(
            qv::MergeFields::fill(text, *m_list, m_nShown));
    if (m_refresh) m_refresh();
}

std::optional<qv::PrintResult> CAddressLabels::Print(qv::PrintTarget& target,
                                                     const qv::PrintRequest& request,
                                                     int startLabel) {
    if (!m_list) return std::nullopt;
    if (!m_page().HasAdjustmentItem()) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            QCoreApplication::translate("CAddressLabels",
                                        "Address labels need a template made for a label sheet. "
                                        "Choose \"no list\" to print the page as it is."),
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        qv::PrintResult refused;
        refused.status = qv::PrintResult::Status::Cancelled;
        return refused;
    }
    // The job fills the texts as written, label by label.
    if (m_page().GetContentsGeneration() != m_generation) m_originals.clear();
    for (auto& [object, text] : m_originals) static_cast<qv::CDesignText*>(object)->SetText(text);
    const qv::PrintResult result =
        qv::MergeJob::Print(m_page(), target, request, *m_list, startLabel);
    ShowRecord(m_nShown);
    return result;
}
