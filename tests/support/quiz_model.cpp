/*
 * Models the quiz window apart from the program: a six-state machine whose level, question, answer
 * selection, progress-cell colours, scores and grade are kept as fields. click() advances it for a
 * control only when usable() allows that control in the current state. visiblePictures() and
 * seenPicture() derive from that state the pictures that should be shown. mismatches() reads a
 * real window and its run variables and lists every way they differ from the model, prefixed by
 * the model's state.
 */
#include "support/quiz_model.h"

#include "support/window_driver.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QPushButton>
#include <algorithm>
#include <sstream>

namespace quiztest {

using quiz::Control;

namespace {

// The answer key, written out here on its own so that the program's table is checked
// against it rather than against itself.
constexpr const char* answerKeys[3] = {"DCBABADCBC", "BACADBDCCB", "CADBACDBDA"};

// Position of c counted from first, starting at 1: Option6 counted from Option4 gives 3.
int number(Control c, Control first) { return static_cast<int>(c) - static_cast<int>(first) + 1; }

std::string colourName(CellColour c)
{
    switch (c) {
    case CellColour::Neutral: return "neutral";
    case CellColour::Green: return "green";
    case CellColour::Red: return "red";
    }
    return "?";
}

// These values are compared with the cells' back colours through ui::toQColor; the final return is
// reached only for a value outside the enum.
quiz::Colour colourValue(CellColour c)
{
    switch (c) {
    case CellColour::Neutral: return 0xDFD6D5;
    case CellColour::Green: return 0x008000;
    case CellColour::Red: return 0x0000C0;
    }
    return 0;
}

// An empty run variable prints as Empty, so it cannot be confused with 0.
std::string show(const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("Empty"); }

}  // namespace

const char* stateName(WindowState state)
{
    switch (state) {
    case WindowState::Welcome: return "Welcome";
    case WindowState::ChoosingLevel: return "ChoosingLevel";
    case WindowState::LevelChosen: return "LevelChosen";
    case WindowState::Answering: return "Answering";
    case WindowState::LevelFinished: return "LevelFinished";
    case WindowState::Graded: return "Graded";
    }
    return "?";
}

// Level and question are both 1-based: level 3, question 10 reads the tenth letter of the third
// key.
char QuizModel::key(int level, int question) { return answerKeys[level - 1][question - 1]; }

// Any level other than 1 or 2 takes the hard bands, where 4 right gives 3, 7 gives 4 and 9 gives
// 5.
int QuizModel::gradeFor(int level, int right)
{
    switch (level) {
    case 1: return right >= 8 ? 3 : 2;
    case 2: return right >= 8 ? 4 : right >= 5 ? 3 : 2;
    default: return right >= 9 ? 5 : right >= 7 ? 4 : right >= 4 ? 3 : 2;
    }
}

bool QuizModel::usable(Control c) const
{
    using S = WindowState;
    if (c == Control::Command3)
        return state == S::Welcome || state == S::Graded;
    if (c == Control::Command2)
        return state == S::LevelChosen || state == S::Answering;
    if (c == Control::Command1)
        return state == S::LevelFinished;
    if (c >= Control::Option1 && c <= Control::Option3)
        return state == S::ChoosingLevel || state == S::LevelChosen;
    if (c >= Control::Option4 && c <= Control::Option7)
        return state == S::Answering;
    return false;
}

// Controls that are not usable leave the model untouched, so a caller may pass any control.
void QuizModel::click(Control c)
{
    if (!usable(c))
        return;
    if (c >= Control::Option4 && c <= Control::Option7) {
        // Answers are kept 0-based: Option4 is 0 and Option7 is 3.
        selectedAnswer = number(c, Control::Option4) - 1;
    } else if (c >= Control::Option1 && c <= Control::Option3) {
        // Picking a level moves to LevelChosen and clears every level's question counter but keeps
        // the scores.
        level = number(c, Control::Option1);
        selectedLevel = level;
        state = WindowState::LevelChosen;
        questionNo = {0, 0, 0};
    } else if (c == Control::Command3) {
        // Ok sets all three scores to 0; Command2 and Command1 can only be reached after it, so
        // the scores read when marking and grading are always set.
        state = WindowState::ChoosingLevel;
        scores = {0, 0, 0};
    } else if (c == Control::Command2) {
        if (state == WindowState::LevelChosen) {
            state = WindowState::Answering;
            question = 1;
        } else {
            // Right only when an answer is selected and its letter matches the key: answer 1
            // (Option5) counts as 'B'.
            const bool right = selectedAnswer && 'A' + *selectedAnswer == key(level, question);
            cells[question - 1] = right ? CellColour::Green : CellColour::Red;
            if (right)
                scores[level - 1] = *scores[level - 1] + 1;
            // After question 10 the level finishes, yet question still rises to 11, and that 11 is
            // what the level's counter records.
            if (question == 10)
                state = WindowState::LevelFinished;
            ++question;
        }
        // Both branches record the current question for the played level, so starting a level
        // stores 1.
        questionNo[level - 1] = question;
    } else if (c == Control::Command1) {
        // Grading uses the played level's score, then returns the cells to neutral and every
        // question counter to 0.
        state = WindowState::Graded;
        grade = gradeFor(level, *scores[level - 1]);
        cells.fill(CellColour::Neutral);
        questionNo = {0, 0, 0};
    }
}

std::vector<int> QuizModel::visiblePictures() const
{
    // Image1 is always shown; level pictures are 2 to 4, and a level's ten question pictures start
    // at 5 + 10 * (level - 1), so level 2 uses 15 to 24.
    std::vector<int> shown = {1};
    const int firstQuestion = 5 + 10 * (level - 1);
    switch (state) {
    case WindowState::Welcome:
    case WindowState::ChoosingLevel:
        break;
    case WindowState::LevelChosen:
        shown.push_back(1 + level);
        break;
    case WindowState::Answering:
        shown.push_back(1 + level);
        // Pictures for question 1 up to the current one are shown: at question 3 of level 1 these
        // are Image5 to Image7.
        for (int q = 0; q < question; ++q)
            shown.push_back(firstQuestion + q);
        break;
    case WindowState::LevelFinished:
        shown.push_back(1 + level);
        for (int q = 0; q < 10; ++q)
            shown.push_back(firstQuestion + q);
        shown.push_back(39);
        break;
    case WindowState::Graded:
        shown.push_back(35);
        // Grade 2 adds no picture; grades 3, 4 and 5 add Image36, Image37 and Image38.
        if (grade > 2)
            shown.push_back(33 + grade);
        break;
    }
    return shown;
}

// The highest-numbered shown picture is taken as the one seen, and mismatches compares it with
// what the driver reports.
int QuizModel::seenPicture() const
{
    const auto shown = visiblePictures();
    return *std::max_element(shown.begin(), shown.end());
}

std::vector<std::string> mismatches(const ui::QuizWindow& window, const QuizModel& model)
{
    using S = WindowState;
    std::vector<std::string> found;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok)
            found.push_back(what);
    };
    auto visible = [&](Control c) { return window.control(c)->isVisibleTo(&window); };
    auto enabled = [&](Control c) { return window.control(c)->isEnabled(); };
    auto name = [](Control c) { return std::string(quiz::controlName(c)); };
    auto checkShown = [&](Control c, bool shown) {
        expect(visible(c) == shown, name(c) + (shown ? " should be shown" : " should be hidden"));
    };
    auto checkEnabled = [&](Control c, bool on) {
        expect(enabled(c) == on, name(c) + (on ? " should be enabled" : " should be disabled"));
    };
    const S s = model.state;

    checkShown(Control::Command3, s == S::Welcome || s == S::Graded);
    // Command3 must stay enabled in every state, whether shown or not.
    expect(enabled(Control::Command3), "Command3 should stay enabled");
    const bool command2Shown = s != S::Welcome && s != S::Graded;
    checkShown(Control::Command2, command2Shown);
    checkEnabled(Control::Command2, s == S::LevelChosen || s == S::Answering);
    if (command2Shown) {
        const QString caption = static_cast<QPushButton*>(window.control(Control::Command2))->text();
        const bool answering = s == S::Answering || s == S::LevelFinished;
        expect(caption == (answering ? QStringLiteral("ввод") : QStringLiteral("начать")),
               "Command2 reads \"" + caption.toStdString() + "\"");
    }
    // Command1 is shown and hidden together with Command2.
    checkShown(Control::Command1, command2Shown);
    // "оценка" hides itself when pressed and stays enabled, hidden, until the next "Ok".
    checkEnabled(Control::Command1, s == S::LevelFinished || s == S::Graded);

    const bool levelChoice = s == S::ChoosingLevel || s == S::LevelChosen;
    for (Control c : {Control::Frame1, Control::Option1, Control::Option2, Control::Option3})
        checkEnabled(c, levelChoice);
    for (Control c : {Control::Frame2, Control::Frame3, Control::Option4, Control::Option5, Control::Option6,
                      Control::Option7})
        checkEnabled(c, s == S::Answering);

    const auto pictures = model.visiblePictures();
    // All 39 images are checked, so an extra shown picture is caught as well as a missing one.
    for (int n = 1; n <= 39; ++n)
        checkShown(quiz::image(n), std::find(pictures.begin(), pictures.end(), n) != pictures.end());
    const std::string seen = WindowDriver::pictureSeen(window);
    expect(seen == "Image" + std::to_string(model.seenPicture()),
           "the picture seen is " + seen + ", not Image" + std::to_string(model.seenPicture()));

    for (int n = 1; n <= 5; ++n) {
        const QString text = static_cast<ui::LabelControl*>(window.control(quiz::label(n)))->text();
        QString want;
        // Outside Answering all five labels must be empty; while answering, Label1 holds the
        // question and Label2 to Label5 its four answers.
        if (s == S::Answering) {
            const quiz::Question& q = quiz::question(static_cast<quiz::Level>(model.level), model.question);
            const std::u16string_view t = n == 1 ? q.text : q.answers[static_cast<std::size_t>(n - 2)];
            want = QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
        }
        expect(text == want, "Label" + std::to_string(n) + " reads \"" + text.toStdString() + "\"");
    }

    // The progress cells are Label6 to Label15; their colour is checked even while hidden, so a
    // hidden cell still has to match the model.
    for (int n = 1; n <= 10; ++n) {
        const Control cell = quiz::label(5 + n);
        const bool shown = (s == S::Answering && n <= model.question) || s == S::LevelFinished;
        checkShown(cell, shown);
        const QColor colour = static_cast<ui::LabelControl*>(window.control(cell))->backColor();
        expect(colour == ui::toQColor(colourValue(model.cells[static_cast<std::size_t>(n - 1)])),
               name(cell) + " should be " + colourName(model.cells[static_cast<std::size_t>(n - 1)]));
    }

    const quiz::RunVariables& vars = window.run().variables();
    // Run variables are compared as optionals, so an Empty variable differs from a 0 in the model.
    const std::optional<int> numbers[3] = {vars.QuestionNo1, vars.QuestionNo2, vars.QuestionNo3};
    const std::optional<int> scores[3] = {vars.Score1, vars.Score2, vars.Score3};
    for (int l = 0; l < 3; ++l) {
        expect(numbers[l] == model.questionNo[l], "QuestionNo" + std::to_string(l + 1) + " is " + show(numbers[l]) +
                                                       ", not " + show(model.questionNo[l]));
        expect(scores[l] == model.scores[l],
               "Score" + std::to_string(l + 1) + " is " + show(scores[l]) + ", not " + show(model.scores[l]));
    }

    auto checked = [&](Control c) { return static_cast<QAbstractButton*>(window.control(c))->isChecked(); };
    for (int l = 1; l <= 3; ++l)
        expect(checked(quiz::option(l)) == (model.selectedLevel == l),
               "level option " + std::to_string(l) + " selection differs");
    // Answer a is option 4 + a, matching the 0-based selectedAnswer.
    for (int a = 0; a < 4; ++a)
        expect(checked(quiz::option(4 + a)) == (model.selectedAnswer == a),
               "answer option " + std::to_string(a) + " selection differs");

    // The state, level and question are put first only when something differs, giving every
    // message its context.
    if (!found.empty()) {
        std::ostringstream where;
        where << "in state " << stateName(s) << " (level " << model.level << ", question " << model.question << ")";
        found.insert(found.begin(), where.str());
    }
    return found;
}

}  // namespace quiztest
