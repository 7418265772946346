#include "Input.h"

#include "platform/Form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <optional>

namespace {

std::optional<TMouseButton> gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

// The game pixel under the pointer. Qt rounds the position it gives a
// widget to whole logical pixels, so on a scaled screen the lower and right
// device pixels of a game pixel's block would count as the next game pixel;
// the position in the window keeps the device pixel (divided by the scale,
// exactly). Floor, so that positions left of or above the view stay
// negative.
QPoint pixelAt(const QWidget& view, const QMouseEvent& event)
{
    const QPointF p = event.scenePosition() - QPointF(view.mapTo(view.window(), QPoint(0, 0)));
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

struct KeyName {
    Qt::Key qt;
    TKey key;
};

// Both Enter keys open; the context-menu key marks as M does.
constexpr KeyName BoardKeys[] = {
    {Qt::Key_Left, TKey::Left},       {Qt::Key_Right, TKey::Right},         {Qt::Key_Up, TKey::Up},
    {Qt::Key_Down, TKey::Down},       {Qt::Key_Home, TKey::Home},           {Qt::Key_End, TKey::End},
    {Qt::Key_PageUp, TKey::PageUp},   {Qt::Key_PageDown, TKey::PageDown},   {Qt::Key_Return, TKey::Enter},
    {Qt::Key_Enter, TKey::Enter},     {Qt::Key_Space, TKey::Space},         {Qt::Key_M, TKey::Mark},
    {Qt::Key_Menu, TKey::ContextMenu},
};

std::optional<TKey> boardKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Shift+F10 is the context-menu key of keyboards that have none.
    if (event.key() == Qt::Key_F10 && (mods & ~Qt::KeypadModifier) == Qt::ShiftModifier)
        return TKey::ContextMenu;
    for (const KeyName& name : BoardKeys)
        if (name.qt == event.key())
            return name.key;
    return std::nullopt;
}

}  // namespace

namespace Input {

void press(TForm& form, const QWidget& view, const QMouseEvent& event)
{
    if (const auto button = gameButton(event.button())) {
        const QPoint p = pixelAt(view, event);
        form.MouseDown(*button, p.x(), p.y());
    }
}

void release(TForm& form, const QWidget& view, const QMouseEvent& event)
{
    if (const auto button = gameButton(event.button())) {
        const QPoint p = pixelAt(view, event);
        form.MouseUp(*button, p.x(), p.y());
    }
}

Qt::CursorShape cursorAt(const TForm& form, const QWidget& view, const QMouseEvent& event)
{
    const QPoint p = pixelAt(view, event);
    return form.CursorAt(p.x(), p.y()) == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

std::optional<TKeyPress> keyPress(const QKeyEvent& event)
{
    // Alt's chords are the menus' access keys, and Meta's the desktop's.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const std::optional<TKey> key = boardKey(event);
    const bool ctrl = mods & Qt::ControlModifier;
    if (!key || (*key == TKey::Mark && ctrl))
        return std::nullopt;
    return TKeyPress{*key, ctrl, event.isAutoRepeat()};
}

}  // namespace Input
