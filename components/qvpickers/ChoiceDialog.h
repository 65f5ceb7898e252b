#pragma once

#include <cstdint>

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace qv {
class Bitmap;
}

namespace qvpickers {

// The list-based choices of the selection component (types 1 effect, 2 cut
// out, 3 text position, 5 frame, 14 page layout, 17 fun effects): a list with
// the source picture beside it where the type works on a picture. OK (or a
// double-click) ends with 1, Cancel and Escape with 2.
class ChoiceDialog : public QDialog {
    Q_OBJECT

public:
    static bool isChoiceType(std::uint32_t type);
    static bool needsPicture(std::uint32_t type);
    static QString caption(std::uint32_t type);
    static QStringList entries(std::uint32_t type);

    // `picture` may be null for the types that need none; `initial` is the
    // index selected at first (held to the list).
    ChoiceDialog(std::uint32_t type, const qv::Bitmap* picture, int initial,
                 QWidget* parent = nullptr);
    ~ChoiceDialog() override;

    int chosenIndex() const;

public slots:
    void reject() override { done(2); }

private:
    QListWidget* list_ = nullptr;
};

}  // namespace qvpickers
