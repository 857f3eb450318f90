// The start as the pupil sees it. Starts the quiz and a minimal Qt Widgets program in turn, each
// a pause after the previous one has ended, and times each from its exec until the X server
// holds its painted window. The X server tells when the window is mapped and where; from then
// on the screen is read back, every poll interval, at one pixel of the window whose colour
// after the first frame is known. Then starts each a few more times, lets it run on after its
// first frame so that its work in the background is done, and reads its peak resident memory.
//   start_bench [--scale N] [--starts N] [--warm-up N] [--memory-starts N]
//               [--pause-ms N] [--settle-ms N] [--poll-us N] QUIZ MINIMAL

#include "start_window.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using start_window::Colour;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "start_bench: %s\n", message.c_str());
    std::exit(2);
}

struct Rect {
    int x, y, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

std::string describe(const std::vector<Rect>& windows)
{
    std::string text;
    for (const Rect& w : windows)
        text += (text.empty() ? "" : ", ") + std::to_string(w.width) + " x " + std::to_string(w.height) + " at (" +
                std::to_string(w.x) + ", " + std::to_string(w.y) + ")";
    return text.empty() ? "none" : text;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// The X server's screen: the top-level windows on it, the news of each one mapped, and the
// root window's pixels, which are what the screen shows.
class Screen {
public:
    Screen()
    {
        int number = 0;
        connection_ = xcb_connect(nullptr, &number);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to the X server");
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        auto roots = xcb_setup_roots_iterator(setup);
        for (; number > 0; --number)
            xcb_screen_next(&roots);
        screen_ = roots.data;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == screen_->root_depth)
                bytesPerPixel_ = f.data->bits_per_pixel / 8;
        lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == screen_->root_visual)
                    visual_ = *v.data;
        if (visual_._class != XCB_VISUAL_CLASS_TRUE_COLOR || (bytesPerPixel_ != 3 && bytesPerPixel_ != 4))
            fail("the screen must be true colour, 24 or 32 bits a pixel");
        // Told of every window mapped on the screen from now on.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (Reply<xcb_generic_error_t> error{xcb_request_check(
                connection_,
                xcb_change_window_attributes_checked(connection_, screen_->root, XCB_CW_EVENT_MASK, &events))})
            fail("cannot follow the windows of the screen");
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int width() const { return screen_->width_in_pixels; }
    int height() const { return screen_->height_in_pixels; }

    // The top-level windows that are mapped and viewable, in device pixels of the screen. All
    // the questions go out before the first answer is read.
    std::vector<Rect> shownWindows()
    {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
        if (!tree)
            fail("cannot list the windows");
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        std::vector<xcb_get_window_attributes_cookie_t> attributes;
        std::vector<xcb_get_geometry_cookie_t> geometries;
        for (int i = 0; i < count; ++i) {
            attributes.push_back(xcb_get_window_attributes(connection_, children[i]));
            geometries.push_back(xcb_get_geometry(connection_, children[i]));
        }
        std::vector<Rect> shown;
        for (int i = 0; i < count; ++i) {
            // Either answer is missing when the window has gone in the meantime.
            Reply<xcb_get_window_attributes_reply_t> a(
                xcb_get_window_attributes_reply(connection_, attributes[i], nullptr));
            Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(connection_, geometries[i], nullptr));
            if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE)
                shown.push_back({g->x + g->border_width, g->y + g->border_width, g->width, g->height});
        }
        return shown;
    }

    // Forgets the windows mapped so far.
    void forgetMappedWindows()
    {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        }
    }

    // Where the next top-level window is shown, once it has been mapped; nothing if `wait`
    // passes first.
    std::optional<Rect> nextMappedWindow(std::chrono::milliseconds wait)
    {
        const auto until = Clock::now() + wait;
        for (;;) {
            while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && map->event == screen_->root)
                    return geometry(map->window);
            }
            if (xcb_connection_has_error(connection_))
                fail("lost the connection to the X server");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left <= 0ms)
                return std::nullopt;
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left.count()));
        }
    }

    Colour pixel(int x, int y)
    {
        Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root, static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, 1, ~0u),
            nullptr));
        if (!image)
            fail("cannot read the screen back");
        const uint8_t* data = xcb_get_image_data(image.get());
        uint32_t value = 0;
        for (int i = 0; i < bytesPerPixel_; ++i)
            value |= uint32_t{data[lsbFirst_ ? i : bytesPerPixel_ - 1 - i]} << (8 * i);
        return {channel(value, visual_.red_mask), channel(value, visual_.green_mask),
                channel(value, visual_.blue_mask)};
    }

