// The window on a screen of any density, as desktops with display scaling show it: every
// border a whole line of one thickness, and every picture as sharp as the screen allows.
// Run once for each scale, with QT_SCALE_FACTOR set (1, 1.25, 1.5, 1.75, 2, 3).

#include "support/pictures.h"
#include "support/window_driver.h"
#include "ui/picture_store.h"
#include "ui/widgets.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

using quiz::Control;
using quiztest::WindowDriver;

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb windowBackground = qRgb(0, 0, 64);

double scale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Where the control lies in the grab of the window: its place in the window, scaled, each
// edge rounded to the nearest device pixel.
QRect deviceBox(ui::QuizWindow& window, Control control)
{
    const QWidget* w = window.control(control);
    const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
    const double s = scale();
    const int left = static_cast<int>(std::lround(place.left() * s));
    const int top = static_cast<int>(std::lround(place.top() * s));
    const int right = static_cast<int>(std::lround((place.right() + 1) * s));
    const int bottom = static_cast<int>(std::lround((place.bottom() + 1) * s));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int lineThickness() { return std::max(1, static_cast<int>(std::lround(scale()))); }

QImage grab(ui::QuizWindow& window)
{
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), (QSizeF(window.size()) * scale()).toSize());
    return image;
}

std::string hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16).rightJustified(6, u'0').toStdString(); }

enum class Sides { All, TopAndBottom };

// Walks the sides of `box` in `image`, from outside in, away from the corners: one pixel
// outside, the border's `t` pixels, and the first pixel within. The border must be black and
// exactly `t` thick, and nothing of the control's inside may show beyond it: the pixel
// outside is `outside` where that is known, and never black or the control's `inside`.
void expectWholeBorder(const QImage& image, const QRect& box, int t, const std::string& name,
                       std::optional<QRgb> inside, std::optional<QRgb> outside, Sides which = Sides::All)
{
    struct Side {
        const char* name;
        QPoint start, along, inward;
        int length;
    };
    const Side sides[] = {
        {"top", box.topLeft(), {1, 0}, {0, 1}, box.width()},
        {"bottom", box.bottomLeft(), {1, 0}, {0, -1}, box.width()},
        {"left", box.topLeft(), {0, 1}, {1, 0}, box.height()},
        {"right", box.topRight(), {0, 1}, {-1, 0}, box.height()},
    };
    for (const Side& side : std::span(sides, which == Sides::All ? 4 : 2)) {
        int faults = 0;
        std::string first;
        for (int i = t + 2; i < side.length - t - 2; ++i) {
            const QPoint edge = side.start + side.along * i;
            auto at = [&](int depth) { return image.pixel(edge + side.inward * depth); };
            std::string fault;
            if (at(-1) == black || at(-1) == inside || (outside && at(-1) != *outside))
                fault = "the pixel outside is " + hex(at(-1));
            for (int d = 0; d < t && fault.empty(); ++d)
                if (at(d) != black)
                    fault = "border pixel " + std::to_string(d) + " is " + hex(at(d));
            if (fault.empty() && inside && at(t) != *inside)
                fault = "the first pixel inside is " + hex(at(t));
            if (!fault.empty() && faults++ == 0)
                first = fault + " at " + std::to_string(edge.x()) + "," + std::to_string(edge.y());
        }
        EXPECT_EQ(faults, 0) << name << ", " << side.name << " side: " << first;
    }
}

class WindowAtScale : public testing::Test {
protected:
    void SetUp() override { ASSERT_DOUBLE_EQ(driver.window().devicePixelRatio(), scale()); }

    QRect pictureArea()
    {
        const int t = lineThickness();
        return deviceBox(driver.window(), Control::Image1).adjusted(t, t, -t, -t);
    }

    void expectPictureShown(const QImage& grabbed, int number)
    {
        EXPECT_EQ(quiztest::WindowDriver::pictureSeen(driver.window()), "Image" + std::to_string(number));
        // As sharp as the screen allows: close to the stored JPEG resized to the same device pixels.
        const QRect area = pictureArea();
        EXPECT_LT(quiztest::meanDifference(grabbed.copy(area), quiztest::jpegResized(number, area.size())), 5.0)
            << "Image" << number;
    }

    WindowDriver driver;
};

// The answer labels and the picture square right after start, and the ten progress cells
// and the end picture once a level is played; no step waits for a picture to be ready.
TEST_F(WindowAtScale, BordersAreWholeAndPicturesSharp)
{
    ui::QuizWindow& window = driver.window();
    const int t = lineThickness();
    const QRgb grey = qRgb(213, 214, 223);

    QImage shot = grab(window);
    for (int n = 1; n <= 5; ++n)
        expectWholeBorder(shot, deviceBox(window, quiz::label(n)), t, "Label" + std::to_string(n), grey, std::nullopt);
    expectWholeBorder(shot, deviceBox(window, Control::Image1), t, "picture square", std::nullopt, windowBackground);
    expectPictureShown(shot, 1);

    driver.click(Control::Command3);
    driver.click(Control::Option2);
    driver.click(Control::Command2);
    shot = grab(window);
    expectPictureShown(shot, 15);
    for (int q = 1; q <= 10; ++q) {
        driver.click(quiz::option(4 + q % 4));
        driver.click(Control::Command2);
    }
    shot = grab(window);
    expectPictureShown(shot, 39);
    expectWholeBorder(shot, deviceBox(window, Control::Image1), t, "picture square", std::nullopt, windowBackground);

    // The cells overlap by a window pixel, so each shows its own top and bottom; across the
    // row, the cells' insides are parted by single lines of the same thickness.
    for (int n = 6; n <= 15; ++n) {
        const QRgb inside = static_cast<ui::LabelControl*>(window.control(quiz::label(n)))->backColor().rgb();
        expectWholeBorder(shot, deviceBox(window, quiz::label(n)), t, "Label" + std::to_string(n), inside,
                          windowBackground, Sides::TopAndBottom);
    }
    const QRect first = deviceBox(window, Control::Label6), last = deviceBox(window, Control::Label15);
    const int y = first.top() + t + 1;  // above the digits
    std::vector<int> lines;
    int run = 0;
    EXPECT_EQ(shot.pixel(first.left() - 1, y), windowBackground);
    EXPECT_EQ(shot.pixel(last.right() + 1, y), windowBackground);
    for (int x = first.left(); x <= last.right() + 1; ++x) {
        if (shot.pixel(x, y) == black) {
            ++run;
        } else if (run > 0) {
            lines.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(lines, std::vector<int>(11, t)) << "the lines between and around the cells";
}

}  // namespace
