#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace qvproductpick {

// A line of text centred in a coloured field: the product dialog's
// description line. The font is made normal at first and bold whenever its
// height is set; a new text repaints only when it differs.
class CaptionStatic : public QWidget {
public:
    explicit CaptionStatic(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setBackground(const QColor& color);
    void setTextColor(const QColor& color);
    // Character height in pixels; the font becomes bold.
    void setFontHeight(int pixels);
    const QFont& captionFont() const { return font_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString face_ = QStringLiteral("MS Sans Serif");
    QFont font_;
    QColor background_{0xC0, 0xC0, 0xC0};
    QColor textColor_{0, 0, 0};
};

}  // namespace qvproductpick
