#pragma once
// Icons drawn from the program's own SVG artwork through Qt Svg, which the
// category pictures use anyway. A QIcon made from an .svg file name would
// load Qt's SVG icon-engine plugin at start-up for the one window icon; this
// engine renders each size when it is asked for, the same way, without it.

#include <QIcon>
#include <QString>

namespace ui {

// A scalable icon of the SVG resource or file at `path`.
QIcon SvgIcon(const QString& path);

}  // namespace ui
