#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "TempInstallation.h"
#include "interfaces/IQVSettingsStore.h"
#include "platform/ComPtr.h"
#include "platformui/MessageLayer.h"

namespace qvsettings::testing {

// A throw-away installation with qvsettings.so registered, the messages of the
// component recorded, and a credential space of its own for the passwords.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the installation (with or without the registry values) and registers the component.
    void install(bool writeInstallValues = true);
    qv::ComPtr<qv::IQVSettingsStore> create();

    QString path(const QString& name) const { return inst_->path(name); }
    QByteArray readFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    bool exists(const QString& name) const;
    void setInstallValue(const QString& name, const QString& value);
    void removeInstallValue(const QString& name);

    QStringList messageTexts() const;
    std::vector<qv::MessageRequest> messages_;
    QString credentialSpace_;
    std::unique_ptr<qv::testing::TempInstallation> inst_;

private:
    std::unique_ptr<qv::ScopedMessageHandler> handler_;
};

// Helpers for the e-mail settings file.
QByteArray emailRecord(const QByteArray& text);
// The e-mail file with the texts in file order (missing ones empty).
QByteArray emailFile(const QList<QByteArray>& texts);
// The text of record `index` of an e-mail file (empty when it is not there).
QByteArray emailText(const QByteArray& file, int index);

}  // namespace qvsettings::testing
