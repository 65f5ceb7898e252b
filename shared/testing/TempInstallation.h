#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qv::testing {

// A throw-away installation for one test: a program folder with the suite's
// folders, and a machine registry of its own (QV_MACHINE_REGISTRY points at it
// while the object lives) holding "ProgramDir" and "CfgFileName".
class TempInstallation {
public:
    static constexpr const char* kInstallKey = "Software\\tirvan_ag\\lumetrion";
    static constexpr const char* kCfgFileName = "QVMAIN.CFG";

    explicit TempInstallation(bool writeInstallValues = true);
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    QString programDir() const;  // no trailing "/"
    QString registryFile() const;
    QString path(const QString& relative) const;  // inside the program folder

    // Registers a component library by calling its DllRegisterServer.
    bool registerComponent(const QString& libraryPath);
    bool unregisterComponent(const QString& libraryPath);
    // Path of a library or program of the build (bin/).
    static QString built(const QString& name);

private:
    QTemporaryDir dir_;
    QByteArray previousRegistry_;
    bool hadRegistry_ = false;
};

}  // namespace qv::testing
