/*
 * Turns the bytes of a vCard file into an address list with a fixed set of fields. Each unfolded
 * line passes through parseLine() for name, parameters and raw value, then valueOf() for the text,
 * and components() for the parts between semicolons. read() gathers them in one card between BEGIN
 * and END and appends it as a record at END, so a card without END leaves a problem message and no
 * record. The order matters: lines are joined and quoted-printable is resolved on bytes, before
 * anything is decoded to characters.
 */
#include "merge/VCardReader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "platform/WinText.h"

namespace qv {
namespace {

// Positions in a card and in kFieldNames alike, so a new field needs its entry at the same place
// in both. kFieldCount stays last because it sizes them.
enum Field {
    kName,
    kGiven,
    kFamily,
    kTitle,
    kCompany,
    kStreet,
    kExtended,
    kPostcode,
    kCity,
    kRegion,
    kCountry,
    kPhone,
    kMail,
    kFieldCount
};

const char* const kFieldNames[kFieldCount] = {"Name",    "Vorname", "Nachname", "Titel", "Firma",
                                              "Strasse", "Zusatz",  "PLZ",      "Ort",   "Region",
                                              "Land",    "Telefon", "E-Mail"};

// A single decoding error sends the whole value to the Windows decoder, not just the faulty bytes.
QString decodeBytes(QByteArrayView bytes, bool utf8Expected) {
    if (utf8Expected) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return WinText::decode(bytes.data(), bytes.size());
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "=C3=9F" becomes the two bytes C3 9F, which form one "ß" only when decoded together; hence bytes
// in and bytes out. A "=" without two hex digits after it is copied unchanged.
QByteArray quotedPrintable(QByteArrayView value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && hexValue(value[i + 1]) >= 0 &&
            hexValue(value[i + 2]) >= 0) {
            out += char(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Splits a structured value at unescaped ';' and resolves the escapes.
QStringList components(const QString& value) {
    // Starts with one empty part, so back() is valid from the first character on and an empty
    // value gives one empty part. "a\;b;c" gives "a;b" and "c"; a lone backslash at the end is
    // kept.
    QStringList out{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar n = value[++i];
            out.back() += (n == u'n' || n == u'N') ? QChar(u'\n') : n;
        } else if (c == u';') {
            out << QString();
        } else {
            out.back() += c;
        }
    }
    return out;
}

struct Property {
    QString name;        // upper case, without group
    QStringList params;  // upper case
    QByteArray value;
};

// "item1.ADR;TYPE=WORK:x" gives the name ADR, the parameter TYPE=WORK and the value x. The first
// colon divides the line, so later ones stay in the value.
bool parseLine(const QByteArray& line, Property* p) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) return false;
    QList<QByteArray> head = line.left(colon).split(';');
    QByteArray name = head.takeFirst().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) name = name.mid(dot + 1);
    p->name = QString::fromLatin1(name);
    // read() uses one Property for all lines; without this the parameters of earlier lines would
    // pile up.
    p->params.clear();
    for (const QByteArray& param : head)
        p->params << QString::fromLatin1(param.trimmed()).toUpper();
    p->value = line.mid(colon + 1);
    return true;
}

QString valueOf(const Property& p) {
    bool qp = false;
    bool utf8 = true;
    for (const QString& param : p.params) {
        // contains() accepts the bare parameter of version 2.1 as well as
        // "ENCODING=QUOTED-PRINTABLE".
        if (param.contains(QLatin1String("QUOTED-PRINTABLE"))) qp = true;
        if (param.startsWith(QLatin1String("CHARSET=")) && !param.contains(QLatin1String("UTF-8")))
            utf8 = false;
    }
    return decodeBytes(qp ? quotedPrintable(p.value) : p.value, utf8);
}

// The file's lines with folded lines joined (a line starting with a blank
// continues the one before; a quoted-printable value ending in '=' continues
// on the next line), each with the number of the line it began on.
QList<std::pair<QByteArray, int>> unfold(QByteArrayView data) {
    QList<std::pair<QByteArray, int>> lines;
    const QList<QByteArray> raw = data.toByteArray().split('\n');
    int number = 0;
    bool continueSoft = false;
    for (QByteArray line : raw) {
        ++number;
        if (line.endsWith('\r')) line.chop(1);
        if (!lines.isEmpty() && (continueSoft || line.startsWith(' ') || line.startsWith('\t'))) {
            QByteArray& last = lines.back().first;
            if (continueSoft) {
                last.chop(1);  // the soft break's '='
                last += line;
            } else {
                // Drops just the one blank that marks the fold; further blanks belong to the
                // value.
                last += line.mid(1);
            }
        } else {
            lines.append({line, number});
        }
        // Looks at the joined line, not the raw one, because the encoding parameter stands at its
        // head and would be missed from the second continuation on.
        const QByteArray& current = lines.back().first;
        continueSoft = current.endsWith('=') && current.toUpper().contains("QUOTED-PRINTABLE");
    }
    return lines;
}

}  // namespace

