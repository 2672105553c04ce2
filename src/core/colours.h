// The program's colours, in one place: the sixteen colours its windows are
// drawn in. A tool names them (colours::silver for a bar, colours::yellow
// for a curve) instead of writing their components.
//
//   bar->setPalette(...QPalette::Window, colours::silver...);
//   canvas.setPenColor(colours::lime);  // f' in every plotting tool
//
// The plotting tools draw on black: gray ticks and grid points, silver axes,
// a function in yellow, its absolute value in aqua, f' in lime, f'' in
// fuchsia, tangents and partial sums in red.
#pragma once

#include <QColor>

namespace colours {
inline const QColor black{0, 0, 0};
inline const QColor maroon{128, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor olive{128, 128, 0};
inline const QColor navy{0, 0, 128};
inline const QColor purple{128, 0, 128};
inline const QColor teal{0, 128, 128};
inline const QColor gray{128, 128, 128};
inline const QColor silver{192, 192, 192};
inline const QColor red{255, 0, 0};
inline const QColor lime{0, 255, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor fuchsia{255, 0, 255};
inline const QColor aqua{0, 255, 255};
inline const QColor white{255, 255, 255};
}  // namespace colours
