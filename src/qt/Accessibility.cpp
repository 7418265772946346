#include "Accessibility.h"

#include "ClientAccessible.h"
#include "ClientView.h"

#include <QAccessible>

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

}  // namespace Accessibility
