/*
 * Turns a month into 49 cell texts and paints them into one picture. CellTexts puts the weekday
 * names first and then the days, shifted by the result of WeekdayOfFirst. BuildSource stores these
 * texts in m_cells, picks one font height for the names and one for the numbers, and paints the
 * cells by rows or by columns. Setters do not touch m_cells, so a new year or month shows there
 * after the next build. Read and Write must keep the same field order.
 */
#include "model/DesignCalendar.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "model/PixelMath.h"
#include "model/TemplateCodes.h"
#include "model/TemplateStream.h"
#include "model/TextFace.h"

namespace qv {
namespace {

// [weekday][language], Monday first.
const char* const kLongNames[7][3] = {
    {"Montag", "Monday", "Lundi"},         {"Dienstag", "Tuesday", "Mardi"},
    {"Mittwoch", "Wednesday", "Mercredi"}, {"Donnerstag", "Thursday", "Jeudi"},
    {"Freitag", "Friday", "Vendredi"},     {"Samstag", "Saturday", "Samedi"},
    {"Sonntag", "Sunday", "Dimanche"}};
const char* const kShortNames[7][3] = {
    {"Mo", "Mon", "Lun"}, {"Di", "Tue", "Mar"}, {"Mi", "Wed", "Mer"}, {"Do", "Thu", "Jeu"},
    {"Fr", "Fri", "Ven"}, {"Sa", "Sat", "Sam"}, {"So", "Sun", "Dim"}};

}  // namespace

CDesignCalendar::CDesignCalendar() : CDesignObject(kCalendar) {
    m_nOpaque = 100;
    m_crColor = 0;
}

// These three colours are read into signed locals and assigned after the whole read has succeeded.
// The other fields are read in place, so a failure part way leaves the earlier ones changed.
int CDesignCalendar::Read(TemplateStream& f) {
    std::int32_t last = 0, back = 0, head = 0;
    if (!ReadCommon(f) || !f.readCountedString(kMaxFontBytes, &m_strDayFont) ||
        !f.readCountedString(kMaxFontBytes, &m_strHeadFont) || !f.readInt32(&m_nYear) ||
        !f.readInt32(&m_nMonth) || !f.readInt32(&m_nLanguage) || !f.readDouble(&m_dWidth) ||
        !f.readInt32(&m_bShortNames) || !f.readInt32(&m_nKept) || !f.readInt32(&m_nDayWeight) ||
        !f.readInt32(&m_nHeadWeight) || !f.readInt32(&m_bDayItalic) ||
        !f.readInt32(&m_bHeadItalic) || !f.readInt32(&last) || !f.readInt32(&back) ||
        !f.readInt32(&head) || !f.readInt32(&m_nOrientation))
        return TemplateCode::kWriteFailed;
    m_crLastColumn = ColorRef(last);
    m_crBack = ColorRef(back);
    m_crHead = ColorRef(head);
    SetColor(m_crColor);
    return TemplateCode::kOk;
}

int CDesignCalendar::Write(TemplateStream& f) const {
    return WriteCommon(f) && f.writeCountedString(m_strDayFont, kMaxFontBytes) &&
                   f.writeCountedString(m_strHeadFont, kMaxFontBytes) && f.writeInt32(m_nYear) &&
                   f.writeInt32(m_nMonth) && f.writeInt32(m_nLanguage) && f.writeDouble(m_dWidth) &&
                   f.writeInt32(m_bShortNames) && f.writeInt32(m_nKept) &&
                   f.writeInt32(m_nDayWeight) && f.writeInt32(m_nHeadWeight) &&
                   f.writeInt32(m_bDayItalic) && f.writeInt32(m_bHeadItalic) &&
                   f.writeInt32(std::int32_t(m_crLastColumn)) &&
                   f.writeInt32(std::int32_t(m_crBack)) && f.writeInt32(std::int32_t(m_crHead)) &&
                   f.writeInt32(m_nOrientation)
               ? TemplateCode::kOk
               : TemplateCode::kWriteFailed;
}

int CDesignCalendar::WeekdayOfFirst(int year, int month) {
    // Months outside 1-12 roll into the neighbouring years.
    long long y = year;
    long long m = month - 1;
    // Division truncates towards zero, so negative values need their own rounding: month 0 gives m
    // = -1, takes one year off and becomes 12 on the next line.
    y += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12 + 1;
    // Sakamoto's method on the proleptic Gregorian calendar: 0 Sunday.
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year; the table relies on this.
    if (m < 3) y -= 1;
    // The added 1 is the day of the month. For March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 =
    // 2518, remainder 5, a Friday, returned as 6.
    long long dow = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + 1) % 7;
    if (dow < 0) dow += 7;
    return int(dow) + 1;
}

int CDesignCalendar::DaysInMonth(int year, int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
        default:
            return 30;
    }
}

QString CDesignCalendar::WeekdayName(int weekday, int language, bool shortName) {
    // Read does not check the language, so an unknown one ends here: the headings stay blank and
    // the day numbers still appear.
    if (weekday < 0 || weekday > 6 || language < 0 || language > 2) return {};
    return QString::fromLatin1(shortName ? kShortNames[weekday][language]
                                         : kLongNames[weekday][language]);
}

