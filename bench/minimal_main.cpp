// The least a Qt Widgets program does to show a window: the yardstick for the quiz's start.
// It is centred like the quiz and painted in one plain colour, so that start_bench sees from
// one pixel of the screen when it has been painted.

#include "start_window.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ядерная физика"));
    window.setFixedSize(start_window::width, start_window::height);
    QPalette palette = window.palette();
    const auto [red, green, blue] = start_window::minimalColour;
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    window.setPalette(palette);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
