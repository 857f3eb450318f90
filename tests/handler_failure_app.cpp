// The quiz as it starts, with one control that cannot do what the logic asks of it: the
// progress cell of question 1 is swapped for a plain widget, which has no BackColor. The
// second press of "начать"/"ввод" marks question 1 and so fails inside its handler.
// The message box that the program then shows is read out to stdout and closed. Started with
// --dark-desktop, the program runs under a dark desktop palette and also reads out the box's colours.

#include "support/desktop_palettes.h"
#include "ui/quiz_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool darkDesktop = argc > 1 && std::strcmp(argv[1], "--dark-desktop") == 0;
    if (darkDesktop)
        QApplication::setPalette(quiztest::darkDesktopPalette());
    ui::prepareApplication();
    ui::QuizWindow window;
    QWidget notALabel;
    static_cast<ui::ControlServices&>(window.services()).add(quiz::Control::Label6, &notALabel);
    window.showCentred();

    auto press = [&](quiz::Control c) { static_cast<QAbstractButton*>(window.control(c))->click(); };
    QTimer::singleShot(0, &window, [&] {
        press(quiz::Control::Command3);
        press(quiz::Control::Option1);
        press(quiz::Control::Command2);
        press(quiz::Control::Command2);  // marks question 1: the error is raised here
    });

    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message box \"%s\": %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            if (darkDesktop) {
                std::printf("message box colours:");
                for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
                    std::printf(" %s", qPrintable(box->palette().color(role).name()));
                std::printf("\n");
            }
            std::fflush(stdout);
            box->done(QMessageBox::Ok);
        }
    });
    reader.start(10);
    QTimer::singleShot(20000, [] {
        std::puts("no message box within 20 s");
        QCoreApplication::exit(3);
    });
    return QApplication::exec();
}
