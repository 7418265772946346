#pragma once

#include <QMargins>

class QWidget;

// The frame that the X window manager will put around a window that is not
// mapped yet, asked of it (_NET_REQUEST_FRAME_EXTENTS) before the first
// showing; none when no manager answers or the platform is not X. In the
// toolkit's units, like the window's own size.
QMargins expectedFrame(QWidget& window);