private:
    Rect geometry(xcb_window_t window)
    {
        Reply<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!g)
            fail("a window was mapped and gone before it could be found");
        return {g->x + g->border_width, g->y + g->border_width, g->width, g->height};
    }

    static int channel(uint32_t value, uint32_t mask)
    {
        const uint32_t bits = (value & mask) >> std::countr_zero(mask);
        const int width = std::popcount(mask);
        return static_cast<int>(width >= 8 ? bits >> (width - 8) : bits * 255 / ((1u << width) - 1));
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_visualtype_t visual_{};
    int bytesPerPixel_ = 0;
    bool lsbFirst_ = true;
};

struct Settings {
    int scale = 1;
    int starts = 30;
    int warmUp = 3;
    int memoryStarts = 5;
    std::chrono::milliseconds pause{300};
    std::chrono::milliseconds settle{1500};
    std::chrono::microseconds poll{1000};
};

struct Program {
    const char* name;
    const char* path;
    Colour colour;  // of the pixel read back, once the first frame is shown
};

struct Start {
    double milliseconds;  // from the exec until the screen shows the painted window
    double peakMiB;
    Rect window;
};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Starts the program, waits until the screen shows its painted window, lets it run on for
// `runOn`, then ends it with SIGTERM and reads its resource usage.
Start startOnce(Screen& screen, const Program& program, const Settings& settings, Clock::duration runOn)
{
    // The previous program has ended; its window must be off the screen too before the pause.
    for (auto deadline = Clock::now() + 5s; !screen.shownWindows().empty(); std::this_thread::sleep_for(10ms))
        if (Clock::now() > deadline)
            fail(std::string("a window is still shown before the start of the ") + program.name + ": " +
                 describe(screen.shownWindows()));
    std::this_thread::sleep_for(settings.pause);
    screen.forgetMappedWindows();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.path), nullptr};
    pid_t pid = 0;
    const auto started = Clock::now();
    if (const int error = posix_spawn(&pid, program.path, &actions, nullptr, argv, environ); error != 0)
        fail(std::string(program.path) + ": " + std::strerror(error));
    posix_spawn_file_actions_destroy(&actions);

    auto abandon = [&](const std::string& why) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(std::string("the ") + program.name + " " + why);
    };
    const auto deadline = started + 30s;
    auto check = [&] {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
            abandon("ended before its window was shown painted");
        if (Clock::now() > deadline)
            abandon("did not show its painted window within 30 s");
    };

    // Its window, once mapped: of the size expected at this scale. On a screen without a window
    // manager the window is where the program puts it.
    const int scale = settings.scale;
    std::optional<Rect> mapped;
    while (!(mapped = screen.nextMappedWindow(10ms)))
        check();
    const Rect window = *mapped;
    if (window.width != start_window::width * scale || window.height != start_window::height * scale)
        abandon("showed another window than the one expected: " + describe({window}));

    // Its pixel, once painted. The time is taken when the answer has come, the first time the
    // X server is known to hold the painted pixels.
    const int x = window.x + start_window::probeX * scale, y = window.y + start_window::probeY * scale;
    while (screen.pixel(x, y) != program.colour) {
        check();
        std::this_thread::sleep_for(settings.poll);
    }
    const auto painted = Clock::now();
    if (const auto shown = screen.shownWindows(); shown != std::vector{window})
        abandon("moved its window, or showed another, while it was being painted: " + describe(shown));

    std::this_thread::sleep_for(runOn);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const bool ended = (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
                       (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!ended)
        fail(std::string("the ") + program.name + " did not end cleanly on SIGTERM");
    return {milliseconds(painted - started), usage.ru_maxrss / 1024.0, window};
}

struct Summary {
    double min, lowerQuartile, median, upperQuartile, max;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto at = [&](double fraction) {
        const double position = fraction * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(position);
        const double above = position - static_cast<double>(below);
        return below + 1 < values.size() ? values[below] * (1 - above) + values[below + 1] * above : values[below];
    };
    return {values.front(), at(0.25), at(0.5), at(0.75), values.back()};
}

int number(const char* option, const char* text)
{
    char* end = nullptr;
    const long value = text ? std::strtol(text, &end, 10) : -1;
    if (!text || *end != '\0' || value < 0 || value > 1'000'000)
        fail(std::string("expected a number after ") + option);
    return static_cast<int>(value);
}

