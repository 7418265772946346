#pragma once

#include <QWidget>

class TForm;

// Shows a form's client picture pixel for pixel (on a high-density screen,
// each pixel becomes a square block of device pixels) and hands the pointer
// events on it to the form. The form's buttons are real widgets on top of
// the picture; everything else, labels included, is in the picture, and
// its parts reach assistive tools through ClientAccessible. Input turns the
// events into the form's.
class ClientView final : public QWidget {
    Q_OBJECT
public:
    explicit ClientView(TForm& form, QWidget* parent = nullptr);

    TForm& clientForm() const { return form; }

    void clientSizeChanged();
    void areaChanged(const QRect& area);
    void areaChanged(const QRegion& area);
    // Gives the keyboard focus to the first control that takes it, or to
    // the view itself when the form has none.
    void focusFirstControl();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void updateCursor(const QMouseEvent& event);

    TForm& form;
};
