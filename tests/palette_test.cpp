// The window keeps its own look on any desktop palette: light, dark or high-contrast. Only the
// credit line takes a colour from the desktop, and the message box of a failing handler, a
// dialog like any other, follows the desktop.

#include "support/desktop_palettes.h"
#include "support/quiz_model.h"
#include "support/window_driver.h"
#include "ui/form_description.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

using quiz::Control;
using namespace quiztest;

namespace {

// Sets the application palette, as the desktop's theme would, for as long as it lives.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    const QPalette saved_ = QApplication::palette();
};

struct Desktop {
    const char* name;
    QPalette palette;
};

std::vector<Desktop> desktops()
{
    return {{"light", QApplication::palette()},
            {"dark", darkDesktopPalette()},
            {"high-contrast", highContrastDesktopPalette()}};
}

// Where a control that sits on the window itself is drawn in it.
QRect placeInWindow(Control c)
{
    const ui::TwipRect& place = ui::describe(c).place;
    return {ui::pixels(place.left), ui::pixels(place.top), ui::pixels(place.width), ui::pixels(place.height)};
}

struct StateGrab {
    WindowState state;
    QImage image;
};

// A run played on a window built under the desktop palette: "Ok", the middle level, "начать",
// the answer B to every question (Tab shows the keyboard focus at the first), then "оценка".
// The window is grabbed in each state it reaches.
std::vector<StateGrab> playRun(const QPalette& desktop)
{
    const DesktopPalette palette(desktop);
    WindowDriver driver;
    QuizModel model;
    std::vector<StateGrab> grabs;
    auto reach = [&](WindowState state, std::vector<Control> clicks, bool tab = false) {
        for (Control c : clicks) {
            driver.click(c);
            model.click(c);
        }
        if (tab)
            driver.key(Qt::Key_Tab);
        EXPECT_EQ(stateName(model.state), std::string(stateName(state)));
        EXPECT_EQ(mismatches(driver.window(), model), std::vector<std::string>());
        grabs.push_back({state, driver.window().grab().toImage().convertToFormat(QImage::Format_RGB32)});
    };
    reach(WindowState::Welcome, {});
    reach(WindowState::ChoosingLevel, {Control::Command3});
    reach(WindowState::LevelChosen, {Control::Option2});
    reach(WindowState::Answering, {Control::Command2, Control::Option5}, true);  // and the keyboard focus shown
    reach(WindowState::LevelFinished, std::vector<Control>(10, Control::Command2));
    reach(WindowState::Graded, {Control::Command1});
    return grabs;
}

TEST(DesktopPalettes, WindowLooksTheSameOnEveryDesktopButForTheCreditLine)
{
    const std::vector<Desktop> all = desktops();
    const std::vector<StateGrab> light = playRun(all.front().palette);
    const QRect creditLine = placeInWindow(Control::Label16);
    for (const Desktop& desktop : std::span(all).subspan(1)) {
        const std::vector<StateGrab> grabs = playRun(desktop.palette);
        ASSERT_EQ(grabs.size(), light.size());
        for (std::size_t i = 0; i < grabs.size(); ++i) {
            const QImage& seen = grabs[i].image;
            const QImage& wanted = light[i].image;
            ASSERT_EQ(seen.size(), wanted.size());
            int differing = 0;
            QPoint first;
            for (int y = 0; y < seen.height(); ++y)
                for (int x = 0; x < seen.width(); ++x)
                    if (!creditLine.contains(x, y) && seen.pixel(x, y) != wanted.pixel(x, y) && differing++ == 0)
                        first = {x, y};
            EXPECT_EQ(differing, 0) << desktop.name << " desktop, state " << stateName(grabs[i].state)
                                    << ": pixels differ from the light desktop's, the first at (" << first.x() << ", "
                                    << first.y() << ")";
        }
    }
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a button's caption against its face, both as drawn. Fusion shades a face
// from top to bottom, so each row of the inside has a face colour of its own: the colour most
// of the row shows. The caption's colour is the one that stands out most from its row's face;
// the result is its contrast against the face of the row where the face comes closest to it.
double captionContrast(const QImage& button)
{
    const QRect inside = button.rect().adjusted(3, 3, -3, -3);
    std::vector<QRgb> faces;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::map<QRgb, int> counts;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[button.pixel(x, y)];
        faces.push_back(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    }
    QRgb caption = faces.front();
    double strongest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb face = faces[static_cast<std::size_t>(y - inside.top())];
            if (const double c = contrast(button.pixel(x, y), face); c > strongest) {
                strongest = c;
                caption = button.pixel(x, y);
            }
        }
    double weakest = strongest;
    for (QRgb face : faces)
        weakest = std::min(weakest, contrast(caption, face));
    return weakest;
}

