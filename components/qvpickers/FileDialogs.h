#pragma once

#include <cstdint>

#include <QString>

class QWidget;

namespace qvpickers {

// The file dialogs of the selection component, working on a path: 6 opens a
// picture or video, 7 opens a slideshow, 11 saves a slideshow, 15 chooses a
// folder, 16 saves under a name starting from the initial file name. Each
// starts where the path points and, on OK, replaces it.
class FileDialogs {
public:
    static bool isFileType(std::uint32_t type);
    // True with *path set when the user chose; false (path untouched) otherwise.
    static bool run(std::uint32_t type, QString* path, const QString& initialFileName,
                    QWidget* parent);
};

}  // namespace qvpickers
