/*
 * Finds each control's place through the window's own lookup and sends Qt Test mouse and key
 * events to the window's native handle. Each click is then routed by position and each key by
 * focus, as real input would be, rather than being delivered straight to the named widget.
 */
#include "support/window_driver.h"

#include <QTest>
#include <QWindow>

namespace quiztest {

WindowDriver::WindowDriver() : window_(std::make_unique<ui::QuizWindow>())
{
    // Any exception a handler raises stops the whole test run at once, so an error cannot pass
    // unseen.
    window_->setFailureHandler([](const std::exception& error) {
        qFatal("a handler failed: %s", error.what());
    });
    window_->showCentred();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("the quiz window was never shown");
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::click(quiz::Control control)
{
    QWidget* target = window_->control(control);
    const QPoint centre = target->mapTo(window_.get(), target->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

void WindowDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_->windowHandle(), key, modifiers);
}

std::string WindowDriver::pictureSeen(const ui::QuizWindow& window)
{
    QWidget* square = window.control(quiz::Control::Image1);
    const QPoint centre = square->mapTo(&window, square->rect().center());
    // childAt returns the topmost visible child at that point, so a picture covered by another is
    // not reported.
    QWidget* seen = window.childAt(centre);
    return seen ? seen->objectName().toStdString() : std::string("nothing");
}

}  // namespace quiztest
