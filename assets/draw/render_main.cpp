// The shared entry point of the drawing programs.
//
//   draw_GROUP --out DIR                 write every picture of the group as DIR/NAME.jpg
//   draw_GROUP --preview DIR [NAME...]   write NAME.png at full size and NAME-297.png as the window shows it
//   draw_GROUP --icon IN.xpm OUT.png     convert the window icon (used by draw_window); OUT may be .ico

#include "kit.h"
#include "picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QStringList>
#include <cstdio>

namespace {

QImage render(const art::Picture& picture)
{
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        picture.draw(painter, picture.size);
    }
    constexpr int dotsPerMetreAt96Dpi = 3780;
    image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt96Dpi);
    return image;
}

bool writeJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(false);  // baseline
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: draw --out DIR | --preview DIR [NAME...] | --icon IN.xpm OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();

    if (args[0] == "--icon") {
        if (args.size() != 3)
            return usage();
        QImage icon(args[1]);
        if (icon.isNull() || icon.size() != QSize(32, 32)) {
            std::fprintf(stderr, "icon %s is not a 32 x 32 picture\n", qPrintable(args[1]));
            return 1;
        }
        return icon.save(args[2]) ? 0 : 1;  // the format follows the file name: .png, or .ico for Windows
    }

    if (!art::loadFonts())
        return 1;

    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path()))
        return 1;
    const bool preview = args[0] == "--preview";
    if (!preview && args[0] != "--out")
        return usage();
    const QStringList only = args.mid(2);

    for (const art::Picture& picture : art::pictures()) {
        const QString name = QString::fromLatin1(picture.name);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const QImage image = render(picture);
        if (!preview) {
            if (!writeJpeg(image, dir.filePath(name + ".jpg")))
                return 1;
            continue;
        }
        image.save(dir.filePath(name + ".png"));
        image.scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(dir.filePath(name + "-297.png"));
    }
    return 0;
}
