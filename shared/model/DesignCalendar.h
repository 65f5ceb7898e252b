#pragma once

#include <array>

#include <QString>

#include "model/DesignObject.h"

namespace qv {

// One month sheet: a row of weekday names and up to six weeks of day numbers
// in a 7 x 7 grid (tag 3). Its size is m_dWidth x m_dHeight millimetres.
class CDesignCalendar : public CDesignObject {
public:
    static constexpr std::int32_t kMaxFontBytes = 259;
    static constexpr int kCells = 49;
    enum Language : std::int32_t { kGerman = 0, kEnglish = 1, kFrench = 2 };

    CDesignCalendar();

    int Read(TemplateStream& file) override;
    int Write(TemplateStream& file) const override;
    // White numbers are kept as 0xFEFFFF, so that they never take the key colour.
    void SetColor(ColorRef color) override;

    // Weekday of the 1st of the month, 1 Sunday ... 7 Saturday (Gregorian).
    static int WeekdayOfFirst(int year, int month);
    // February has 29 days in Gregorian leap years (2000, not 1900 or 2100);
    // months outside 1-12 have 30.
    static int DaysInMonth(int year, int month);
    static QString WeekdayName(int weekday, int language, bool shortName);
    // The 49 cell texts: weekday names, leading empty cells, the days.
    static std::array<QString, kCells> CellTexts(int year, int month, int language,
                                                 bool shortNames);

    void SetYear(int v) { m_nYear = v; }
    void SetMonth(int v) { m_nMonth = v; }
    void SetLanguage(int v) { m_nLanguage = v; }
    void SetShortNames(int v) { m_bShortNames = v; }
    void SetOrientation(int v) { m_nOrientation = v; }
    void SetDayFont(const QString& v) { m_strDayFont = v; }
    void SetHeadFont(const QString& v) { m_strHeadFont = v; }
    void SetDayWeight(int v) { m_nDayWeight = v; }
    void SetHeadWeight(int v) { m_nHeadWeight = v; }
    void SetDayItalic(int v) { m_bDayItalic = v; }
    void SetHeadItalic(int v) { m_bHeadItalic = v; }
    void SetHeadColor(ColorRef v) { m_crHead = v; }
    void SetLastColumnColor(ColorRef v) { m_crLastColumn = v; }
    void SetBackColor(ColorRef v) { m_crBack = v; }
    void SetWidth(double v) { m_dWidth = v; }
    void SetKept(int v) { m_nKept = v; }
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetLanguage() const { return m_nLanguage; }
    int GetShortNames() const { return m_bShortNames; }
    int GetOrientation() const { return m_nOrientation; }
    QString GetDayFont() const { return m_strDayFont; }
    QString GetHeadFont() const { return m_strHeadFont; }
    int GetDayWeight() const { return m_nDayWeight; }
    int GetHeadWeight() const { return m_nHeadWeight; }
    int GetDayItalic() const { return m_bDayItalic; }
    int GetHeadItalic() const { return m_bHeadItalic; }
    ColorRef GetHeadColor() const { return m_crHead; }
    ColorRef GetLastColumnColor() const { return m_crLastColumn; }
    ColorRef GetBackColor() const { return m_crBack; }
    double GetWidth() const { return m_dWidth; }
    int GetKept() const { return m_nKept; }
    const std::array<QString, kCells>& GetCellTexts() const { return m_cells; }
    // Character heights in pixels of the last render.
    int GetHeadFontPx() const { return m_drawn.headPx; }
    int GetDayFontPx() const { return m_drawn.dayPx; }
    const QImage& GetSheetPicture() const { return m_drawn.source; }

protected:
    void BuildSource(DrawnPicture* out) const override;

private:
    QString m_strDayFont = QStringLiteral("Arial");
    QString m_strHeadFont = QStringLiteral("Times New Roman");
    std::int32_t m_nYear = 0;
    std::int32_t m_nMonth = 1;
    std::int32_t m_nLanguage = kEnglish;
    double m_dWidth = 0.0;
    int m_nRows = 7;
    int m_nCols = 7;
    std::int32_t m_bShortNames = 1;
    std::int32_t m_nKept = 0;
    std::int32_t m_nDayWeight = 0;
    std::int32_t m_nHeadWeight = 1;
    std::int32_t m_bDayItalic = 0;
    std::int32_t m_bHeadItalic = 0;
    ColorRef m_crLastColumn = 0x0000FF;
    ColorRef m_crBack = kKeyColor;
    ColorRef m_crHead = 0;
    std::int32_t m_nOrientation = 1;
    // The cell texts of the last build (they follow year, month and language).
    mutable std::array<QString, kCells> m_cells;
};

}  // namespace qv
