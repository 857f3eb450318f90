// Whole runs played with real clicks: answer entry, the question bank, marking and grading.

#include "support/quiz_model.h"
#include "support/window_driver.h"
#include "ui/widgets.h"

#include <gtest/gtest.h>

using quiz::Control;
using namespace quiztest;

namespace {

// The real window and the model, clicked together and compared after every click.
class Pupil {
public:
    // Every step of a test goes through here, so the window and the model get the same click and
    // are compared after each one.
    void press(Control c)
    {
        driver.click(c);
        model.click(c);
        const auto differences = mismatches(driver.window(), model);
        // The message names the clicked control and prints every difference the comparison found.
        ASSERT_TRUE(differences.empty()) << "after " << quiz::controlName(c) << ": " << testing::PrintToString(differences);
    }

    // "Ok", the level, "начать", then one answer letter a question ('-' leaves the choice as it is).
    void play(int level, std::string_view answers)
    {
        press(Control::Command3);
        press(quiz::option(level));
        press(Control::Command2);
        for (char letter : answers) {
            // Letters map onto options 4 to 7, so 'A' gives Option4 and 'D' gives Option7; a '-'
            // presses none, so the choice left from before, or no choice at all, is entered again.
            if (letter != '-')
                press(quiz::option(4 + (letter - 'A')));
            press(Control::Command2);
        }
    }

    void grade() { press(Control::Command1); }

    int score(int level) const
    {
        const quiz::RunVariables& v = driver.window().run().variables();
        // Levels 1 and 2 read an Empty score as -1, so a test expecting 0 also checks that the
        // score was set; any other level reads Score3, which has no Empty state.
        return level == 1 ? v.Score1.value_or(-1) : level == 2 ? v.Score2.value_or(-1) : v.Score3;
    }
    std::string seen() const { return WindowDriver::pictureSeen(driver.window()); }
    // Only for label controls, such as Label1, Label4 and Label5 read in QuestionTexts.
    QString caption(Control c) const { return static_cast<ui::LabelControl*>(driver.window().control(c))->text(); }

