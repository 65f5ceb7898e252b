#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

namespace qv {

// Class identifier and ProgIDs of the configuration store (library qvsettings.so).
// Callers create it by ProgID:
//   qv::ComPtr<qv::IQVSettingsStore> store;
//   qv::Components::create(QString::fromLatin1(qv::kQVSettingsStoreProgId), store);
inline constexpr Guid kCLSID_QVSettingsStore{"{22FB6B8F-B5C0-4597-A11A-931CF3FCBC96}"};
inline constexpr const char* kQVSettingsStoreProgId = "qvsettings.QVSettingsStore.1";
inline constexpr const char* kQVSettingsStoreVersionIndependentProgId =
    "qvsettings.QVSettingsStore";

// The suite's shared settings: language, start-up options, sponsor data file
// names, e-mail and online settings, and the program directory.
//
// Members are in dispatch-identifier order (1 to 26), each property as get_X then
// put_X. Every member returns S_OK. Integer properties are 32-bit; texts are kept
// as at most 255 characters of Windows-1252 (longer texts are cut to 255 on put).
// What a put does:
//   saves        the main settings file is rewritten at once
//   writes e-mail the e-mail settings file is rewritten at once
//   memory only  kept until the next save
class IQVSettingsStore : public IUnknown {
public:
    static constexpr Guid kIid{"{778F7D08-A34F-4A35-B8D2-925F559239AA}"};

    // 1: a Windows locale identifier (default 1031); saves.
    virtual HRESULT get_LanguageID(std::int32_t* pVal) = 0;
    virtual HRESULT put_LanguageID(std::int32_t newVal) = 0;
    // 2: 0 or 1 (any non-zero value is stored as 1); saves.
    virtual HRESULT get_bShowChooseProgWnd(std::int32_t* pVal) = 0;
    virtual HRESULT put_bShowChooseProgWnd(std::int32_t newVal) = 0;
    // 3: sponsor sound file name; saves.
    virtual HRESULT get_SNDDataFileName(QString* pVal) = 0;
    virtual HRESULT put_SNDDataFileName(const QString& newVal) = 0;
    // 4: sponsor picture file name; saves.
    virtual HRESULT get_BMPDataFileName(QString* pVal) = 0;
    virtual HRESULT put_BMPDataFileName(const QString& newVal) = 0;
    // 5: sponsor list file name; saves.
    virtual HRESULT get_CurMainSpConfigFileName(QString* pVal) = 0;
    virtual HRESULT put_CurMainSpConfigFileName(const QString& newVal) = 0;
    // 6: memory only, written by the next save.
    virtual HRESULT get_LastSponsorID(std::int32_t* pVal) = 0;
    virtual HRESULT put_LastSponsorID(std::int32_t newVal) = 0;
    // 7: saves.
    virtual HRESULT get_DisplayMainSponsorMode(std::int32_t* pVal) = 0;
    virtual HRESULT put_DisplayMainSponsorMode(std::int32_t newVal) = 0;
    // 8: writes the standard main settings, sponsor list and sponsor picture files.
    virtual HRESULT CreateStdConfigFile() = 0;
    // 9: empties the sponsor lists in memory; no file is touched.
    virtual HRESULT ClearAllSponsorEntrys() = 0;
    // 10: saves the main settings file (not the e-mail file).
    virtual HRESULT SaveAll() = 0;
    // 11: saves.
    virtual HRESULT get_StartupWndDisplayTime(std::int32_t* pVal) = 0;
    virtual HRESULT put_StartupWndDisplayTime(std::int32_t newVal) = 0;
    // 12: 0 or 1; memory only, written by the next save.
    virtual HRESULT get_bWithSound(std::int32_t* pVal) = 0;
    virtual HRESULT put_bWithSound(std::int32_t newVal) = 0;
    // 13-25: e-mail and online settings; each put writes the e-mail file, except
    // the SMTP password (17), which only updates the credential store.
    virtual HRESULT get_EmailOwnName(QString* pVal) = 0;
    virtual HRESULT put_EmailOwnName(const QString& newVal) = 0;
    virtual HRESULT get_EmailSMTPServerName(QString* pVal) = 0;
    virtual HRESULT put_EmailSMTPServerName(const QString& newVal) = 0;
    virtual HRESULT get_EmailOwnEmailAdress(QString* pVal) = 0;
    virtual HRESULT put_EmailOwnEmailAdress(const QString& newVal) = 0;
    virtual HRESULT get_EmailUserNameForSMTP(QString* pVal) = 0;
    virtual HRESULT put_EmailUserNameForSMTP(const QString& newVal) = 0;
    virtual HRESULT get_EmailPasswordForSMTP(QString* pVal) = 0;
    virtual HRESULT put_EmailPasswordForSMTP(const QString& newVal) = 0;
    virtual HRESULT get_EmailModemTransferRate(QString* pVal) = 0;
    virtual HRESULT put_EmailModemTransferRate(const QString& newVal) = 0;
    virtual HRESULT get_EmailDialUpConnection(QString* pVal) = 0;
    virtual HRESULT put_EmailDialUpConnection(const QString& newVal) = 0;
    // 20: always the suite's fixed service address; the value put is ignored.
    virtual HRESULT get_EmailServiceEmailAddress(QString* pVal) = 0;
    virtual HRESULT put_EmailServiceEmailAddress(const QString& newVal) = 0;
    virtual HRESULT get_EmailPOP3ServerName(QString* pVal) = 0;
    virtual HRESULT put_EmailPOP3ServerName(const QString& newVal) = 0;
    virtual HRESULT get_EmailPOP3AccountName(QString* pVal) = 0;
    virtual HRESULT put_EmailPOP3AccountName(const QString& newVal) = 0;
    virtual HRESULT get_EmailPOP3Password(QString* pVal) = 0;
    virtual HRESULT put_EmailPOP3Password(const QString& newVal) = 0;
    virtual HRESULT get_OnlineUseLAN(QString* pVal) = 0;
    virtual HRESULT put_OnlineUseLAN(const QString& newVal) = 0;
    virtual HRESULT get_OnlineUseModemIfNoLAN(QString* pVal) = 0;
    virtual HRESULT put_OnlineUseModemIfNoLAN(const QString& newVal) = 0;
    // 26: this instance's program directory, empty when the registry gave none.
    virtual HRESULT GetProgramDir(QString* pbstrProgramDir) = 0;

protected:
    ~IQVSettingsStore() = default;
};

}  // namespace qv
