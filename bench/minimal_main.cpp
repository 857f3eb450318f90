// The least a Qt Widgets program does to show a window: the yardstick for the quiz's start.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ядерная физика"));
    window.setFixedSize(800, 539);
    window.show();
    return QApplication::exec();
}
