#include "Accessibility.h"

#include "ClientAccessible.h"
#include "ClientView.h"

#include <QWidget>
#include <QWindow>

namespace {

// Qt asks for each class of an object, most derived first.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClientView"))
        if (auto* view = qobject_cast<ClientView*>(object))
            return new ClientAccessible(*view);
    return nullptr;
}

}  // namespace

namespace Accessibility {

void install()
{
    QAccessible::installFactory(makeInterface);
}

QRect onScreen(const QWidget& view, const TRect& place)
{
    return QRect(view.mapToGlobal(QPoint(place.left, place.top)), QSize(place.width, place.height));
}

}  // namespace Accessibility

QWindow* PartAccessible::window() const
{
    return view ? view->window()->windowHandle() : nullptr;
}
