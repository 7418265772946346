#pragma once

#include <QWidget>

class TForm;

// Shows a form's client picture pixel for pixel (on a high-density screen,
// each pixel becomes a square block of device pixels) and hands the pointer
// events on it to the form.
class ClientView : public QWidget {
    Q_OBJECT
public:
    explicit ClientView(TForm& form, QWidget* parent = nullptr);

    void clientSizeChanged();
    void areaChanged(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm& form;
};