std::array<QString, CDesignCalendar::kCells> CDesignCalendar::CellTexts(int year, int month,
                                                                        int language,
                                                                        bool shortNames) {
    std::array<QString, kCells> cells;
    for (int d = 0; d < 7; ++d) cells[d] = WeekdayName(d, language, shortNames);
    const int w = WeekdayOfFirst(year, month);
    // The grid starts on Monday but w counts from Sunday as 1, so a Sunday needs six empty cells
    // and other days w - 2. March 2024 has w = 6: four empty cells, and day 1 goes into cell 11.
    const int leading = w == 1 ? 6 : w - 2;
    int cell = 7 + leading;
    const int days = DaysInMonth(year, month);
    // At most 6 + 31 = 37 of the 42 day cells are filled, so the bound never drops a day.
    for (int day = 1; day <= days && cell < kCells; ++day) cells[cell++] = QString::number(day);
    return cells;
}

void CDesignCalendar::SetColor(ColorRef color) {
    CDesignObject::SetColor(color == 0xFFFFFF ? kWhiteStandIn : color);
}

void CDesignCalendar::BuildSource(DrawnPicture* out) const {
    // Done before the size check, so the texts are up to date even when no picture is made.
    m_cells = CellTexts(m_nYear, m_nMonth, m_nLanguage, m_bShortNames != 0);
    const double s = out->scale;
    const int hp = TruncPx(m_dHeight * s);
    const int wp = TruncPx(m_dWidth * s);
    // The product is taken in double because two large int sizes could overflow before the
    // comparison.
    if (hp < 1 || wp < 1 || double(hp) * wp > kMaxObjectPixels) return;
    const double q = m_dHeight / 7;
    const double r = m_dWidth / 7;
    const int cw = TruncPx(r * s);
    const int d = TruncPx(q * 0.9 * s);

    // Gives the font metrics an image to measure for, since the widths are needed before the sheet
    // is made.
    QImage scratch(10, 10, QImage::Format_RGB32);
    const TextFace headFace(m_strHeadFont, m_nHeadWeight != 0, m_bHeadItalic != 0);
    const TextFace dayFace(m_strDayFont, m_nDayWeight != 0, m_bDayItalic != 0);
    auto widest = [&](const QFont& font, int from, int to) {
        const QFontMetrics fm(font, &scratch);
        int w = 0;
        for (int i = from; i <= to; ++i) w = std::max(w, fm.horizontalAdvance(m_cells[i]));
        return w;
    };
    int headPx = d, dayPx = d;
    const int headW = widest(headFace.Font(d), 0, 6);
    // Shrinks the font by the ratio of cell width to widest text: with 90 pixels, a cell of 100
    // and a text of 125, it becomes 72. Names and numbers shrink separately, but each group keeps
    // one height.
    if (cw < headW) headPx = TruncPx(q * 0.9 * (double(cw) / headW) * s);
    const int dayW = widest(dayFace.Font(d), 7, 41);
    if (cw < dayW) dayPx = TruncPx(q * 0.9 * (double(cw) / dayW) * s);
    const QFont headFont = headFace.Font(headPx);
    const QFont dayFont = dayFace.Font(dayPx);

    // Anti-aliased numbers on a transparent sheet where the background is the key colour.
    QImage sheet(wp, hp, QImage::Format_ARGB32_Premultiplied);
    // Any non-zero m_nOpaque gives a white sheet and leaves m_crBack without effect; the
    // constructor's 100 selects this.
    if (m_nOpaque != 0)
        sheet.fill(Qt::white);
    else if (m_crBack == kKeyColor)
        sheet.fill(Qt::transparent);
    else
        sheet.fill(QColor(RgbFromColorRef(m_crBack)));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics headFm(headFont, &sheet), dayFm(dayFont, &sheet);
    auto drawCell = [&](const TextFace& face, const QFont& font, const QFontMetrics& fm, int px,
                        int x, int y, const QString& text, ColorRef color) {
        if (px < 1 || text.isEmpty()) return;
        p.setPen(QColor(RgbFromColorRef(color)));
        // x is the middle of the cell and y the top of the text, so half the width is taken off
        // and the ascent added to reach the baseline.
        face.DrawText(p, QPoint(x - fm.horizontalAdvance(text) / 2, y + fm.ascent()), text, font);
    };
    double x = r / 2, y = q * 0.1;
    for (int i = 0; i < m_nRows; ++i) {
        const bool head = i == 0;
        const TextFace& face = head ? headFace : dayFace;
        const QFont& font = head ? headFont : dayFont;
        const QFontMetrics& fm = head ? headFm : dayFm;
        const int px = head ? headPx : dayPx;
        for (int j = 0; j < m_nCols; ++j) {
            // The index is the same for both orientations; the stepping below is what differs.
            // With 1, i counts rows; otherwise it counts columns, with the names down the left and
            // Sunday at the bottom.
            const QString& text = m_cells[std::size_t(i * 7 + j)];
            const int cx = TruncPx(x * s), cy = TruncPx(y * s);
            // The shadow goes first so that the text covers it. Its offset is 2 pixels at any
            // scale.
            if (m_bShadow) drawCell(face, font, fm, px, cx + 2, cy + 2, text, 0);
            // The last column's colour wins over the heading colour, so the name of Sunday takes
            // it too.
            const ColorRef color = j == m_nCols - 1 ? m_crLastColumn : head ? m_crHead : m_crColor;
            drawCell(face, font, fm, px, cx, cy, text, color);
            if (m_nOrientation == 1)
                x += r;
            else
                y += q;
        }
        if (m_nOrientation == 1) {
            x = r / 2;
            y += q;
        } else {
            y = q * 0.1;
            x += r;
        }
    }
    // The painter must let go of the sheet before the image is moved out.
    p.end();
    out->headPx = headPx;
    out->dayPx = dayPx;
    out->source = std::move(sheet);
}

}  // namespace qv
