#include "ClientAccessible.h"

#include "BoardAccessible.h"
#include "ClientView.h"
#include "PartAccessible.h"
#include "platform/Label.h"
#include "window/MainWindow.h"

#include <QMetaObject>

// What the game last announced, as a notification that a screen reader
// speaks when it shows. It is hidden until there is something to say.
class AnnouncementAccessible final : public PartAccessible {
public:
    using PartAccessible::PartAccessible;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = said.isEmpty();
        return s;
    }

    // Orca 43 speaks a notification when it becomes showing, and hears
    // nothing of a name change alone; Qt 6.8 tells the words themselves.
    void say(const QString& words)
    {
        said = words;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent spoken(this, said);
        QAccessible::updateAccessibility(&spoken);
#else
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#endif
    }

private:
    QString said;
};

namespace {

// A label of the form's picture: a text, or a link that a press follows as
// a click does.
class LabelAccessible final : public PartAccessible, public QAccessibleActionInterface {
public:
    LabelAccessible(QWidget& view, TLabel& label, QAccessibleInterface* parent)
        : PartAccessible(view, parent), label(label)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(label.Caption()) : QString();
    }
    QRect rect() const override { return onScreen(label.ClientRectOnForm()); }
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
class StatusAccessible final : public PartAccessible {
public:
    StatusAccessible(QWidget& view, TMainWindow& window, TStatusPart which, QAccessibleInterface* parent)
        : PartAccessible(view, parent), game(window), which(which)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString::fromStdString(game.Description().StatusText(which)) : QString();
    }
    QRect rect() const override { return onScreen(game.StatusPlace(which)); }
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
    announcement = new AnnouncementAccessible(view, this);
    parts.push_back(QAccessible::registerAccessibleInterface(announcement));
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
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

// On the main window the keys are on the cursor's cell while the view has
// them.
QAccessibleInterface* ClientAccessible::focusChild() const
{
    if (game && widget()->hasFocus())
        return board->cell(game->Description().Cursor());
    return QAccessibleWidget::focusChild();
}

// Nothing is worded for a tool that is not there.
void ClientAccessible::accessibilityActiveChanged(bool active)
{
    game->Description().Listen(active ? this : nullptr);
    changes = {};
    faceSaid = active ? game->Description().StatusText(TStatusPart::Face) : std::string();
}

// The cells stay where the board keeps its size: only their names change.
void ClientAccessible::BoardDealt()
{
    QAccessibleTableModelChangeEvent reset(board, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    send(board, QAccessible::DescriptionChanged);
    changes.dealt = true;
    announceLater();
}

void ClientAccessible::CellChanged(TCellPos cell)
{
    send(board->cell(cell), QAccessible::NameChanged);
    const TCellPos cursor = game->Description().Cursor();
    if (cell.col == cursor.col && cell.row == cursor.row) {
        changes.cursorCell = cell;
        announceLater();
    }
}

// The clock's ticks are only read when asked for.
void ClientAccessible::StatusChanged(TStatusPart which)
{
    send(status(which), QAccessible::NameChanged);
    if (which == TStatusPart::Clock)
        return;
    changes.counter = changes.counter || which == TStatusPart::Counter;
    announceLater();
}

// The face turns sad as well, and says so by its own change; the board's
// description now tells the loss, and the announcement says it.
void ClientAccessible::GameLost(TCellPos)
{
    send(board, QAccessible::DescriptionChanged);
    changes.lost = true;
    announceLater();
}

// The keys' cursor is where the keyboard is, while the board has it.
void ClientAccessible::CursorMoved(TCellPos cell)
{
    if (widget()->hasFocus())
        send(board->cell(cell), QAccessible::Focus);
}

// One key or click changes many parts, one after another; they are said
// together once the event is handled, so that nothing said is cut short by
// the next part's words.
void ClientAccessible::announceLater()
{
    if (changes.queued)
        return;
    changes.queued = true;
    QMetaObject::invokeMethod(
        widget(), [this] { announce(); }, Qt::QueuedConnection);
}

namespace {

// Sentences one after another, each ended by a full stop.
void addSentence(std::string& said, const std::string& sentence)
{
    if (!said.empty())
        said += ' ';
    said += sentence;
    if (said.back() != '.')
        said += '.';
}

}  // namespace

void ClientAccessible::announce()
{
    const Changes now = changes;
    changes = {};
    if (!now.queued || game->Description().Listener() != this)
        return;
    const TGameDescription& description = game->Description();
    const TCellPos cursor = description.Cursor();
    std::string said;
    // A new game: where the cursor stands is news, and the counter is in
    // the new game's words.
    if (now.dealt) {
        addSentence(said, description.DealtText());
        addSentence(said, description.CellName(cursor));
    } else {
        if (now.cursorCell)
            addSentence(said, description.CellLookText(*now.cursorCell));
        if (now.counter)
            addSentence(said, description.StatusText(TStatusPart::Counter));
    }
    if (now.lost)
        addSentence(said, description.LossText());
    const std::string face = description.StatusText(TStatusPart::Face);
    if (face != faceSaid)
        addSentence(said, face);
    faceSaid = face;
    if (!said.empty())
        announcement->say(QString::fromStdString(said));
}
