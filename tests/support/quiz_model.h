#pragma once
// An independent model of the quiz: from the pupil's clicks alone it works out which of
// the six window states holds and everything the window must show in it. The window
// tests drive the real window and the model side by side and compare the two.

#include "ui/quiz_window.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quiztest {

enum class WindowState { Welcome, ChoosingLevel, LevelChosen, Answering, LevelFinished, Graded };
enum class CellColour { Neutral, Green, Red };

const char* stateName(WindowState state);

class QuizModel {
public:
    // The right letter, 'A' to 'D', of question 1..10 of level 1..3.
    static char key(int level, int question);
    // The grade that a count of right answers earns on level 1..3.
    static int gradeFor(int level, int rightAnswers);

    // Whether a click on the control reaches the program: it is shown and enabled.
    bool usable(quiz::Control control) const;
    // A click on any control; what is not usable changes nothing.
    void click(quiz::Control control);

    WindowState state = WindowState::Welcome;
    int level = 0;          // the level played or chosen, 1..3
    int question = 0;       // the question on show while answering, 1..10
    int grade = 0;          // the grade shown once graded
    std::array<CellColour, 10> cells{};
    std::array<std::optional<int>, 3> questionNo{};
    std::array<std::optional<int>, 3> scores{std::nullopt, std::nullopt, 0};
    std::optional<int> selectedLevel;   // 1..3
    std::optional<int> selectedAnswer;  // 0..3 for A..D

    // The picture numbers that must be visible, and the one that must be seen.
    std::vector<int> visiblePictures() const;
    int seenPicture() const;
};

// Every way in which the window differs from the model; empty when they agree.
std::vector<std::string> mismatches(const ui::QuizWindow& window, const QuizModel& model);

}  // namespace quiztest
