#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "SampleScript.h"

namespace qvsamples {

// The pictures of the catalogue that are not templates: the category
// pictures, the blank pages and the logo shown for protected pictures.
class CategoryArt {
public:
    // A category picture: "collage" fans out the looks of its first samples;
    // "icon" draws the picture of a fixed category (kind=personal, blank,
    // calendar, labels, mug).
    static QImage draw(const PaintStep& art, const std::vector<QImage>& looks, QString* error);
    // A white page whose proportions give the blank design its size.
    static QImage blankPage(bool landscape);
    // The logo shown instead of a protected (".pei") picture.
    static QImage protectedLogo();
};

}  // namespace qvsamples
