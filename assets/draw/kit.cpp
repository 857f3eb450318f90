#include "kit.h"

#include <QFontDatabase>
#include <QString>
#include <cstdio>

namespace art {

namespace {

struct FontFile {
    const char* dir;
    const char* file;
};

constexpr FontFile fontFiles[] = {
    {ART_PARATYPE_DIR, "PTF75F.ttf"},  // PT Serif Bold
    {ART_PARATYPE_DIR, "PTF76F.ttf"},  // PT Serif Bold Italic
    {ART_PARATYPE_DIR, "PTF55F.ttf"},  // PT Serif
    {ART_PARATYPE_DIR, "PTS75F.ttf"},  // PT Sans Bold
    {ART_PARATYPE_DIR, "PTS55F.ttf"},  // PT Sans
    {ART_PARATYPE_DIR, "PTN77F.ttf"},  // PT Sans Narrow Bold
    {ART_DEJAVU_DIR, "DejaVuSerif-Bold.ttf"},
    {ART_DEJAVU_DIR, "DejaVuSans-Bold.ttf"},
};

QFont face(const char* family, int pixelSize, bool bold, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

bool loadFonts()
{
    bool ok = true;
    for (const FontFile& f : fontFiles) {
        const QString path = QString::fromLatin1(f.dir) + '/' + QString::fromLatin1(f.file);
        if (QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr, "picture font missing: %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

QFont serif(int pixelSize, bool bold, bool italic) { return face("PT Serif", pixelSize, bold, italic); }
QFont sans(int pixelSize, bool bold) { return face("PT Sans", pixelSize, bold); }
QFont sansNarrow(int pixelSize) { return face("PT Sans Narrow", pixelSize, true); }
QFont greekSerif(int pixelSize) { return face("DejaVu Serif", pixelSize, true); }
QFont greekSans(int pixelSize) { return face("DejaVu Sans", pixelSize, true); }

}  // namespace art