TEST(DesktopPalettes, CommandCaptionsStandOutFromTheirFaces)
{
    // Each command button in a state where it can be pressed.
    const struct {
        Control button;
        WindowState state;
    } usable[] = {{Control::Command3, WindowState::Welcome},
                  {Control::Command3, WindowState::Graded},
                  {Control::Command2, WindowState::LevelChosen},
                  {Control::Command2, WindowState::Answering},
                  {Control::Command1, WindowState::LevelFinished}};
    for (const Desktop& desktop : desktops()) {
        const std::vector<StateGrab> grabs = playRun(desktop.palette);
        for (const auto& u : usable) {
            const auto grab = std::find_if(grabs.begin(), grabs.end(), [&](const StateGrab& g) { return g.state == u.state; });
            ASSERT_NE(grab, grabs.end());
            const double ratio = captionContrast(grab->image.copy(placeInWindow(u.button)));
            EXPECT_GE(ratio, 4.5) << desktop.name << " desktop, " << quiz::controlName(u.button) << " in state "
                                  << stateName(u.state);
        }
    }
}

std::string hex(const QColor& colour) { return colour.name(QColor::HexArgb).toStdString(); }

TEST(DesktopPalettes, OnTheLightDesktopCaptionsGreyedTextAndFocusAreTheLightPalettes)
{
    // The window's colours where it stores none: each button's caption (the options store
    // their own, for the usable look), greyed caption and keyboard focus, in every group.
    WindowDriver driver;
    const QPalette light = QApplication::palette();
    for (const ui::ControlDescription& d : ui::controlDescriptions()) {
        if (d.kind != ui::ControlClass::CommandButton && d.kind != ui::ControlClass::OptionButton)
            continue;
        const QPalette own = driver.window().control(d.name)->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            std::vector<QPalette::ColorRole> roles = {QPalette::Highlight};
            if (d.kind == ui::ControlClass::CommandButton || group == QPalette::Disabled)
                roles.push_back(QPalette::ButtonText);
            for (QPalette::ColorRole role : roles)
                EXPECT_EQ(hex(own.color(group, role)), hex(light.color(group, role)))
                    << quiz::controlName(d.name) << ", group " << group << ", role " << role;
        }
    }
}

TEST(DesktopPalettes, NoControlTakesAColourFromAChangeOfTheDesktopPalette)
{
    WindowDriver driver;
    std::vector<std::pair<QWidget*, QPalette>> before = {{&driver.window(), driver.window().palette()}};
    for (const ui::ControlDescription& d : ui::controlDescriptions())
        before.emplace_back(driver.window().control(d.name), driver.window().control(d.name)->palette());

    QPalette garish;  // every role of every group in a colour no control has
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            garish.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(255, 0, 255));
    const DesktopPalette palette(garish);
    QCoreApplication::processEvents();
    for (const auto& [widget, own] : before)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = static_cast<QPalette::ColorRole>(role);
                EXPECT_EQ(hex(widget->palette().color(group, r)), hex(own.color(group, r)))
                    << widget->objectName().toStdString() << ", group " << group << ", role " << role;
            }
}

bool shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

TEST(DesktopPalettes, CreditLineTakesTheDesktopsHighlightAndFollowsItsChanges)
{
    const QPalette dark = darkDesktopPalette(), highContrast = highContrastDesktopPalette();
    const DesktopPalette palette(dark);
    WindowDriver driver;
    QWidget* creditLine = driver.window().control(Control::Label16);
    EXPECT_TRUE(shows(creditLine->grab().toImage(), dark.color(QPalette::Highlight)));

    QApplication::setPalette(highContrast);  // the desktop changes its colours while the quiz runs
    QCoreApplication::processEvents();
    const QImage changed = creditLine->grab().toImage();
    EXPECT_TRUE(shows(changed, highContrast.color(QPalette::Highlight)));
    EXPECT_FALSE(shows(changed, dark.color(QPalette::Highlight)));
}

TEST(DesktopPalettes, MessageBoxOfAFailingHandlerFollowsTheDesktop)
{
    QProcess program;
    program.start(QStringLiteral(HANDLER_FAILURE_APP), {QStringLiteral("--dark-desktop")});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QPalette dark = darkDesktopPalette();
    QString wanted = QStringLiteral("message box colours:");
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        wanted += QLatin1Char(' ') + dark.color(role).name();
    EXPECT_TRUE(out.contains(wanted)) << "wanted \"" << wanted.toStdString() << "\" in:\n" << out.toStdString();
}

}  // namespace