bool VCardReader::looksLikeVCard(QByteArrayView data) {
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    qsizetype i = 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    const QByteArrayView rest = data.sliced(i);
    // The size test comes first, since first(11) needs at least 11 bytes.
    return rest.size() >= 11 && rest.first(11).toByteArray().toUpper() == "BEGIN:VCARD";
}

AddressList VCardReader::read(QByteArrayView data) {
    AddressList list;
    for (const char* name : kFieldNames) list.fields << QString::fromLatin1(name);
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    {
        // Decodes the whole file just to name its encoding in the list; the values are decoded one
        // by one in valueOf(), each with its own fallback.
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(data);
        list.encoding = utf8.hasError() ? QStringLiteral("Windows-1252") : QStringLiteral("UTF-8");
    }
    QStringList card;
    bool inCard = false;
    int begin = 0;
    bool haveAdr = false, havePhone = false, haveMail = false;
    Property p;
    for (const auto& [line, number] : unfold(data)) {
        if (!parseLine(line, &p)) continue;
        const QString value = valueOf(p);
        if (p.name == QLatin1String("BEGIN") &&
            value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // A new BEGIN before the END drops the open card and reports the line where that card
            // began.
            if (inCard)
                list.problems << QCoreApplication::translate(
                                     "AddressList", "line %1: a card is not ended; it is skipped")
                                     .arg(begin);
            inCard = true;
            begin = number;
            card = QStringList(kFieldCount);
            // These flags let the first address, telephone and e-mail of a card win; they are
            // reset with each card.
            haveAdr = havePhone = haveMail = false;
            continue;
        }
        if (!inCard) continue;
        if (p.name == QLatin1String("END")) {
            inCard = false;
            // Waits for END because N, FN and ORG may come in any order. Title, given name and
            // family name are joined by blanks, leaving out empty ones; with none of them the
            // company serves as the name.
            if (card[kName].isEmpty()) {
                QStringList parts;
                for (int f : {kTitle, kGiven, kFamily})
                    if (!card[f].isEmpty()) parts << card[f];
                card[kName] = parts.isEmpty() ? card[kCompany] : parts.join(u' ');
            }
            list.records.push_back(card);
            continue;
        }
        const QStringList c = components(value);
        if (p.name == QLatin1String("FN")) {
            // FN is a single text, so parts split at an unescaped ";" are put together again; the
            // escapes stay resolved.
            card[kName] = c.join(u';').trimmed();
        } else if (p.name == QLatin1String("N")) {
            // value() gives an empty string for a part that is not there, so short values are
            // fine. Part 2, the additional names, is not taken over.
            card[kFamily] = c.value(0).trimmed();
            card[kGiven] = c.value(1).trimmed();
            card[kTitle] = c.value(3).trimmed();
        } else if (p.name == QLatin1String("ORG")) {
            card[kCompany] = c.value(0).trimmed();
        } else if (p.name == QLatin1String("ADR") && !haveAdr) {
            haveAdr = true;
            // Part 0, the post office box of the vCard standard, is not taken over.
            card[kExtended] = c.value(1).trimmed();
            card[kStreet] = c.value(2).trimmed();
            card[kCity] = c.value(3).trimmed();
            card[kRegion] = c.value(4).trimmed();
            card[kPostcode] = c.value(5).trimmed();
            card[kCountry] = c.value(6).trimmed();
        } else if (p.name == QLatin1String("TEL") && !havePhone) {
            havePhone = true;
            card[kPhone] = c.join(u';').trimmed();
        } else if (p.name == QLatin1String("EMAIL") && !haveMail) {
            haveMail = true;
            card[kMail] = c.join(u';').trimmed();
        }
    }
    // The loop notices an open card only at the next BEGIN, so the last one is reported here.
    if (inCard)
        list.problems << QCoreApplication::translate("AddressList",
                                                     "line %1: a card is not ended; it is skipped")
                             .arg(begin);
    return list;
}

}  // namespace qv
