// Saves a screenshot of the window in each state of one run, for looking at by eye:
//   window_shots OUTDIR
// Set QT_SCALE_FACTOR for a high-density screen, and QT_QPA_PLATFORM (offscreen by default)
// or QT_QPA_PLATFORMTHEME for a desktop's palette. Built with the tests, run by hand.

#include "support/window_driver.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using quiz::Control;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepareApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;

    quiztest::WindowDriver driver;
    int shot = 0;
    auto save = [&](const char* state) {
        const QString name = out.filePath(QStringLiteral("%1-%2.png").arg(++shot).arg(QLatin1String(state)));
        if (!driver.window().grab().save(name))
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    };
    save("welcome");
    driver.click(Control::Command3);
    save("choosing-level");
    driver.click(Control::Option1);
    save("level-chosen");
    driver.click(Control::Command2);
    save("question-1");
    for (int q = 1; q <= 10; ++q) {
        driver.click(quiz::option(4 + q % 4));
        if (q == 1)
            save("answer-selected");
        driver.click(Control::Command2);
        if (q == 3)
            save("question-4");
    }
    save("level-finished");
    driver.click(Control::Command1);
    save("graded");
    return 0;
}
