#pragma once

#include <QFont>
#include <QWidget>

namespace qvpickers {

// The preview field of the font dialog: the font's name written in it, 30
// pixels high, yellow, centred, from 16 pixels below its top, clipped to the field.
class FontPreview : public QWidget {
public:
    static constexpr int kCharacterHeight = 30;
    static constexpr int kTop = 16;

    explicit FontPreview(QWidget* parent = nullptr);
    void show(const QString& face, bool bold, bool italic, bool underline);
    const QFont& previewFont() const { return font_; }
    QString face() const { return face_; }
    QSize sizeHint() const override { return {310, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString face_;
    QFont font_;
};

}  // namespace qvpickers
