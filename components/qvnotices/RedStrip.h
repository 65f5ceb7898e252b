#pragma once

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platformui/DialogStrip.h"

namespace qvnotices {

// The dialogs of this component paint their side strip in pure red.
inline qv::DialogStrip* makeRedStrip(QWidget* parent) {
    return new qv::DialogStrip(QColor(255, 0, 0), parent);
}

// The frame of the input dialogs: the red strip on the left, then a column
// that starts with the prompt. Returns the column for the dialog's own controls.
inline QVBoxLayout* makePromptColumn(QWidget* dialog, const QString& prompt) {
    auto* root = new QHBoxLayout(dialog);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeRedStrip(dialog));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 10);
    body->setSpacing(8);
    root->addLayout(body, 1);

    auto* label = new QLabel(prompt, dialog);
    label->setTextFormat(Qt::PlainText);
    body->addWidget(label);
    return body;
}

}  // namespace qvnotices
