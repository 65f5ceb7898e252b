#pragma once

#include <functional>

#include <QDialog>
#include <QString>

namespace qv {

class CNumberEdit;

struct ImageProperties {
    double x = 0, y = 0, angle = 0;
    double height = 50;                       // mm; the width follows the picture's proportions
    int pictureWidth = 1, pictureHeight = 1;  // pixels of the source picture
    QString newPicture;                       // a file chosen with "load image", else empty
};

// "imageproperties": start point, angle and size of a picture. Height and
// width follow each other in the picture's proportions; "load image" picks
// another picture file and closes the dialog as "OK" does.
class CImagePropertiesDialog : public QDialog {
public:
    // `pickPicture` asks for one picture file; empty when none was chosen.
    CImagePropertiesDialog(const ImageProperties& shown, std::function<QString()> pickPicture,
                           QWidget* parent = nullptr);

    ImageProperties Result() const { return result_; }
    void accept() override;

    CNumberEdit* HeightEdit() const { return height_; }
    CNumberEdit* WidthEdit() const { return width_; }

private:
    void HeightEdited();
    void WidthEdited();
    void LoadImage();
    bool Read(ImageProperties* out);

    CNumberEdit* x_;
    CNumberEdit* y_;
    CNumberEdit* angle_;
    CNumberEdit* height_;
    CNumberEdit* width_;
    double aspect_ = 1.0;   // width / height of the picture
    bool writing_ = false;  // one edit is being written from the other
    std::function<QString()> pickPicture_;
    ImageProperties result_;
};

}  // namespace qv
