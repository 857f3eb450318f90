// The test logic on its own, over a window that only records what it is asked to do.

#include "quiz/grading.h"
#include "quiz/test_run.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using quiz::Control;

// Implements the window services by logging one entry per call, a verb and then the control's name
// such as "disable Frame1", so a test can compare the exact order of window changes.
class RecordingWindow : public quiz::WindowServices {
public:
    void setVisible(Control c, bool v) override { log(c, v ? "show" : "hide"); }
    void setEnabled(Control c, bool e) override { log(c, e ? "enable" : "disable"); }
    void setCaption(Control c, std::u16string_view) override { log(c, "caption"); }
    void setBackColor(Control c, quiz::Colour colour) override
    {
        // Only the two answer colours get their own names; any other colour is logged as neutral.
        log(c, colour == quiz::rightAnswerColour ? "green" : colour == quiz::wrongAnswerColour ? "red" : "neutral");
    }
    // std::map::operator[] yields false for a control never set, so only the options a test marks
    // read as selected.
    bool isSelected(Control c) override { return selected[c]; }

    std::map<Control, bool> selected;
    std::vector<std::string> operations;

private:
    void log(Control c, const char* what) { operations.push_back(std::string(what) + " " + std::string(quiz::controlName(c))); }
};

TEST(Score, OverflowIsCaughtBeforeTheScoreIsWritten)
{
    quiz::RunVariables vars;
    vars.Score3 = std::numeric_limits<std::int16_t>::max();
    // With Score3 already at the int16_t maximum, raising it for the hard level throws and leaves
    // the stored value as it was.
    EXPECT_THROW(vars.raiseScore(quiz::Level::Hard), quiz::OverflowError);
    EXPECT_EQ(vars.Score3, std::numeric_limits<std::int16_t>::max());

    vars.Score1 = 9;
    vars.raiseScore(quiz::Level::Simple);
    EXPECT_EQ(vars.Score1, 10);
}

TEST(EnterPress, LastAnswerEndsTheLevelBeforeItIsMarked)
{
    RecordingWindow window;
    quiz::TestRun run(window);
    run.formLoad();
    // Loading the form alone makes 62 recorded window calls.
    EXPECT_EQ(window.operations.size(), 62u);
    run.okClick();
    window.selected[Control::Option3] = true;
    run.levelOptionClick(quiz::Level::Hard);
    // The first press starts the hard level; the nine after it answer questions 1 to 9 with no
    // answer option selected, so none of them scores.
    for (int press = 0; press < 10; ++press)
        run.enterClick();
    window.selected[Control::Option4] = true;  // "A", the key of question 10
    window.operations.clear();
    // The eleventh press answers question 10 with Option4; the expected log shows the level
    // closing before that answer's cell, Label15, turns green.
    run.enterClick();

    const std::vector<std::string> expected = {
        // the level choice stays locked, the answer area open
        "disable Frame1", "disable Option1", "disable Option2", "disable Option3", "enable Frame2", "enable Frame3",
        "enable Option4", "enable Option5", "enable Option6", "enable Option7", "caption Command2",
        // no question 11 to show; the level ends
        "disable Command2", "enable Command1", "disable Frame2", "disable Frame3", "disable Option4",
        "disable Option5", "disable Option6", "disable Option7", "show Image39", "caption Label1", "caption Label2",
        "caption Label3", "caption Label4", "caption Label5",
        // and question 10 is marked last
        "green Label15"};
    EXPECT_EQ(window.operations, expected);
    // Answering question 10 moves QuestionNo3 on to 11, and the single right answer gives Score3
    // 1; level 1's counter stays at 0.
    EXPECT_EQ(run.variables().QuestionNo3, 11);
    EXPECT_EQ(run.variables().Score3, 1);
    EXPECT_EQ(run.variables().QuestionNo1, 0);
}

TEST(Grading, BandsOfEachLevel)
{
    const struct {
        quiz::Level level;
        // The index is the count of right answers: at the hard level, 7 right gives grade 4.
        int grades[11];  // the grade for 0..10 right answers
    } expected[] = {
        {quiz::Level::Simple, {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}},
        {quiz::Level::Medium, {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
        {quiz::Level::Hard, {2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5}},
    };
    for (const auto& e : expected)
        for (int right = 0; right <= 10; ++right)
            EXPECT_EQ(quiz::gradeFor(e.level, right), e.grades[right])
                << "level " << quiz::levelNumber(e.level) << ", " << right << " right";
}

}  // namespace
