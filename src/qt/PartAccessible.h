#pragma once

#include "platform/Rect.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>

class QWidget;

// A part of a window's picture that has no widget of its own: it lives as
// long as its view, has no children and is read through its parent.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(QWidget& view, QAccessibleInterface* parent) : view(&view), parentInterface(parent) {}

    bool isValid() const override { return !view.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parentInterface; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override { return {}; }

protected:
    // A place in the view's client pixels on the screen, or none once the
    // view has gone. The view is laid out in the game's pixels, which are
    // Qt's own; Qt scales both for the screen.
    QRect onScreen(const TRect& place) const;

    QPointer<QWidget> view;

private:
    QAccessibleInterface* parentInterface;
};
