#pragma once

// Handles of the drawing layer that the DIB functions trade: a painter stands
// for a device context, DeviceBitmap for a device-dependent bitmap and
// LogicalPalette for a logical palette. Their receiver owns and deletes them.

class QPainter;
class QWidget;

namespace qv {

class DeviceBitmap;
class LogicalPalette;
using HBITMAP = DeviceBitmap*;
using HPALETTE = LogicalPalette*;
using HDC = QPainter*;
using HWND = QWidget*;

}  // namespace qv
