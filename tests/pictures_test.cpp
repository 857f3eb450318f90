// The built-in pictures and the icon.

#include "ui/form_description.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A baseline JPEG carries a SOF0 frame marker (FF C0); a progressive one SOF2.
bool isBaselineJpeg(const QByteArray& data)
{
    // Data that does not open with the JPEG start-of-image marker FF D8 is rejected at once; the
    // walk over marker segments starts right after it, at offset 2.
    if (!data.startsWith("\xFF\xD8"))
        return false;
    // Each step needs four bytes at i: the FF, the marker byte and a two-byte big-endian length,
    // so a truncated segment header ends the walk with false.
    for (qsizetype i = 2; i + 3 < data.size();) {
        if (static_cast<unsigned char>(data[i]) != 0xFF)
            return false;
        const unsigned char marker = static_cast<unsigned char>(data[i + 1]);
        if (marker == 0xC0)
            return true;
        // Start of scan (DA) comes after the frame header, so meeting it, or a progressive SOF2,
        // before any SOF0 means the picture is not baseline.
        if (marker == 0xC2 || marker == 0xDA)
            return false;
        const int length = (static_cast<unsigned char>(data[i + 2]) << 8) | static_cast<unsigned char>(data[i + 3]);
        // The length counts its own two bytes but not the marker's, hence the extra 2: a segment
        // of length 16 at offset 2 moves i to 20.
        i += 2 + length;
    }
    return false;
}

// Spread of the grey levels: a flat or nearly flat picture has almost none.
double greySpread(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, squares = 0;
    const double count = double(grey.width()) * grey.height();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            sum += line[x];
            squares += double(line[x]) * line[x];
        }
    }
    // Standard deviation as the root of the mean square less the squared mean: a picture half
    // black and half white has mean 127.5 and spread 127.5.
    const double mean = sum / count;
    return std::sqrt(squares / count - mean * mean);
}

TEST(Pictures, EveryPictureIsABaselineJpegOfItsStoredSize)
{
    for (const ui::ControlDescription& d : ui::controlDescriptions()) {
        if (d.kind != ui::ControlClass::Image)
            continue;
        const std::string name(quiz::controlName(d.name));
        // Each Image control's picture is looked up in the resources under that control's name.
        const QString path = QStringLiteral(":/pictures/%1.jpg").arg(QString::fromStdString(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray data = file.readAll();
        EXPECT_TRUE(isBaselineJpeg(data)) << name;

        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "jpeg") << name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name << ": " << reader.errorString().toStdString();
        // The decoded size must equal the width and height stored in the control's description.
        EXPECT_EQ(image.size(), QSize(d.pictureWidth, d.pictureHeight)) << name;
        EXPECT_FALSE(image.isGrayscale()) << name << " is a colour picture";
        EXPECT_GT(greySpread(image), 20.0) << name << " looks empty";
    }
}

TEST(Pictures, IconIs32By32WithTransparency)
{
    const QImage icon(ui::formDescription().icon);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Only fully opaque pixels are counted, so partly transparent edge pixels add no colours; the
    // distinct colours must then number from 4 to 16.
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255)
                colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 4) << "red, blue and their dark edges";
}

}  // namespace