    WindowDriver driver;
    QuizModel model;
};

// Joins the keys of questions 1 to 10 into the ten answers that score full marks on the level.
std::string keysOf(int level)
{
    std::string keys;
    for (int q = 1; q <= 10; ++q)
        keys += QuizModel::key(level, q);
    return keys;
}

TEST(AnswerKey, BankAgreesWithTheKeyTable)
{
    // The bank's key counts from 'A', so a key of value 2 must meet 'C' in the table.
    for (int level = 1; level <= 3; ++level)
        for (int q = 1; q <= 10; ++q)
            EXPECT_EQ('A' + static_cast<int>(quiz::question(static_cast<quiz::Level>(level), q).key),
                      QuizModel::key(level, q))
                << "level " << level << " question " << q;
}

// One letter kept for a whole run marks exactly the questions keyed with it.
struct OneLetterRun {
    int level;
    char letter;
    // Questions keyed with the letter; the four letters of a level add up to 10.
    int score;
};

class OneLetterRuns : public testing::TestWithParam<OneLetterRun> {};

TEST_P(OneLetterRuns, ScoreTheQuestionsKeyedWithThatLetter)
{
    const OneLetterRun& run = GetParam();
    Pupil pupil;
    // One letter, then nine '-', so the first choice stays selected for all ten questions.
    pupil.play(run.level, std::string(1, run.letter) + std::string(9, '-'));
    EXPECT_EQ(pupil.score(run.level), run.score);
    pupil.grade();
    // Every score here is 2 or 3, which each level grades 2; the picture is "Image" plus 33 plus
    // the grade, so 35.
    EXPECT_EQ(pupil.seen(), "Image35");
}

INSTANTIATE_TEST_SUITE_P(
    AllLevels, OneLetterRuns,
    testing::Values(OneLetterRun{1, 'A', 2}, OneLetterRun{1, 'B', 3}, OneLetterRun{1, 'C', 3}, OneLetterRun{1, 'D', 2},
                    // Question 9 of the medium level is keyed "3" (C): 2α and 3β end on protactinium.
                    OneLetterRun{2, 'A', 2}, OneLetterRun{2, 'B', 3}, OneLetterRun{2, 'C', 3}, OneLetterRun{2, 'D', 2},
                    OneLetterRun{3, 'A', 3}, OneLetterRun{3, 'B', 2}, OneLetterRun{3, 'C', 2}, OneLetterRun{3, 'D', 3}));

TEST(WholeRuns, AllRightGivesTheLevelsTopGradeAndOkStartsAgain)
{
    Pupil pupil;
    // Level 1 with all ten right shows Image36, level 3 shows Image38.
    const int topGrade[] = {3, 4, 5};
    // One pupil plays the levels in turn, and each play begins with "Ok", so a graded run must
    // accept it and start over.
    for (int level = 1; level <= 3; ++level) {
        pupil.play(level, keysOf(level));
        EXPECT_EQ(pupil.score(level), 10);
        pupil.grade();
        EXPECT_EQ(pupil.seen(), "Image" + std::to_string(33 + topGrade[level - 1]));
    }
    pupil.press(Control::Command3);  // and back to the level choice
}

TEST(WholeRuns, NoAnswerEverChosenIsWrongEveryTime)
{
    Pupil pupil;
    // No option is ever pressed, so each "ввод" enters with nothing selected.
    pupil.play(2, std::string(10, '-'));
    EXPECT_EQ(pupil.score(2), 0);
    // Labels 6 to 15 are the progress cells of questions 1 to 10; QColor(192, 0, 0) is
    // wrongAnswerColour 0x0000C0 read as 0x00BBGGRR.
    for (int n = 6; n <= 15; ++n)
        EXPECT_EQ(static_cast<ui::LabelControl*>(pupil.driver.window().control(quiz::label(n)))->backColor(),
                  QColor(192, 0, 0));
    pupil.grade();
    EXPECT_EQ(pupil.seen(), "Image35");
}

// A run with exactly `right` right answers: the first ones right, the rest wrong.
std::string answersWithScore(int level, int right)
{
    std::string answers;
    for (int q = 1; q <= 10; ++q) {
        const char key = QuizModel::key(level, q);
        // A wrong answer is 'B' when the key is 'A' and 'A' otherwise, so it never equals the key;
        // with right = 7, questions 8 to 10 are wrong.
        answers += q <= right ? key : static_cast<char>(key == 'A' ? 'B' : 'A');
    }
    return answers;
}

struct BandEdge {
    int level;
    int right;
    int grade;
};

class BandEdges : public testing::TestWithParam<BandEdge> {};

TEST_P(BandEdges, GradePictureOnTopIsTheBandsOwn)
{
    const BandEdge& edge = GetParam();
    Pupil pupil;
    pupil.play(edge.level, answersWithScore(edge.level, edge.right));
    // Stops here if answer entry went wrong, so a failure of the grade check below points at the
    // grading bands alone.
    ASSERT_EQ(pupil.score(edge.level), edge.right);
    pupil.grade();
    EXPECT_EQ(pupil.seen(), "Image" + std::to_string(33 + edge.grade));
}

// Each pair sits on either side of a band edge: on level 1, 7 right grades 2 and 8 grades 3; level
// 3 steps up at 4, 7 and 9.
INSTANTIATE_TEST_SUITE_P(AllLevels, BandEdges,
                         testing::Values(BandEdge{1, 7, 2}, BandEdge{1, 8, 3}, BandEdge{2, 4, 2}, BandEdge{2, 5, 3},
                                         BandEdge{2, 7, 3}, BandEdge{2, 8, 4}, BandEdge{3, 3, 2}, BandEdge{3, 4, 3},
                                         BandEdge{3, 6, 3}, BandEdge{3, 7, 4}, BandEdge{3, 8, 4},
                                         BandEdge{3, 9, 5}));

TEST(QuestionTexts, ShowExactlyAsWritten)
{
    Pupil medium;
    // No answers, so question 1 stays on show.
    medium.play(2, "");
    // The ellipsis is one character and the trailing space is kept, so a caption with three dots
    // or a trimmed end does not match.
    EXPECT_EQ(medium.caption(Control::Label1), QStringLiteral("Коэффициент h в формуле носит название\u2026 "));
    EXPECT_EQ(medium.caption(Control::Label5), QStringLiteral("не имеет названия (просто число)"));

    Pupil simple;
    // Four answers entered, so question 5 is on show.
    simple.play(1, "ABCD");
    EXPECT_EQ(simple.caption(Control::Label1), QStringLiteral("При переходе атома происходит\u2026 (см. рис)"));
    EXPECT_EQ(simple.caption(Control::Label5), QStringLiteral("ничего не происходит"));

    Pupil hard;
    hard.play(3, "");
    EXPECT_EQ(hard.caption(Control::Label1), QStringLiteral("Какова энергия излучения, длина волны которого 1ам"));
    EXPECT_EQ(hard.caption(Control::Label4), QStringLiteral("0,0000002 Дж"));
}

TEST(WholeRuns, LevelIsLockedFromTheFirstAnswerUntilOk)
{
    Pupil pupil;
    pupil.play(1, "DCB");
    // Each press still runs the model comparison, so the window must ignore these clicks just as
    // the model does.
    pupil.press(Control::Option3);   // disabled: nothing happens
    pupil.press(Control::Command3);  // hidden: nothing happens
    pupil.press(Control::Command1);  // greyed: nothing happens
    // Three answers entered put question 4 on show; a score of 3 means D, C and B were right for
    // questions 1 to 3.
    EXPECT_EQ(pupil.model.question, 4);
    EXPECT_EQ(pupil.score(1), 3);
}

}  // namespace
