#pragma once

#include <optional>

#include <QSet>
#include <QString>

#include "EmailSettingsFile.h"
#include "SponsorFiles.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/ComObject.h"

namespace qvsettings {

// The configuration store. The main record and the e-mail texts are shared by
// every object of the process (module-wide) and reloaded from the files each
// time an object is created; the sponsor lists and the program directory
// belong to each object.
class QVSettingsStore final : public qv::ComObject<QVSettingsStore, qv::IQVSettingsStore> {
public:
    QVSettingsStore();

    static qv::HRESULT create(const qv::Guid& iid, void** object);
    // The fixed service address of this build.
    static QString serviceEmailAddress();

    // IQVSettingsStore
    qv::HRESULT get_LanguageID(std::int32_t* pVal) override;
    qv::HRESULT put_LanguageID(std::int32_t newVal) override;
    qv::HRESULT get_bShowChooseProgWnd(std::int32_t* pVal) override;
    qv::HRESULT put_bShowChooseProgWnd(std::int32_t newVal) override;
    qv::HRESULT get_SNDDataFileName(QString* pVal) override;
    qv::HRESULT put_SNDDataFileName(const QString& newVal) override;
    qv::HRESULT get_BMPDataFileName(QString* pVal) override;
    qv::HRESULT put_BMPDataFileName(const QString& newVal) override;
    qv::HRESULT get_CurMainSpConfigFileName(QString* pVal) override;
    qv::HRESULT put_CurMainSpConfigFileName(const QString& newVal) override;
    qv::HRESULT get_LastSponsorID(std::int32_t* pVal) override;
    qv::HRESULT put_LastSponsorID(std::int32_t newVal) override;
    qv::HRESULT get_DisplayMainSponsorMode(std::int32_t* pVal) override;
    qv::HRESULT put_DisplayMainSponsorMode(std::int32_t newVal) override;
    qv::HRESULT CreateStdConfigFile() override;
    qv::HRESULT ClearAllSponsorEntrys() override;
    qv::HRESULT SaveAll() override;
    qv::HRESULT get_StartupWndDisplayTime(std::int32_t* pVal) override;
    qv::HRESULT put_StartupWndDisplayTime(std::int32_t newVal) override;
    qv::HRESULT get_bWithSound(std::int32_t* pVal) override;
    qv::HRESULT put_bWithSound(std::int32_t newVal) override;
    qv::HRESULT get_EmailOwnName(QString* pVal) override;
    qv::HRESULT put_EmailOwnName(const QString& newVal) override;
    qv::HRESULT get_EmailSMTPServerName(QString* pVal) override;
    qv::HRESULT put_EmailSMTPServerName(const QString& newVal) override;
    qv::HRESULT get_EmailOwnEmailAdress(QString* pVal) override;
    qv::HRESULT put_EmailOwnEmailAdress(const QString& newVal) override;
    qv::HRESULT get_EmailUserNameForSMTP(QString* pVal) override;
    qv::HRESULT put_EmailUserNameForSMTP(const QString& newVal) override;
    qv::HRESULT get_EmailPasswordForSMTP(QString* pVal) override;
    qv::HRESULT put_EmailPasswordForSMTP(const QString& newVal) override;
    qv::HRESULT get_EmailModemTransferRate(QString* pVal) override;
    qv::HRESULT put_EmailModemTransferRate(const QString& newVal) override;
    qv::HRESULT get_EmailDialUpConnection(QString* pVal) override;
    qv::HRESULT put_EmailDialUpConnection(const QString& newVal) override;
    qv::HRESULT get_EmailServiceEmailAddress(QString* pVal) override;
    qv::HRESULT put_EmailServiceEmailAddress(const QString& newVal) override;
    qv::HRESULT get_EmailPOP3ServerName(QString* pVal) override;
    qv::HRESULT put_EmailPOP3ServerName(const QString& newVal) override;
    qv::HRESULT get_EmailPOP3AccountName(QString* pVal) override;
    qv::HRESULT put_EmailPOP3AccountName(const QString& newVal) override;
    qv::HRESULT get_EmailPOP3Password(QString* pVal) override;
    qv::HRESULT put_EmailPOP3Password(const QString& newVal) override;
    qv::HRESULT get_OnlineUseLAN(QString* pVal) override;
    qv::HRESULT put_OnlineUseLAN(const QString& newVal) override;
    qv::HRESULT get_OnlineUseModemIfNoLAN(QString* pVal) override;
    qv::HRESULT put_OnlineUseModemIfNoLAN(const QString& newVal) override;
    qv::HRESULT GetProgramDir(QString* pbstrProgramDir) override;

    const SponsorLists& sponsorLists() const { return sponsors_; }

private:
    void load();
    void loadSponsorFiles();
    void loadEmailSettings();
    void writeEmailSettings();
    void saveMainSettings();
    void createStandardFiles();
    // Path of the main settings file from the registry (empty, after the
    // message, when the registry does not give one); `programDir` receives the
    // registry's program directory.
    QString mainSettingsPath(QString* programDir);
    QString programFile(const QString& name) const;
    QString emailSettingsPath() const;

    qv::HRESULT getInt(std::size_t offset, std::int32_t* pVal) const;
    qv::HRESULT putInt(std::size_t offset, std::int32_t newVal, bool save);
    qv::HRESULT putFlag(std::size_t offset, std::int32_t newVal, bool save);
    qv::HRESULT getName(std::size_t offset, QString* pVal) const;
    qv::HRESULT putName(std::size_t offset, const QString& newVal);
    qv::HRESULT getEmail(EmailField field, QString* pVal) const;
    qv::HRESULT putEmail(EmailField field, const QString& newVal);
    qv::HRESULT putPassword(EmailField field, const QString& newVal);

    // A text as put: at most 255 characters that the settings files can hold;
    // nothing (after telling the user) when a character has no Windows-1252 form.
    static std::optional<QString> acceptText(const QString& text);
    void fatalError(const QString& text);
    static void tellPasswordsInMemoryOnly();

    SponsorLists sponsors_;
    QString programDir_;
    // While loading: the fatal messages already shown, so that one cause is told once.
    QSet<QString>* loadMessages_ = nullptr;
};

}  // namespace qvsettings
