// Starting a run and choosing a level, through real clicks on the real window.

#include "support/quiz_model.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

using quiz::Control;
using namespace quiztest;

namespace {

// One scenario: a name that also becomes the test's name, the clicks made in order, and the state
// the model must end in.
struct Case {
    const char* name;
    std::vector<Control> clicks;
    WindowState expected;
};

// gtest prints a parameter through PrintTo, so a failure shows the case's name rather than its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ChoosingALevel : public testing::TestWithParam<Case> {};

TEST_P(ChoosingALevel, WindowFollowsTheStateTableAfterEveryClick)
{
    WindowDriver driver;
    QuizModel model;
    // Window and model must agree before any click, so that a later mismatch is pinned to the
    // click that caused it.
    ASSERT_EQ(mismatches(driver.window(), model), std::vector<std::string>{});
    for (Control c : GetParam().clicks) {
        driver.click(c);
        model.click(c);
        ASSERT_EQ(mismatches(driver.window(), model), std::vector<std::string>{})
            << "after a click on " << quiz::controlName(c);
    }
    // Comparing state names makes a failure print readable states; the expected state is checked
    // against the model, which the mismatch checks have already tied to the window.
    EXPECT_STREQ(stateName(model.state), stateName(GetParam().expected));
}

using C = Control;
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosingALevel,
    testing::Values(
        Case{"start", {}, WindowState::Welcome},
        Case{"ok", {C::Command3}, WindowState::ChoosingLevel},
        Case{"ok then simple", {C::Command3, C::Option1}, WindowState::LevelChosen},
        Case{"medium then hard", {C::Command3, C::Option2, C::Option3}, WindowState::LevelChosen},
        Case{"hard twice", {C::Command3, C::Option3, C::Option3}, WindowState::LevelChosen},
        Case{"there and back", {C::Command3, C::Option1, C::Option2, C::Option1}, WindowState::LevelChosen},
        Case{"only ok works at start",
             {C::Option1, C::Option4, C::Command2, C::Command1, C::Label6, C::Image1}, WindowState::Welcome},
        Case{"greyed start button and answers do nothing",
             {C::Command3, C::Command2, C::Command1, C::Option5, C::Command3}, WindowState::ChoosingLevel}),
    [](const testing::TestParamInfo<Case>& info) {
        // Test names may not hold spaces, so "hard twice" becomes hard_twice.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(TestRun, OkMakesScoresNumbersAndLeavesQuestionNumbersEmpty)
{
    WindowDriver driver;
    // The checks after each click read through this same reference and expect it to show the
    // values those clicks leave.
    const quiz::RunVariables& vars = driver.window().run().variables();
    EXPECT_FALSE(vars.Score1.has_value());
    EXPECT_FALSE(vars.Score2.has_value());
    EXPECT_EQ(vars.Score3, 0);

    driver.click(Control::Command3);
    EXPECT_EQ(vars.Score1, 0);
    EXPECT_EQ(vars.Score2, 0);
    EXPECT_FALSE(vars.QuestionNo1.has_value() || vars.QuestionNo2.has_value() || vars.QuestionNo3.has_value());

    driver.click(Control::Option2);  // any level sets all three numbers
    EXPECT_EQ(vars.QuestionNo1, 0);
    EXPECT_EQ(vars.QuestionNo2, 0);
    EXPECT_EQ(vars.QuestionNo3, 0);
}

TEST(TestRun, OkHoldsTheFocusWhenTheWindowFirstShows)
{
    WindowDriver driver;
    // Read right after the window is shown, before any click or key.
    EXPECT_EQ(QApplication::focusWidget(), driver.window().control(Control::Command3));
}

}  // namespace
