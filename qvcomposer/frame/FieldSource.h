#pragma once

#include <functional>

#include <QStringList>

// Where the «fields» a design's texts may hold come from (the address list of
// address labels): the names of the list known for the document, and a way to
// ask the user for a list when none is known. Either may be empty.
struct FieldSource {
    std::function<QStringList()> names;
    std::function<bool()> choose;  // true when a list with fields was chosen
};
