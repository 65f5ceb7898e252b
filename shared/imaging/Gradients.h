#pragma once

// Gradient and transition painting comes here: the fill component's gradient
// styles (1000-1007 linear in eight directions, 3000 and 4000), the slideshow's
// background gradient (style 1004) and its numbered transition effects. Each will
// draw into a Bitmap (or a DrawingSurface) with 0x00BBGGRR colours, e.g.
//   void drawGradient(Bitmap& target, const QRect& area, int style,
//                     COLORREF from, COLORREF to, int steps);
// Nothing is declared yet.
