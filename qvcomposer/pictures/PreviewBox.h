#pragma once

#include <atomic>
#include <memory>

#include <QFrame>
#include <QImage>
#include <QString>

// The preview box of the open-image dialog: the selected picture fitted into
// the box. Pictures are decoded off the interface thread at preview size
// (JPEG files at a reduced decoding size); a newer request makes older ones
// void, so walking a folder of large photos stays responsive. A picture that
// does not load clears the box.
class CPreviewBox : public QFrame {
public:
    explicit CPreviewBox(QWidget* parent = nullptr);
    ~CPreviewBox() override;

    // The rectangle a picture of `picture` pixels takes in a box of `box`
    // units: one unit of border, centred along the short side. Empty for an
    // empty picture.
    static QRect FitRect(QSize box, QSize picture);
    // Decodes the picture at no more than `box` (the work of the background thread).
    static QImage Decode(const QString& path, QSize box);

    // Shows `path` (an encrypted picture's name shows `logoPath` instead).
    void Request(const QString& path, const QString& logoPath);
    void Clear();

    // For tests: the picture shown (null when cleared) and whether a decode is pending.
    const QImage& Picture() const { return m_picture; }
    bool Pending() const { return m_bPending; }
    QString ShownPath() const { return m_strShown; }

    QSize sizeHint() const override { return {180, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Deliver(quint64 ticket, const QString& path, const QImage& picture);

    QImage m_picture;
    QString m_strShown;
    bool m_bPending = false;
    // The number of the newest request; shared with the decoding tasks.
    std::shared_ptr<std::atomic<quint64>> m_pLatest;
};
