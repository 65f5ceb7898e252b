#pragma once

#include <QByteArrayView>

#include "merge/AddressList.h"

namespace qv {

// Reads the cards of a vCard file (versions 2.1, 3.0 and 4.0) as an address
// list with the fields "Name", "Vorname", "Nachname", "Titel", "Firma",
// "Strasse", "Zusatz", "PLZ", "Ort", "Region", "Land", "Telefon" and
// "E-Mail": the formatted name (or one made from the name's parts), the first
// postal address, telephone number and e-mail address of each card. Folded
// lines, grouped properties ("item1.ADR"), escapes and quoted-printable values
// of version 2.1 are understood; UTF-8, else Windows-1252. A card that is not
// ended is reported with the line it began on and skipped.
class VCardReader {
public:
    static AddressList read(QByteArrayView data);
    // "BEGIN:VCARD" first, after blanks and a byte-order mark.
    static bool looksLikeVCard(QByteArrayView data);
};

}  // namespace qv
