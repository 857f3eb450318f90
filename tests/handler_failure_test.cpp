// An error raised inside a handler ends the program with a message and a failing exit
// status, and the statements of the handler before the error keep their effect.

#include "support/window_driver.h"
#include "ui/widgets.h"

#include <QProcess>
#include <gtest/gtest.h>

using quiz::Control;
using quiztest::WindowDriver;

namespace {

TEST(HandlerFailure, ReachesTheFailureHandlerOnceAndStopsTheHandlerWhereItWasRaised)
{
    WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    QWidget notALabel;  // has no BackColor, so marking question 1 fails
    static_cast<ui::ControlServices&>(window.services()).add(Control::Label6, &notALabel);
    std::vector<std::string> errors;
    window.setFailureHandler([&](const std::exception& error) { errors.emplace_back(error.what()); });

    driver.click(Control::Command3);
    driver.click(Control::Option1);
    driver.click(Control::Option7);
    driver.click(Control::Command2);
    driver.click(Control::Option7);  // "D", the right answer to question 1
    ASSERT_TRUE(errors.empty());
    driver.click(Control::Command2);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Label6"), std::string::npos) << errors.front();
    // Question 2 was shown before the marking failed; the score was never raised.
    EXPECT_EQ(window.run().variables().QuestionNo1, 2);
    EXPECT_EQ(window.run().variables().Score1, 0);
    EXPECT_TRUE(window.control(Control::Image6)->isVisibleTo(&window));
    const std::u16string_view second = quiz::question(quiz::Level::Simple, 2).text;
    EXPECT_EQ(static_cast<ui::LabelControl*>(window.control(Control::Label1))->text(),
              QString::fromUtf16(second.data(), static_cast<qsizetype>(second.size())));
}

TEST(HandlerFailure, EndsTheProgramWithAMessageBoxAndAFailingStatus)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(HANDLER_FAILURE_APP), {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), EXIT_FAILURE) << out.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("message box \"Ядерная физика\": Ошибка выполнения программы:")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Label6"))) << out.toStdString();
}

}  // namespace
