#pragma once
// Drives the real window as a pupil does: mouse clicks at a control's place in the
// window, and key presses to whatever holds the focus.

#include "ui/quiz_window.h"

#include <memory>
#include <string>

namespace quiztest {

class WindowDriver {
public:
    // Creates the window and shows it (on the offscreen platform in the tests).
    WindowDriver();
    ~WindowDriver();

    ui::QuizWindow& window() { return *window_; }
    const ui::QuizWindow& window() const { return *window_; }

    // A left click at the centre of the control's place; whatever is on top there gets it.
    void click(quiz::Control control);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The name of the picture control that shows at the centre of the picture square.
    static std::string pictureSeen(const ui::QuizWindow& window);

private:
    std::unique_ptr<ui::QuizWindow> window_;
};

}  // namespace quiztest
