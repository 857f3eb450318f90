/*
 * Runs the quiz's test in answer to the window's events, with each handler setting controls
 * through window_ and keeping the run's counters in vars_. A run goes formLoad, then okClick,
 * which zeroes the three scores, then a level option click, which zeroes the question numbers.
 * Then comes one enter click per question plus one more, and then gradeClick. The question numbers
 * decide what each enter click shows and marks, and the scores decide the grade pictures.
 */
#include "quiz/test_run.h"

#include "quiz/grading.h"

#include <limits>

namespace quiz {

namespace {

constexpr std::u16string_view startCaption = u"начать";
constexpr std::u16string_view enterCaption = u"ввод";

// 16-bit addition that refuses to wrap.
std::int16_t plusOne(std::int16_t value)
{
    if (value == std::numeric_limits<std::int16_t>::max())
        throw OverflowError();
    return static_cast<std::int16_t>(value + 1);
}

// An empty value matches no number, so a level whose number was never set shows and marks nothing.
bool holds(const VariantInt& value, int number) { return value.has_value() && *value == number; }

}  // namespace

VariantInt& RunVariables::questionNo(Level level)
{
    switch (level) {
    case Level::Simple: return QuestionNo1;
    case Level::Medium: return QuestionNo2;
    case Level::Hard: break;
    }
    // Hard, and any value outside the three levels, falls through to QuestionNo3.
    return QuestionNo3;
}

const VariantInt& RunVariables::questionNo(Level level) const
{
    // Reuses the non-const lookup; the result is handed back as const, so nothing is written
    // through it.
    return const_cast<RunVariables*>(this)->questionNo(level);
}

int RunVariables::score(Level level) const
{
    // The first two scores count an empty value as 0; Score3 is read as it is.
    switch (level) {
    case Level::Simple: return Score1.value_or(0);
    case Level::Medium: return Score2.value_or(0);
    case Level::Hard: break;
    }
    return Score3;
}

void RunVariables::raiseScore(Level level)
{
    switch (level) {
    case Level::Simple: Score1 = plusOne(Score1.value_or(0)); return;
    case Level::Medium: Score2 = plusOne(Score2.value_or(0)); return;
    case Level::Hard: Score3 = plusOne(Score3); return;
    }
}

void TestRun::formLoad()
{
    hidePicturesOverTitle();
    for (int n = 1; n <= 3; ++n)
        window_.disable(frame(n));
    for (int n = 1; n <= 7; ++n)
        window_.disable(option(n));
    window_.hide(Control::Command1);
    window_.hide(Control::Command2);
    window_.disable(Control::Command1);
    window_.disable(Control::Command2);
    hideProgressCells();
}

void TestRun::hidePicturesOverTitle()
{
    // Starts at 2, so Image1 is left as it is.
    for (int n = 2; n <= 39; ++n)
        window_.hide(image(n));
}

void TestRun::hideProgressCells()
{
    for (int n = 1; n <= questionsPerLevel; ++n)
        window_.hide(progressCell(n));
}

void TestRun::okClick()
{
    window_.hide(Control::Command3);
    window_.show(Control::Command1);
    window_.disable(Control::Command1);
    window_.show(Control::Command2);
    // Command2 stays disabled until a level option is clicked, which enables it.
    window_.setCaption(Control::Command2, startCaption);
    window_.enable(Control::Frame1);
    for (Level level : allLevels)
        window_.enable(levelOption(level));
    for (int grade = lowestGrade; grade <= highestGrade; ++grade)
        window_.hide(gradePicture(grade));
    vars_.Score1 = 0;
    vars_.Score2 = 0;
    vars_.Score3 = 0;
}

void TestRun::levelOptionClick(Level chosen)
{
    window_.show(levelPicture(chosen));
    for (Level level : allLevels)
        if (level != chosen)
            window_.hide(levelPicture(level));
    window_.enable(Control::Command2);
    for (Level level : allLevels)
        vars_.questionNo(level) = 0;
}

void TestRun::enterClick()
{
    lockLevelChoice();

    // Only the chosen level's number moves; the level options are locked but still selected.
    for (Level level : allLevels) {
        if (window_.isSelected(levelOption(level))) {
            VariantInt& number = vars_.questionNo(level);
            // Trace: 0 becomes 1 and question 1 shows with nothing marked; 1 becomes 2, question 2
            // shows and question 1 is marked; 10 becomes 11, no question shows, the level ends and
            // question 10 is marked.
            number = plusOne(number.value_or(0));
        }
    }

    for (Level level : allLevels)
        for (int n = 1; n <= questionsPerLevel; ++n)
            if (holds(vars_.questionNo(level), n))
                showQuestion(level, n);

    for (Level level : allLevels)
        if (holds(vars_.questionNo(level), questionsPerLevel + 1))
            endLevel();

    // The answer just entered belongs to the question before the one now on show.
    for (Level level : allLevels)
        for (int n = 2; n <= questionsPerLevel + 1; ++n)
            if (holds(vars_.questionNo(level), n))
                markAnswer(level, n - 1);
}

void TestRun::lockLevelChoice()
{
    // Runs on every enter click, not only the first, so the enables and the caption are set again
    // each time.
    window_.disable(Control::Frame1);
    for (Level level : allLevels)
        window_.disable(levelOption(level));
    window_.enable(Control::Frame2);
    window_.enable(Control::Frame3);
    for (Letter letter : allLetters)
        window_.enable(answerOption(letter));
    window_.setCaption(Control::Command2, enterCaption);
}

void TestRun::showQuestion(Level level, int number)
{
    const Question& q = question(level, number);
    window_.show(progressCell(number));
    window_.show(questionPicture(level, number));
    window_.setCaption(questionLabel, q.text);
    for (Letter letter : allLetters)
        window_.setCaption(answerLabel(letter), q.answers[static_cast<std::size_t>(letter)]);
}

void TestRun::endLevel()
{
    window_.disable(Control::Command2);
    window_.enable(Control::Command1);
    window_.disable(Control::Frame2);
    window_.disable(Control::Frame3);
    for (Letter letter : allLetters)
        window_.disable(answerOption(letter));
    window_.show(endPicture);
    // Empty captions leave the question and answer labels blank once the level is over.
    window_.setCaption(questionLabel, u"");
    for (Letter letter : allLetters)
        window_.setCaption(answerLabel(letter), u"");
}

void TestRun::markAnswer(Level level, int number)
{
    const Control cell = progressCell(number);
    // Right only when the option beside the key letter is selected; any other choice, or none,
    // counts as wrong.
    if (window_.isSelected(answerOption(question(level, number).key))) {
        window_.setBackColor(cell, rightAnswerColour);
        vars_.raiseScore(level);
    } else {
        window_.setBackColor(cell, wrongAnswerColour);
    }
}

void TestRun::gradeClick()
{
    hideProgressCells();
    window_.hide(Control::Command1);
    window_.hide(Control::Command2);
    window_.show(Control::Command3);
    hidePicturesOverTitle();
    for (int n = 1; n <= questionsPerLevel; ++n)
        window_.setBackColor(progressCell(n), neutralCellColour);
    // The question numbers go back to 0, while the scores are kept for the grade pictures below.
    for (Level level : allLevels)
        vars_.questionNo(level) = 0;

    // Every level shows the picture of its own band. The levels not played scored 0, a 2,
    // and the 2 lies lowest, so the played level's grade is the one on top.
    for (Level level : allLevels)
        window_.show(gradePicture(gradeFor(level, vars_.score(level))));
}

}  // namespace quiz
