#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// What the user typed to find a label product (the product dialog's search
// field, qvbatch products --search), matched against
// a product's texts: every word typed must occur in them, without regard to
// case. Sizes match however they are written: "70 x 37", "70x37" and
// "70 × 37" are one word, and a decimal comma equals a point ("63,5").
class ProductSearch {
public:
    explicit ProductSearch(const QString& typed);

    bool isEmpty() const { return words_.isEmpty(); }
    // `folded` is a product's texts passed through fold() once.
    bool matches(const QString& folded) const;

    // Lower case, "×" as "x", ',' as '.', blanks around an "x" between two
    // digits taken out, runs of blanks as one.
    static QString fold(const QString& text);

private:
    QStringList words_;
};

}  // namespace qv