Settings parse(int argc, char** argv, std::vector<const char*>& programs)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&] {
            const char* option = argv[i];
            return number(option, i + 1 < argc ? argv[++i] : nullptr);
        };
        if (arg == "--scale")
            s.scale = next();
        else if (arg == "--starts")
            s.starts = next();
        else if (arg == "--warm-up")
            s.warmUp = next();
        else if (arg == "--memory-starts")
            s.memoryStarts = next();
        else if (arg == "--pause-ms")
            s.pause = std::chrono::milliseconds(next());
        else if (arg == "--settle-ms")
            s.settle = std::chrono::milliseconds(next());
        else if (arg == "--poll-us")
            s.poll = std::chrono::microseconds(next());
        else if (arg.starts_with("--"))
            fail("unknown option " + arg);
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 2 || s.scale < 1 || s.starts < 1 || s.memoryStarts < 1)
        fail("usage: start_bench [--scale N] [--starts N] [--warm-up N] [--memory-starts N] [--pause-ms N] "
             "[--settle-ms N] [--poll-us N] QUIZ MINIMAL");
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> paths;
    const Settings settings = parse(argc, argv, paths);
    // Both programs are started at the scale asked for; at 1 as a pupil's would be, unset.
    if (settings.scale == 1)
        unsetenv("QT_SCALE_FACTOR");
    else
        setenv("QT_SCALE_FACTOR", std::to_string(settings.scale).c_str(), 1);

    Screen screen;
    if (screen.width() < start_window::width * settings.scale || screen.height() < start_window::height * settings.scale)
        fail("the screen is too small for the window at this scale");
    const Program quiz{"quiz", paths[0], start_window::quizColour};
    const Program minimal{"minimal Qt program", paths[1], start_window::minimalColour};

    std::printf("Scale %d, a %d x %d screen; each start %lld ms after the previous program ended, the screen "
                "read every %lld us\n",
                settings.scale, screen.width(), screen.height(), static_cast<long long>(settings.pause.count()),
                static_cast<long long>(settings.poll.count()));
    for (int i = 0; i < settings.warmUp; ++i) {
        const Start q = startOnce(screen, quiz, settings, 0s);
        const Start m = startOnce(screen, minimal, settings, 0s);
        if (i == 0)
            for (const auto& [program, start] : {std::pair{&quiz, q}, std::pair{&minimal, m}})
                std::printf("  the %s's window: %s, read back at (%d, %d)\n", program->name,
                            describe({start.window}).c_str(), start.window.x + start_window::probeX * settings.scale,
                            start.window.y + start_window::probeY * settings.scale);
    }

    std::vector<double> quizTime, minimalTime, quizPeak, minimalPeak;
    for (int i = 0; i < settings.starts; ++i) {
        quizTime.push_back(startOnce(screen, quiz, settings, 0s).milliseconds);
        minimalTime.push_back(startOnce(screen, minimal, settings, 0s).milliseconds);
    }
    for (int i = 0; i < settings.memoryStarts; ++i) {
        quizPeak.push_back(startOnce(screen, quiz, settings, settings.settle).peakMiB);
        minimalPeak.push_back(startOnce(screen, minimal, settings, settings.settle).peakMiB);
    }

    const Summary qt = summarise(quizTime), mt = summarise(minimalTime);
    std::printf("Start until the screen shows the painted window, %d starts each, in turn:\n", settings.starts);
    for (const auto& [name, t] : {std::pair{quiz.name, qt}, std::pair{minimal.name, mt}})
        std::printf("  %-18s median %6.1f ms, quartiles %6.1f to %6.1f, range %6.1f to %6.1f\n", name, t.median,
                    t.lowerQuartile, t.upperQuartile, t.min, t.max);
    std::printf("  ratio of the medians %.3f (target: at most 1.25)\n", qt.median / mt.median);

    const Summary qp = summarise(quizPeak), mp = summarise(minimalPeak);
    std::printf("Peak resident memory, %lld ms after the painted window, %d starts each:\n",
                static_cast<long long>(settings.settle.count()), settings.memoryStarts);
    for (const auto& [name, p] : {std::pair{quiz.name, qp}, std::pair{minimal.name, mp}})
        std::printf("  %-18s median %6.1f MiB, range %6.1f to %6.1f\n", name, p.median, p.min, p.max);
    const std::optional<int> memoryTarget = settings.scale == 1   ? std::optional(16)
                                            : settings.scale == 2 ? std::optional(32)
                                                                  : std::nullopt;
    std::printf("  difference of the medians %+.1f MiB", qp.median - mp.median);
    if (memoryTarget)
        std::printf(" (target: at most +%d MiB)", *memoryTarget);
    std::printf("\n");
    return 0;
}
