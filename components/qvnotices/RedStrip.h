#pragma once

#include <QColor>

#include "platformui/DialogStrip.h"

namespace qvnotices {

// The dialogs of this component paint their side strip in pure red.
inline qv::DialogStrip* makeRedStrip(QWidget* parent) {
    return new qv::DialogStrip(QColor(255, 0, 0), parent);
}

}  // namespace qvnotices
