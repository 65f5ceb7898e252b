#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qv {

// Asks for picture files to put on the page. For now a plain file dialog
// through the message layer (so tests and logged runs answer it); the
// program's open-image dialog with preview takes its place here.
QStringList AskPictureFiles(QWidget* owner, const QString& folder, bool many);

}  // namespace qv
