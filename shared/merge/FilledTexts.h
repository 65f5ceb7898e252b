#pragma once

#include <map>
#include <memory>
#include <utility>

#include <QString>

#include "model/RenderParameters.h"

namespace qv {

struct AddressList;
class CDesignPage;
class CDesignText;

// The texts of a page that hold «fields», filled for each label of a sheet:
// one stand-in per text and label, a copy of the text with the label's record
// filled in, so that the page's own texts are never changed by drawing. A
// stand-in is kept while its record and the text's placement stay the same, so
// painting again reuses its picture.
class FilledTexts {
public:
    explicit FilledTexts(const AddressList& list);
    ~FilledTexts();
    FilledTexts(const FilledTexts&) = delete;
    FilledTexts& operator=(const FilledTexts&) = delete;

    // Takes the texts of `page` that hold fields, as they are written now.
    void collect(const CDesignPage& page);
    // Forgets the texts and their stand-ins (the page's objects went away).
    void clear();
    bool empty() const { return written_.empty(); }

    // What label `label` shows of `object` when it holds record `record` (from
    // 0; -1: the label stays empty): nothing, the object itself (it holds no
    // field) or its stand-in.
    CellObject cell(const CDesignObject& object, int label, int record);

private:
    struct StandIn {
        std::unique_ptr<CDesignText> text;
        int record = -1;
    };
    static bool samePlace(const CDesignText& a, const CDesignText& b);

    const AddressList* list_;
    std::map<const CDesignObject*, QString> written_;  // texts with fields, as written
    std::map<std::pair<const CDesignObject*, int>, StandIn> standIns_;  // by text and label
};

}  // namespace qv
