#pragma once

#include <optional>

#include <QWidget>

// A ruler beside the page view (one horizontal above it, one vertical at its
// left). The view tells it which millimetres its edges show; the ruler draws
// ticks every step (chosen so that ticks are at least 5 pixels apart), middle
// ticks every 5 steps and labelled long ticks every 10, and a yellow marker at
// the pointer's position.
class CRulerBar final : public QWidget {
public:
    static constexpr int kThickness = 22;

    explicit CRulerBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::Orientation GetOrientation() const { return m_orientation; }
    // The millimetres at the view's first and last pixel and its length in pixels.
    void SetRange(double from, double to, int lengthPx);
    double GetFrom() const { return m_dFrom; }
    double GetTo() const { return m_dTo; }
    // The step between ticks of the current range (0 before a range is set).
    double GetStep() const;
    // The pointer's position in millimetres; none hides the marker.
    void SetMarker(std::optional<double> value);
    std::optional<double> GetMarker() const { return m_marker; }
    // 0 "mm", 1 "cm", 2 "Inch", 3 "Px"; the program keeps 0.
    void SetUnit(int unit) { m_nUnit = unit; }
    QString UnitName() const;
    // Where the view's first pixel sits on the ruler (the horizontal ruler
    // leaves a corner box as wide as the vertical ruler).
    int GetOriginOffset() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    double m_dFrom = 0;
    double m_dTo = 0;
    int m_nLength = 0;
    int m_nUnit = 0;
    std::optional<double> m_marker;
};
