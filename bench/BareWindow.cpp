// The yardstick for start-up: a bare Qt main window with a one-item menu bar
// and a plain client area of the game's first size, 160 x 211.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class PlainView : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Gra"))->addAction(QStringLiteral("Nowa"));
    auto* view = new PlainView;
    view->setFixedSize(160, 211);
    window.setCentralWidget(view);
    window.show();
    return QApplication::exec();
}
