#include "MenuBar.h"

#include "platform/Menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace {

// The caption with its access key marked for Qt.
QString menuText(const TMenuItem& item)
{
    return QString::fromStdString(item.MarkedCaption());
}

QKeySequence shortcutFor(TShortCut code)
{
    if (code >= VK_F1 && code <= VK_F12)
        return QKeySequence(Qt::Key_F1 + (code - VK_F1));
    return {};
}

// A check mark shows only while the item is checked; an unchecked item looks
// like a plain command, as on the desktop the game was made for.
void showCheck(QAction& action, const TMenuItem& item)
{
    action.setCheckable(item.Checked());
    action.setChecked(item.Checked());
}

void addItems(QMenu& menu, TMenuItem& parent);

void addItem(QMenu& menu, TMenuItem& item)
{
    if (item.IsLine()) {
        menu.addSeparator();
        return;
    }
    if (!item.Items().empty()) {
        addItems(*menu.addMenu(menuText(item)), item);
        return;
    }
    QAction* action = menu.addAction(menuText(item));
    action->setShortcut(shortcutFor(item.ShortCut));
    action->setShortcutContext(Qt::WindowShortcut);
    showCheck(*action, item);
    item.OnChange = [action](TMenuItem& changed) { showCheck(*action, changed); };
    QObject::connect(action, &QAction::triggered, action, [action, &item] {
        item.Click();
        // Qt flips a checkable action by itself; the game decides the marks.
        showCheck(*action, item);
    });
}

void addItems(QMenu& menu, TMenuItem& parent)
{
    for (TMenuItem* item : parent.Items())
        addItem(menu, *item);
}

bool isItemShortcut(const QMenu& menu, const QKeySequence& keys)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu() ? isItemShortcut(*action->menu(), keys) : action->shortcut() == keys)
            return true;
    }
    return false;
}

}  // namespace

MenuBar::MenuBar(TMainMenu& menu, QWidget* parent) : QMenuBar(parent)
{
    for (TMenuItem* top : menu.Items().Items())
        addItems(*addMenu(menuText(*top)), *top);
}

bool MenuBar::event(QEvent* event)
{
    // The bar has the keyboard only while the keys are in it (a menu's name
    // highlighted, as left by Escape in an open menu): there an item's
    // shortcut is a key for the bar, which has no use for it, and deals no
    // game.
    if (event->type() == QEvent::ShortcutOverride && hasFocus() && activeAction()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence keys(key->keyCombination());
        for (const QAction* top : actions())
            if (top->menu() && isItemShortcut(*top->menu(), keys)) {
                event->accept();
                return true;
            }
    }
    return QMenuBar::event(event);
}
