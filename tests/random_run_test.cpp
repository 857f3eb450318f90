// Long seeded random sequences of mouse clicks on any of the 68 controls, shown or hidden,
// enabled or not, and of key presses, played on the real window. After every event the
// window is checked against the model of the six window states.
//
// QUIZ_RANDOM_SEED and QUIZ_RANDOM_EVENTS choose the seed and the number of events; a
// failure prints the seed and the shortest sequence of events that still fails.

#include "support/quiz_model.h"
#include "support/shrink.h"
#include "support/window_driver.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using quiz::Control;
using namespace quiztest;

namespace {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const KeyPress keyPresses[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},     {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"}, {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},   {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},       {Qt::Key_Down, Qt::NoModifier, "Down"},
};
constexpr int keyCount = static_cast<int>(std::size(keyPresses));

// A mouse click on a control, or a key press (key >= 0, an index into keyPresses).
struct Event {
    Control control = Control::Form1;
    int key = -1;
};

std::string describe(const Event& e)
{
    if (e.key >= 0)
        return std::string("key ") + keyPresses[e.key].name;
    return "click " + std::string(quiz::controlName(e.control));
}

// The controls that raise Click: the three buttons and the seven options.
constexpr Control clickable[] = {Control::Command1, Control::Command2, Control::Command3, Control::Option1,
                                 Control::Option2,  Control::Option3,  Control::Option4,  Control::Option5,
                                 Control::Option6,  Control::Option7};

bool between(Control c, Control first, Control last) { return c >= first && c <= last; }

// What the window shows of the three buttons and the two option frames that matter, and
// which of the six states that fits. Exactly one state must fit at any time.
std::vector<WindowState> statesThatFit(const ui::QuizWindow& window)
{
    auto shown = [&](Control c) { return window.control(c)->isVisibleTo(&window); };
    auto enabled = [&](Control c) { return window.control(c)->isEnabled(); };
    const QString caption = static_cast<QPushButton*>(window.control(Control::Command2))->text();
    const bool start = caption == QStringLiteral("начать");
    const bool enter = caption == QStringLiteral("ввод");
    const bool ok = shown(Control::Command3), c2 = shown(Control::Command2), c2on = enabled(Control::Command2),
               c1 = shown(Control::Command1), c1on = enabled(Control::Command1), levels = enabled(Control::Frame1),
               answers = enabled(Control::Frame3);

    std::vector<WindowState> fit;
    auto consider = [&](WindowState s, bool holds) {
        if (holds)
            fit.push_back(s);
    };
    consider(WindowState::Welcome, ok && !c2 && !c2on && !c1 && !c1on && !levels && !answers);
    consider(WindowState::ChoosingLevel, !ok && c2 && !c2on && start && c1 && !c1on && levels && !answers);
    consider(WindowState::LevelChosen, !ok && c2 && c2on && start && c1 && !c1on && levels && !answers);
    consider(WindowState::Answering, !ok && c2 && c2on && enter && c1 && !c1on && !levels && answers);
    consider(WindowState::LevelFinished, !ok && c2 && !c2on && enter && c1 && c1on && !levels && !answers);
    consider(WindowState::Graded, ok && !c2 && !c2on && !c1 && c1on && !levels && !answers);
    return fit;
}

// One fresh window with its model; plays events and says what went wrong after each.
class Player {
public:
    Player()
    {
        ui::QuizWindow& window = driver_.window();
        window.setFailureHandler([this](const std::exception& error) { handlerError_ = error.what(); });
        for (Control c : clickable)
            QObject::connect(static_cast<QAbstractButton*>(window.control(c)), &QAbstractButton::clicked, &window,
                             [this, c] { acted_.push_back(c); });
    }

    const QuizModel& model() const { return model_; }

    // Plays one event and returns every way in which the window is then wrong.
    std::vector<std::string> play(const Event& e)
    {
        const std::optional<Control> expected = activated(e);
        acted_.clear();
        if (e.key >= 0)
            driver_.key(keyPresses[e.key].key, keyPresses[e.key].modifiers);
        else
            driver_.click(e.control);
        if (expected)
            model_.click(*expected);
        return check(expected);
    }

private:
    // The control whose Click the event must raise, if any: worked out from the model and
    // from where the focus was before the event.
    std::optional<Control> activated(const Event& e) const
    {
        if (e.key < 0) {
            // The click lands on whatever lies on top at the control's centre: the centre of
            // Frame1, for one, lies on "средний". Buttons and options never overlap there.
            const QPoint at = placeInWindow(e.control).center();
            for (Control c : clickable)
                if (model_.usable(c) && placeInWindow(c).contains(at))
                    return c;
            return std::nullopt;
        }
        const std::optional<Control> focus = focused();
        if (!focus)
            return std::nullopt;
        const Qt::Key key = keyPresses[e.key].key;
        if (key == Qt::Key_Space)
            return model_.usable(*focus) ? focus : std::nullopt;

        // Arrow keys move the focus within an option group, along its row (the levels) or its
        // column (the answers); leaving a selected option selects the one moved to.
        int step = 0;
        Control first = Control::Option1, last = Control::Option3;
        if (between(*focus, Control::Option1, Control::Option3))
            step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        if (between(*focus, Control::Option4, Control::Option7)) {
            first = Control::Option4;
            last = Control::Option7;
            step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        }
        if (step == 0)
            return std::nullopt;
        const int index = static_cast<int>(*focus) + step;
        if (index < static_cast<int>(first) || index > static_cast<int>(last))
            return std::nullopt;
        const auto neighbour = static_cast<Control>(index);
        const bool focusSelected =
            first == Control::Option1
                ? model_.selectedLevel == static_cast<int>(*focus) - static_cast<int>(Control::Option1) + 1
                : model_.selectedAnswer == static_cast<int>(*focus) - static_cast<int>(Control::Option4);
        return focusSelected && model_.usable(neighbour) ? std::optional(neighbour) : std::nullopt;
    }

