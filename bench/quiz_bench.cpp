// The window in numbers: creating Form1, against creating an empty top-level widget in the
// same run; making one picture at the window's size on an ordinary and a twice as dense
// screen; a whole level played through the handlers; and one pupil's click, its handler and
// the repaint of the whole window.

#include "quiz/test_run.h"
#include "ui/quiz_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QResource>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using quiz::Control;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void emptyTopLevelWidget(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto widget = std::make_unique<QWidget>();
        state.SetIterationTime(seconds(Clock::now() - start));
        benchmark::DoNotOptimize(widget.get());
    }
}
BENCHMARK(emptyTopLevelWidget)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The window built and its Load run: everything before it is shown. (Its pictures are made
// on a helper thread, the title picture from here on.)
void createForm1(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto window = std::make_unique<ui::QuizWindow>();
        state.SetIterationTime(seconds(Clock::now() - start));
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(createForm1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A question picture decoded from its embedded JPEG and resized to the picture square: 295 x 295
// device pixels on an ordinary screen, 590 x 590 on one twice as dense.
void makePicture(benchmark::State& state)
{
    const QResource resource(ui::pictureResource(15));
    const std::span<const uchar> jpeg(resource.data(), static_cast<std::size_t>(resource.size()));
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::decodePicture(jpeg, size));
}
BENCHMARK(makePicture)->Arg(295)->Arg(590)->Unit(benchmark::kMillisecond);

// "Ok", a level, "начать", ten answers and "оценка", straight through the handlers and the
// window services on the real widgets, without events or painting.
void playWholeLevel(benchmark::State& state)
{
    ui::QuizWindow window;
    quiz::TestRun run(window.services());
    auto select = [&](Control c) { static_cast<QAbstractButton*>(window.control(c))->setChecked(true); };
    select(Control::Option2);
    int answer = 0;
    for (auto _ : state) {
        run.okClick();
        run.levelOptionClick(quiz::Level::Medium);
        run.enterClick();
        for (int q = 1; q <= 10; ++q) {
            select(quiz::option(4 + answer++ % 4));
            run.enterClick();
        }
        run.gradeClick();
    }
    state.SetItemsProcessed(state.iterations() * 14);
}
BENCHMARK(playWholeLevel)->Unit(benchmark::kMicrosecond);

// Real mouse clicks through a whole run of the shown window, each followed by a repaint of
// the whole window: what the pupil waits for after a click, at its worst.
void clickAndRepaint(benchmark::State& state)
{
    ui::QuizWindow window;
    window.showCentred();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto click = [&](Control c) {
        QWidget* target = window.control(c);
        const QPoint centre = target->mapTo(&window, target->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        window.repaint();
    };
    std::vector<Control> clicks = {Control::Command3, Control::Option3, Control::Command2};
    for (int q = 1; q <= 10; ++q) {
        clicks.push_back(quiz::option(4 + q % 4));
        clicks.push_back(Control::Command2);
    }
    clicks.push_back(Control::Command1);

    std::vector<double> took;
    for (auto _ : state) {
        double total = 0;
        for (Control c : clicks) {
            const auto start = Clock::now();
            click(c);
            took.push_back(seconds(Clock::now() - start));
            total += took.back();
        }
        state.SetIterationTime(total / static_cast<double>(clicks.size()));
    }
    // The slowest click, and the time that 99 clicks in 100 stay within: the slowest alone
    // also measures the moments when the machine itself stalls.
    std::sort(took.begin(), took.end());
    state.counters["p99_ms"] = took[took.size() * 99 / 100] * 1000;
    state.counters["slowest_ms"] = took.back() * 1000;
}
BENCHMARK(clickAndRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the mean real time and the counters of each benchmark, for the lines printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_Tabular) {}  // plain text, for logs

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                seconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [name, counter] : run.counters)
                    counters[run.benchmark_name()][name] = counter.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
    std::map<std::string, std::map<std::string, double>> counters;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::prepareApplication();
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& s = reporter.seconds;
    if (s.count("createForm1/manual_time") && s.count("emptyTopLevelWidget/manual_time")) {
        const double form = s.at("createForm1/manual_time"), empty = s.at("emptyTopLevelWidget/manual_time");
        std::printf("\nCreating Form1: %.2f ms, %.0f times an empty top-level widget (%.1f us)\n",
                    form * 1e3, form / empty, empty * 1e6);
    }
    if (const auto click = reporter.counters.find("clickAndRepaint/manual_time"); click != reporter.counters.end())
        std::printf("\nA click and its repaint at scale %g: 99 clicks in 100 within %.2f ms, the slowest %.2f ms; "
                    "target: under 16 ms\n",
                    qApp->devicePixelRatio(), click->second.at("p99_ms"), click->second.at("slowest_ms"));
    return 0;
}
