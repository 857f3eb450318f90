// The 39 pictures as the window makes them from its embedded JPEGs: at the size the screen
// shows them, close to the JPEG resized with a good filter, and made again when the window
// comes to a screen of another density.

#include "support/pictures.h"
#include "support/window_driver.h"
#include "ui/picture_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QResource>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using quiztest::jpegResized;
using quiztest::meanDifference;

std::span<const uchar> embeddedJpeg(int number)
{
    const QResource resource(ui::pictureResource(number));
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

TEST(WindowPictures, EveryPictureLooksLikeItsJpegResized)
{
    const QSize shown(295, 295);
    for (int n = 1; n <= 39; ++n) {
        const QImage picture = ui::decodePicture(embeddedJpeg(n), shown);
        ASSERT_EQ(picture.size(), shown) << "Image" << n;
        EXPECT_LT(meanDifference(picture, jpegResized(n, shown)), 3.0) << "Image" << n;
        std::set<QRgb> colours;  // not a blank
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << "Image" << n;
    }
    EXPECT_TRUE(ui::decodePicture(std::span<const uchar>(), shown).isNull()) << "no JPEG";
}

// Pictures asked for at one size, then all made by the helper, then asked for at another size
// while the helper is still at work: each comes at the size asked, as the JPEG decodes.
TEST(WindowPictures, StoreMakesEachPictureAtTheSizeLastAskedFor)
{
    ui::PictureStore store;
    const QSize small(295, 295), large(590, 590);
    EXPECT_EQ(store.picture(7, small), ui::decodePicture(embeddedJpeg(7), small));
    store.makeTheRest();
    for (int n = 1; n <= 39; ++n)
        EXPECT_EQ(store.picture(n, small), ui::decodePicture(embeddedJpeg(n), small)) << "Image" << n;

    EXPECT_EQ(store.picture(39, large), ui::decodePicture(embeddedJpeg(39), large));
    for (int n = 1; n <= 39; ++n)
        EXPECT_EQ(store.picture(n, large).size(), large) << "Image" << n;
    EXPECT_EQ(store.picture(1, small).size(), small) << "and back";
}

// The window moved from an ordinary screen to one twice as dense (the test runs on two
// such screens): its picture is made anew for the denser screen, not stretched.
TEST(WindowPictures, PicturesFollowTheWindowToADenserScreen)
{
    quiztest::WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    auto moveTo = [&](const QString& name) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == name) {
                window.windowHandle()->setScreen(screen);
                window.move(screen->geometry().topLeft() + QPoint(20, 20));
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no screen " << name.toStdString() << " (QT_QPA_PLATFORM=" << qgetenv("QT_QPA_PLATFORM").toStdString() << ")";
    };
    for (const auto& [screen, ratio] : {std::pair{QStringLiteral("ordinary"), 1}, std::pair{QStringLiteral("dense"), 2}}) {
        moveTo(screen);
        ASSERT_EQ(window.devicePixelRatio(), ratio);
        const QImage shot = window.grab().toImage();
        ASSERT_EQ(shot.size(), window.size() * ratio);
        const QRect area = QRect(QPoint(16, 88) * ratio, QSize(297, 297) * ratio).adjusted(ratio, ratio, -ratio, -ratio);
        EXPECT_LT(meanDifference(shot.copy(area), jpegResized(1, area.size())), 3.0) << screen.toStdString();
    }
}

}  // namespace
