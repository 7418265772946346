#include "ClientAccessible.h"

#include "Accessibility.h"
#include "BoardAccessible.h"
#include "ClientView.h"
#include "platform/Label.h"
#include "window/MainWindow.h"

namespace {

// A label of the form's picture: a text, or a link that a press follows as
// a click does.
class LabelAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    LabelAccessible(QWidget& view, TLabel& label, QAccessibleInterface* parent)
        : PartAccessible(view, parent), label(label)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(label.Caption()) : QString();
    }
    QRect rect() const override { return view ? Accessibility::onScreen(*view, label.ClientRectOnForm()) : QRect(); }
    QAccessible::Role role() const override { return isLink() ? QAccessible::Link : QAccessible::StaticText; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && isLink() ? static_cast<QAccessibleActionInterface*>(this)
                                                                : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            label.Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool isLink() const { return !label.LinkAddress().empty(); }

    TLabel& label;
};

// The mine counter, the clock or the face, read by its value.
class StatusAccessible : public PartAccessible {
public:
    StatusAccessible(QWidget& view, TMainWindow& window, TStatusPart which, QAccessibleInterface* parent)
        : PartAccessible(view, parent), game(window), which(which)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(game.Description().StatusText(which)) : QString();
    }
    QRect rect() const override { return view ? Accessibility::onScreen(*view, game.StatusPlace(which)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

private:
    TMainWindow& game;
    TStatusPart which;
};

void send(QAccessibleInterface* part, QAccessible::Event type)
{
    if (!part)
        return;
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

ClientAccessible::ClientAccessible(ClientView& view) : QAccessibleWidget(&view, QAccessible::Client)
{
    for (TLabel* label : ControlsOfKind<TLabel>(view.clientForm()))
        parts.push_back(QAccessible::registerAccessibleInterface(new LabelAccessible(view, *label, this)));
    if (auto* window = dynamic_cast<TMainWindow*>(&view.clientForm()))
        addGameParts(view, *window);
}

void ClientAccessible::addGameParts(ClientView& view, TMainWindow& window)
{
    game = &window;
    // In the order the panel shows them, left to right.
    for (const TStatusPart which : {TStatusPart::Counter, TStatusPart::Face, TStatusPart::Clock}) {
        statusParts[static_cast<std::size_t>(which)] = parts.size();
        parts.push_back(QAccessible::registerAccessibleInterface(new StatusAccessible(view, window, which, this)));
    }
    board = new BoardAccessible(view, window, this);
    parts.push_back(QAccessible::registerAccessibleInterface(board));
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        game->Description().Listen(this);
}

// This goes with the view, and the view with its form's window once the
// form itself is gone: the description it heard is no more and tells
// nothing, so it is not told to stop.
ClientAccessible::~ClientAccessible()
{
    if (game)
        QAccessible::removeActivationObserver(this);
    for (const QAccessible::Id id : parts)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* ClientAccessible::part(std::size_t index) const
{
    return QAccessible::accessibleInterface(parts[index]);
}

QAccessibleInterface* ClientAccessible::status(TStatusPart which) const
{
    return part(statusParts[static_cast<std::size_t>(which)]);
}

int ClientAccessible::childCount() const
{
    return static_cast<int>(parts.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* ClientAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    const auto count = static_cast<int>(parts.size());
    return index < count ? part(static_cast<std::size_t>(index)) : QAccessibleWidget::child(index - count);
}

int ClientAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (part(i) == child)
            return static_cast<int>(i);
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : widget + static_cast<int>(parts.size());
}

QAccessibleInterface* ClientAccessible::childAt(int x, int y) const
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (QAccessibleInterface* found = part(i); found->rect().contains(x, y))
            return found;
    return QAccessibleWidget::childAt(x, y);
}

// Nothing is worded for a tool that is not there.
void ClientAccessible::accessibilityActiveChanged(bool active)
{
    game->Description().Listen(active ? this : nullptr);
}

// The cells stay where the board keeps its size: only their names change.
void ClientAccessible::BoardDealt()
{
    QAccessibleTableModelChangeEvent reset(board, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    send(board, QAccessible::DescriptionChanged);
}

void ClientAccessible::CellChanged(TCellPos cell)
{
    send(board->cell(cell), QAccessible::NameChanged);
}

void ClientAccessible::StatusChanged(TStatusPart which)
{
    send(status(which), QAccessible::NameChanged);
}

// The face turns sad as well, and says so by its own change; the board's
// description now tells the loss. Qt 6.8 can have it spoken at once.
void ClientAccessible::GameLost(TCellPos)
{
    send(board, QAccessible::DescriptionChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(board, QString::fromStdString(game->Description().LossText()));
    QAccessible::updateAccessibility(&announcement);
#endif
}

// The keys' cursor is where the keyboard is, while the board has it.
void ClientAccessible::CursorMoved(TCellPos cell)
{
    if (widget()->hasFocus())
        send(board->cell(cell), QAccessible::Focus);
}
