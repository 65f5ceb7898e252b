#pragma once

#include <array>
#include <string_view>

#include <QString>

namespace qv {

// The product groups of the installation's label products. Text 3 of every
// label template names its group with exactly one of these texts; the product
// dialog lists them after "All products", and the wizard preselects the first
// four for its label categories. The label-product list in
// shared/labelcsv/products is checked against this table when the templates
// are generated.
struct ProductGroups {
    // First line of the product dialog's group list: no filter.
    static constexpr std::u16string_view kAllProducts = u"All products";

    static constexpr std::u16string_view kBusinessCards = u"Visitenkarten";
    static constexpr std::u16string_view kGreetingCards = u"Glückwunschkarten";
    static constexpr std::u16string_view kFolderLabelsAndSigns = u"Ordneretiketten und Schilder";
    static constexpr std::u16string_view kDiscLabels = u"CD/DVD/Video Etiketten";
    static constexpr std::u16string_view kAddressLabels = u"Adressetiketten";
    static constexpr std::u16string_view kUniversalLabels = u"Universaletiketten";

    // The six groups in the order of the dialog's group list.
    static constexpr std::array<std::u16string_view, 6> kNames = {
        kBusinessCards, kGreetingCards, kFolderLabelsAndSigns,
        kDiscLabels,    kAddressLabels, kUniversalLabels,
    };

    static QString name(std::u16string_view n) {
        return QString(reinterpret_cast<const QChar*>(n.data()), qsizetype(n.size()));
    }
    // True for one of the six names, compared exactly (case included).
    static bool isGroup(const QString& text) {
        for (auto n : kNames)
            if (text == name(n)) return true;
        return false;
    }
};

}  // namespace qv
