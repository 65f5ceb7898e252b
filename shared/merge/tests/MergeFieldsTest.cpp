// «Fields» of a design text filled from one record.
#include <gtest/gtest.h>

#include "merge/AddressList.h"
#include "merge/MergeFields.h"

namespace {

// Record 0 lacks just the company and record 1 has nothing else, so the same text loses different
// lines. The note looks like a field on purpose.
qv::AddressList List() {
    qv::AddressList list;
    list.fields = {"Firma", "Name", "Strasse", "PLZ", "Ort", "Notiz"};
    list.records = {{"", "Anna Müller", "Hof 3\r\nHaus B", "12345", "Berlin", "«Name» /tmp/x"},
                    {"ACME", "", "", "", "", ""}};
    return list;
}

TEST(MergeFields, FillsAndDropsLinesLeftBlank) {
    struct Case {
        const char* text;
        int record;
        const char* filled;
    };
    // A line goes when its fields leave it blank: record 1 keeps the company line and loses three.
    // "An: «Name»" has text of its own and stays, without its trailing blank. An unknown field
    // stays as written, whereas a record number past the end gives empty values.
    const Case cases[] = {
        {"«Firma»\r\n«Name»\r\n«Strasse»\r\n«PLZ» «Ort»", 0,
         "Anna Müller\r\nHof 3\r\nHaus B\r\n12345 Berlin"},
        {"«Firma»\r\n«Name»\r\n«Strasse»\r\n«PLZ» «Ort»", 1, "ACME"},
        {"An: «Name»\r\n\r\nGruß", 1, "An:\r\n\r\nGruß"},  // written text stays, blank lines too
        {"«PLZ» «Ort»", 1, ""},
        {"«Unbekannt» «Name»", 0, "«Unbekannt» Anna Müller"},
        {"«Notiz»", 0, "«Name» /tmp/x"},        // values are text, never filled again
        {"«Name\r\nOrt»", 0, "«Name\r\nOrt»"},  // a field does not span lines
        {"«Name»\n«Ort»", 0, "Anna Müller\nBerlin"},
        {"ohne Felder", 1, "ohne Felder"},
        {"«Name»", 5, ""},  // no such record: empty values
    };
    const qv::AddressList list = List();
    for (const Case& c : cases)
        EXPECT_EQ(qv::MergeFields::fill(QString::fromUtf8(c.text), list, c.record),
                  QString::fromUtf8(c.filled))
            << c.text;
}

TEST(MergeFields, NamesInOrderOnce) {
    // The repeated name is listed once; the empty pair and the unclosed one give none.
    EXPECT_EQ(qv::MergeFields::names(QString::fromUtf8("«PLZ» «Ort»\r\n«PLZ» «» «offen")),
              (QStringList{"PLZ", "Ort"}));
    EXPECT_EQ(qv::MergeFields::placeholder("Ort"), QString::fromUtf8("«Ort»"));
    EXPECT_FALSE(qv::MergeFields::hasFields("nur Text"));
}

}  // namespace
