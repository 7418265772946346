#pragma once

#include <QWidget>

class TForm;

// Shows a form's client picture pixel for pixel (on a high-density screen,
// each pixel becomes a square block of device pixels) and hands the pointer
// events on it to the form. The form's buttons and labels are real widgets
// on top of the picture.
class ClientView : public QWidget {
    Q_OBJECT
public:
    explicit ClientView(TForm& form, QWidget* parent = nullptr);

    void clientSizeChanged();
    void areaChanged(const QRect& area);
    // Gives the keyboard focus to the first control that takes it.
    void focusFirstControl();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Buttons and labels are the desktop's own widgets over the picture.
    void createNativeControls(class TWinControl& parent);

    TForm& form;
};
