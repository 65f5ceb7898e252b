#pragma once

#include <QString>
#include <QWidget>

#include "imaging/Color.h"

namespace qv {

// A sample box of the calendar sheet: its text in a face, bold and italic,
// character height the box height less 8 pixels, centred, on white or on the
// background colour, with a black shadow 2 pixels right and down when asked.
class CCalendarSample : public QWidget {
public:
    explicit CCalendarSample(const QString& text, QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetFont(const QString& face, bool bold, bool italic);
    void SetColors(COLORREF text, COLORREF background, bool onWhite);
    void SetShadow(bool shadow);
    QString Text() const { return text_; }
    QSize sizeHint() const override { return {160, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString face_ = QStringLiteral("Arial");
    bool bold_ = false, italic_ = false, shadow_ = false, onWhite_ = true;
    COLORREF textColor_ = 0, background_ = 0xFFFFFF;
};

}  // namespace qv
