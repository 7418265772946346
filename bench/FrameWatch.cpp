#include "FrameWatch.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>

namespace {

class Watch : public QObject {
public:
    Watch(std::function<void()> onFirstFrame, std::function<void(QObject*, QEvent*)> onEvent)
        : QObject(qApp), onFirstFrame(std::move(onFirstFrame)), onEvent(std::move(onEvent))
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (onEvent)
            onEvent(object, event);
        if (!painted && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(object);
            const auto* window = widget ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
            if (window && window->centralWidget() == widget) {
                painted = true;
                onFirstFrame();
            }
        }
        return false;
    }

private:
    std::function<void()> onFirstFrame;
    std::function<void(QObject*, QEvent*)> onEvent;
    bool painted = false;
};

}  // namespace

void WatchEvents(std::function<void()> onFirstFrame, std::function<void(QObject*, QEvent*)> onEvent)
{
    qApp->installEventFilter(new Watch(std::move(onFirstFrame), std::move(onEvent)));
}
