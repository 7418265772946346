#pragma once

#include "window/GameDescription.h"

#include <QAccessibleWidget>
#include <array>
#include <optional>
#include <vector>

class AnnouncementAccessible;
class BoardAccessible;
class ClientView;
class TForm;
class TMainWindow;

// A form's client area as an assistive tool reads it: the labels that the
// picture shows, as texts and links, then, on the main window, the mine
// counter, the face, the clock and the board, and last the native buttons.
// On the main window it hears the game's description while a tool is there
// and tells the tool what changed: each part by its own event, and what a
// player needs to hear of one input event as one announcement, said once
// the event has been handled.
class ClientAccessible final : public QAccessibleWidget,
                         private TDescriptionListener,
                         private QAccessible::ActivationObserver {
public:
    explicit ClientAccessible(ClientView& view);
    ~ClientAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    void addGameParts(ClientView& view, TMainWindow& window);
    QAccessibleInterface* part(std::size_t index) const;
    QAccessibleInterface* status(TStatusPart which) const;

    void accessibilityActiveChanged(bool active) override;
    void BoardDealt() override;
    void CellChanged(TCellPos cell) override;
    void StatusChanged(TStatusPart which) override;
    void GameLost(TCellPos cell) override;
    void CursorMoved(TCellPos cell) override;

    // Has what the changes so far will say announced after the input event.
    void announceLater();
    void announce();

    TMainWindow* game = nullptr;  // none on the other forms
    std::vector<QAccessible::Id> parts;
    BoardAccessible* board = nullptr;
    // The status parts' places in parts, by TStatusPart.
    std::array<std::size_t, 3> statusParts{};
    AnnouncementAccessible* announcement = nullptr;
    // What the input event being handled has changed, to be announced.
    struct Changes {
        bool queued = false;
        // The cursor's cell, where it was when it changed.
        std::optional<TCellPos> cursorCell;
        bool counter = false;
        bool lost = false;
        bool dealt = false;
    } changes;
    // The face as the last announcement left it: the face is said only when
    // an event ends with another one.
    std::string faceSaid;
};
