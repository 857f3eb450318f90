// The 39 pictures as the window holds them: decoded with the window, or from the start of
// the program, each at the size of the picture square less its border.

#include "ui/quiz_window.h"
#include "ui/widgets.h"

#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<QImage> picturesOf(const ui::QuizWindow& window)
{
    std::vector<QImage> pictures;
    for (int n = 1; n <= 39; ++n)
        pictures.push_back(static_cast<ui::PictureControl*>(window.control(quiz::image(n)))->picture());
    return pictures;
}

TEST(WindowPictures, EveryPictureIsDecodedAtTheSizeShown)
{
    ui::QuizWindow window;
    const std::vector<QImage> pictures = picturesOf(window);
    for (int n = 1; n <= 39; ++n) {
        const QImage& picture = pictures[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(picture.size(), QSize(295, 295)) << "Image" << n;
        // Not a blank: a decoded picture has many colours.
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << "Image" << n;
    }
}

TEST(WindowPictures, DecodingFromTheStartOfTheProgramGivesTheSamePictures)
{
    ui::startDecodingPictures();
    ui::QuizWindow early;  // takes the pictures decoded in advance
    ui::QuizWindow own;    // decodes its own
    EXPECT_EQ(picturesOf(early), picturesOf(own));
}

}  // namespace
