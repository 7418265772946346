// Linked into a Qt program, ends it right after the first frame of its main
// window's picture is painted, so that start-up can be timed as a whole
// process: from exec to exit, first frame and teardown included.

#include "FrameWatch.h"

#include <QCoreApplication>

namespace {

void QuitAtFirstFrame()
{
    // Queued: the paint and its flush to the screen finish first.
    WatchEvents([] { QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection); });
}

}  // namespace

// Runs inside QApplication's constructor, before the program makes a window.
Q_COREAPP_STARTUP_FUNCTION(QuitAtFirstFrame)
