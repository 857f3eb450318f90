// The 39 pictures as the window holds them: decoded with the window, or from the start of
// the program, each at the size of the picture square less its border.

#include "ui/quiz_window.h"
#include "ui/widgets.h"

#include <gtest/gtest.h>
#include <cstdlib>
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

// The window's own decoding against Qt's, scaled smoothly to the same size: compared in
// blocks of 5 x 5 pixels, so that the dither and the two ways of scaling do not count.
TEST(WindowPictures, EveryPictureLooksAsQtDecodesIt)
{
    ui::QuizWindow window;
    const std::vector<QImage> pictures = picturesOf(window);
    constexpr int block = 5;
    for (int n = 1; n <= 39; ++n) {
        const QImage shown = pictures[static_cast<std::size_t>(n - 1)].convertToFormat(QImage::Format_RGB32);
        const QImage reference = QImage(ui::pictureResource(n))
                                     .convertToFormat(QImage::Format_RGB32)
                                     .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_EQ(reference.size(), QSize(295, 295)) << "Image" << n;
        double sum = 0;
        int worst = 0, blocks = 0;
        for (int by = 0; by + block <= shown.height(); by += block)
            for (int bx = 0; bx + block <= shown.width(); bx += block) {
                int difference = 0;
                for (int shift : {16, 8, 0}) {
                    int own = 0, qt = 0;
                    for (int y = by; y < by + block; ++y)
                        for (int x = bx; x < bx + block; ++x) {
                            own += (shown.pixel(x, y) >> shift) & 0xFF;
                            qt += (reference.pixel(x, y) >> shift) & 0xFF;
                        }
                    difference = std::max(difference, std::abs(own - qt) / (block * block));
                }
                sum += difference;
                worst = std::max(worst, difference);
                ++blocks;
            }
        EXPECT_LT(sum / blocks, 8.0) << "Image" << n;
        EXPECT_LT(worst, 48) << "Image" << n;
    }
}

TEST(WindowPictures, DecodingFromTheStartOfTheProgramGivesTheSamePictures)
{
    ui::startLoadingEarly();
    ui::QuizWindow early;  // takes the pictures decoded in advance
    ui::QuizWindow own;    // decodes its own
    EXPECT_EQ(picturesOf(early), picturesOf(own));
}

}  // namespace
