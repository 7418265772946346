#include "PartAccessible.h"

#include <QWidget>
#include <QWindow>

QWindow* PartAccessible::window() const
{
    return view ? view->window()->windowHandle() : nullptr;
}

QRect PartAccessible::onScreen(const TRect& place) const
{
    if (!view)
        return QRect();
    return QRect(view->mapToGlobal(QPoint(place.left, place.top)), QSize(place.width, place.height));
}
