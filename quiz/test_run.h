#pragma once
// A test run: the pupil presses "Ok", picks a level, answers its ten questions with "ввод"
// and asks for the grade with "оценка". The run lives in six variables and in the window.

#include "quiz/question_bank.h"
#include "quiz/window_services.h"

#include <cstdint>
#include <optional>

namespace quiz {

// A number that starts out Empty (no value) and holds a 16-bit integer once set.
using VariantInt = std::optional<std::int16_t>;

struct RunVariables {
    VariantInt QuestionNo1;  // number of the question on show: 0 chosen, 1..10 answering, 11 finished
    VariantInt QuestionNo2;
    VariantInt QuestionNo3;
    VariantInt Score1;       // right answers on the level since the last "Ok"
    VariantInt Score2;
    std::int16_t Score3 = 0;

    VariantInt& questionNo(Level level);
    const VariantInt& questionNo(Level level) const;
    // A level's score, Empty counting as 0.
    int score(Level level) const;
    // Adds one right answer to the level's score; OverflowError leaves the score as it was.
    void raiseScore(Level level);
};

class TestRun {
public:
    explicit TestRun(WindowServices& window) : window_(window) {}

    void formLoad();                     // the window is built, not yet shown: only "Ok" is usable
    void okClick();                      // Command3, "Ok": start a run, open the level choice
    void levelOptionClick(Level level);  // Option1..3: show the level and allow "начать"
    void enterClick();                   // Command2, "начать"/"ввод": enter the answer, show the next question
    void gradeClick();                   // Command1, "оценка": clear the test and show the grade

    const RunVariables& variables() const { return vars_; }

private:
    void hidePicturesOverTitle();  // every picture but the title picture Image1
    void hideProgressCells();
    void lockLevelChoice();
    void showQuestion(Level level, int number);
    void endLevel();
    void markAnswer(Level level, int number);

    WindowServices& window_;
    RunVariables vars_;
};

}  // namespace quiz