    QRect placeInWindow(Control c) const
    {
        const QWidget* widget = driver_.window().control(c);
        return {widget->mapTo(&driver_.window(), QPoint(0, 0)), widget->size()};
    }

    // The control that receives key presses, when it is one that can raise Click.
    std::optional<Control> focused() const
    {
        const QWidget* focus = driver_.window().focusWidget();
        for (Control c : clickable)
            if (driver_.window().control(c) == focus)
                return c;
        return std::nullopt;
    }

    std::vector<std::string> check(const std::optional<Control>& expected) const
    {
        const ui::QuizWindow& window = driver_.window();
        std::vector<std::string> found;
        if (!handlerError_.empty())
            found.push_back("a handler failed: " + handlerError_);

        // A click reaches the program only from a shown, enabled control, and only the one expected.
        const std::vector<Control> want = expected ? std::vector{*expected} : std::vector<Control>{};
        if (acted_ != want) {
            std::string what = "controls that raised Click:";
            for (Control c : acted_)
                what += " " + std::string(quiz::controlName(c));
            what += "; expected: " + (expected ? std::string(quiz::controlName(*expected)) : std::string("none"));
            found.push_back(what);
        }

        const std::vector<WindowState> fit = statesThatFit(window);
        if (fit.size() != 1 || fit.front() != model_.state) {
            std::string what = "states that fit the window:";
            for (WindowState s : fit)
                what += std::string(" ") + stateName(s);
            found.push_back(what);
        }

        for (std::string& m : mismatches(window, model_))
            found.push_back(std::move(m));

        // The played level's score is its number of green cells, and no score passes 10.
        const quiz::RunVariables& vars = window.run().variables();
        for (quiz::Level level : quiz::allLevels)
            if (vars.score(level) < 0 || vars.score(level) > 10)
                found.push_back("Score" + std::to_string(quiz::levelNumber(level)) + " out of range");
        if (model_.state == WindowState::Answering || model_.state == WindowState::LevelFinished) {
            int green = 0;
            for (int n = 1; n <= 10; ++n)
                green += static_cast<const ui::LabelControl*>(window.control(quiz::progressCell(n)))->backColor() ==
                         ui::toQColor(quiz::rightAnswerColour);
            for (quiz::Level level : quiz::allLevels) {
                const bool played =
                    static_cast<const QAbstractButton*>(window.control(quiz::levelOption(level)))->isChecked();
                if (vars.score(level) != (played ? green : 0))
                    found.push_back("Score" + std::to_string(quiz::levelNumber(level)) + " is " +
                                    std::to_string(vars.score(level)) + " with " + std::to_string(green) +
                                    " green cells");
            }
        }

        // The focus never rests on a control that is hidden or disabled.
        const QWidget* focus = window.focusWidget();
        if (focus != nullptr && focus != &window) {
            const bool canHold = focused().has_value() && focus->isVisible() && focus->isEnabled();
            if (!canHold)
                found.push_back("the focus is on " + focus->objectName().toStdString() + ", which cannot take it");
        }
        return found;
    }

    WindowDriver driver_;
    QuizModel model_;
    std::vector<Control> acted_;
    std::string handlerError_;
};

// A mix that gets through whole runs: often a control that can be used now, often any
// control at all, and key presses.
Event randomEvent(std::mt19937_64& random, const QuizModel& model)
{
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 45) {
        std::vector<Control> usable;
        for (Control c : clickable)
            if (model.usable(c))
                usable.push_back(c);
        if (!usable.empty())
            return {usable[std::uniform_int_distribution<std::size_t>(0, usable.size() - 1)(random)], -1};
    }
    if (roll < 75)
        return {static_cast<Control>(std::uniform_int_distribution<int>(static_cast<int>(Control::Command1),
                                                                        static_cast<int>(Control::Image39))(random)),
                -1};
    return {Control::Form1, std::uniform_int_distribution<int>(0, keyCount - 1)(random)};
}

struct Failure {
    std::size_t at;  // index of the event after which the window was wrong
    std::vector<std::string> what;
};

