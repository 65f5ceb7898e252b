#include "QvcomposerView.h"

#include <QPainter>

CQvcomposerView::CQvcomposerView(CComposerDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("qvcomposer-catalogue"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQvcomposerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF4, 0xF5, 0xF8));
    painter.setPen(QColor(0x5A, 0x60, 0x70));
    QFont heading(QStringLiteral("Verdana"));
    heading.setPixelSize(21);
    painter.setFont(heading);
    painter.drawText(rect().adjusted(32, 24, -32, -24), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("choose topic"));
}
