/*
 * Keeps the program's paths and two shared run values in a single static object. Init fills it
 * from one directory by appending fixed endings; the accessors return references into it, which
 * stay valid while the program runs and show later changes. Before Init the paths are empty.
 */
#include "AppPaths.h"

namespace {

struct Values {
    bool initialised = false;
    QString programDir;
    QString templateThumbDir;
    QString templateDir;
    QString userTemplateDir;
    QString labelTemplateDir;
    QString categoryFile;
    QString tempPictureFile;
    QString lastPictureDir;
    int printerWarning = 1;
};

// Created at the first call, so it does not depend on the order in which global objects are
// initialised.
Values& values() {
    static Values v;
    return v;
}

}  // namespace

// A second call overwrites all the values, including the last picture folder. The endings start
// with "/", so a trailing "/" in programDir would be doubled.
void CAppPaths::Init(const QString& programDir) {
    Values& v = values();
    v.programDir = programDir;
    v.templateThumbDir = programDir + QStringLiteral("/qvdata/drvth/");
    v.templateDir = programDir + QStringLiteral("/qvdata/drv/");
    v.userTemplateDir = programDir + QStringLiteral("/qvdata/drv/userdrv");
    v.labelTemplateDir = programDir + QStringLiteral("/qvdata/drv/labels");
    v.categoryFile = programDir + QStringLiteral("/qvcomposer.cfg");
    v.tempPictureFile = programDir + QStringLiteral("/temp/_tmp.jpg");
    v.lastPictureDir.clear();
    v.printerWarning = 1;
    v.initialised = true;
}

bool CAppPaths::IsInitialised() {
    return values().initialised;
}
const QString& CAppPaths::ProgramDir() {
    return values().programDir;
}
const QString& CAppPaths::TemplateThumbDir() {
    return values().templateThumbDir;
}
const QString& CAppPaths::TemplateDir() {
    return values().templateDir;
}
const QString& CAppPaths::UserTemplateDir() {
    return values().userTemplateDir;
}
const QString& CAppPaths::LabelTemplateDir() {
    return values().labelTemplateDir;
}
const QString& CAppPaths::CategoryFile() {
    return values().categoryFile;
}
const QString& CAppPaths::TempPictureFile() {
    return values().tempPictureFile;
}
const QString& CAppPaths::LastPictureDir() {
    return values().lastPictureDir;
}
void CAppPaths::SetLastPictureDir(const QString& dir) {
    values().lastPictureDir = dir;
}
int* CAppPaths::PrinterWarningFlag() {
    // Handed out as a pointer so that callers can clear the flag in place.
    return &values().printerWarning;
}