// Replays a sequence on a fresh window and reports the first event after which it was wrong.
std::optional<Failure> replay(const std::vector<Event>& events)
{
    Player player;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (auto what = player.play(events[i]); !what.empty())
            return Failure{i, std::move(what)};
    return std::nullopt;
}

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

// The seed of one sequence, from the run's seed and the sequence's number (splitmix64).
std::uint64_t sequenceSeed(std::uint64_t seed, std::uint64_t sequence)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (sequence + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::size_t eventsPerSequence = 1000;

TEST(RandomRuns, WindowFollowsTheStateTableAfterEveryEvent)
{
    const std::uint64_t seed = environmentNumber("QUIZ_RANDOM_SEED", 20261214);
    const std::uint64_t total = environmentNumber("QUIZ_RANDOM_EVENTS", 100000);
    const std::uint64_t sequences = (total + eventsPerSequence - 1) / eventsPerSequence;

    const auto started = std::chrono::steady_clock::now();
    std::uint64_t played = 0;
    int statesSeen[6] = {};
    for (std::uint64_t s = 0; s < sequences; ++s) {
        std::mt19937_64 random(sequenceSeed(seed, s));
        std::vector<Event> events;
        std::optional<Failure> failure;
        {
            Player player;
            while (events.size() < eventsPerSequence && !failure) {
                events.push_back(randomEvent(random, player.model()));
                if (auto what = player.play(events.back()); !what.empty())
                    failure = Failure{events.size() - 1, std::move(what)};
                ++statesSeen[static_cast<int>(player.model().state)];
                ++played;
            }
        }
        if (!failure)
            continue;

        // The shortest sequence that still fails: the failing prefix, then delta debugging.
        events.resize(failure->at + 1);
        const std::size_t found = events.size();
        const std::function<bool(const std::vector<Event>&)> fails = [](const std::vector<Event>& candidate) {
            return replay(candidate).has_value();
        };
        events = shrinkFailing(std::move(events), fails);
        const std::optional<Failure> shortest = replay(events);
        const Failure& shown = shortest ? *shortest : *failure;

        std::ostringstream report;
        report << "QUIZ_RANDOM_SEED=" << seed << ", sequence " << s << ": the window went wrong after event "
               << found << "; shortest failing sequence (" << events.size() << " events, from a fresh window):\n";
        for (std::size_t i = 0; i < events.size(); ++i)
            report << "  " << i + 1 << ". " << describe(events[i]) << "\n";
        report << "what is wrong after the last one:\n";
        for (const std::string& w : shown.what)
            report << "  " << w << "\n";
        FAIL() << report.str();
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ random   ] seed " << seed << ": " << played << " events in " << seconds << " s, "
              << static_cast<long>(static_cast<double>(played) / seconds) << " events/s; events per state:";
    for (int s = 0; s < 6; ++s)
        std::cout << " " << stateName(static_cast<WindowState>(s)) << " " << statesSeen[s];
    std::cout << std::endl;
    for (int s = 0; s < 6; ++s)
        EXPECT_GT(statesSeen[s], 0) << "the events never reached " << stateName(static_cast<WindowState>(s));
}

// Sequences that once went wrong, replayed as they are.
TEST(RandomRuns, SequencesThatOnceFailed)
{
    auto click = [](Control c) { return Event{c, -1}; };
    const Event space{Control::Form1, 2};
    std::vector<Event> wholeRun = {click(Control::Command3), click(Control::Option1)};
    wholeRun.insert(wholeRun.end(), 11, click(Control::Command2));
    wholeRun.push_back(click(Control::Command1));  // the mouse gives "оценка" the focus, and it hides itself
    wholeRun.push_back(space);
    const struct {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        // "Ok" hides itself while no other control can take the focus: the hidden button
        // kept it and took the next Space.
        {"Ok by Space, then Space", {space, space}},
        {"Ok by the mouse, then Space", {click(Control::Command3), space}},
        {"grade by the mouse, then Space", wholeRun},
        // The centre of the level frame lies on "средний".
        {"click in the middle of the level frame", {click(Control::Command3), click(Control::Frame1)}},
    };
    for (const auto& c : cases) {
        const std::optional<Failure> failure = replay(c.events);
        EXPECT_FALSE(failure) << c.name << ": after event " << failure->at + 1 << ": "
                              << testing::PrintToString(failure->what);
    }
}

// The shrinking on its own: a failure that needs a 3 somewhere before a 7.
TEST(RandomRuns, ShrinkingKeepsOnlyWhatTheFailureNeeds)
{
    std::vector<int> events;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i)
        events.push_back(std::uniform_int_distribution<int>(0, 9)(random));
    const std::function<bool(const std::vector<int>&)> fails = [](const std::vector<int>& v) {
        const auto three = std::find(v.begin(), v.end(), 3);
        return three != v.end() && std::find(three, v.end(), 7) != v.end();
    };
    ASSERT_TRUE(fails(events));
    EXPECT_EQ(shrinkFailing(events, fails), (std::vector<int>{3, 7}));
}

}  // namespace
