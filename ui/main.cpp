/*
 * Starts the font configuration read before QApplication exists, then shows the quiz window
 * centred and runs its event loop.
 */
#include "ui/quiz_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::startReadingFontConfiguration();
    QApplication app(argc, argv);
    ui::prepareApplication();
    ui::QuizWindow window;
    window.showCentred();
    return QApplication::exec();
}
