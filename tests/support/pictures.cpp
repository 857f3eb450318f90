/*
 * Turns a stored picture into the image expected on screen and measures how far two images differ,
 * as one mean over all pixels and colour channels.
 */
#include "support/pictures.h"

#include "ui/picture_store.h"

#include <cstdlib>

namespace quiztest {

QImage jpegResized(int number, QSize size)
{
    return QImage(ui::pictureResource(number))
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    // Differing sizes or a null image give 255, the largest possible channel difference, so such a
    // pair scores as far apart as it can.
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Two 1x1 images that differ by 30 in red only give 30 / 3 = 10.
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace quiztest
