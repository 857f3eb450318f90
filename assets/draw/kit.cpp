/*
 * A drawing kit for the pictures: it registers the picture fonts, supplies a seeded random source
 * and colour mixing, and turns text, speech bubbles, procedural grounds, starfields, arrows,
 * particles, nuclide reactions, a periodic table and a magnetic-field diagram into painter calls.
 * Text never goes through drawText: faceRuns splits a string between the ParaType face and a
 * DejaVu fallback, textPath and linesPath build QPainterPaths from the runs, and paintPath strokes
 * then fills them. The grounds and the nebula share one noise stack, hash3 to lattice to
 * valueNoise to fbm and voronoi, and every random choice comes from a seed, so the same seed
 * always gives the same picture. loadFonts must have registered the faces before any family name
 * here can resolve to them.
 */
#include "kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace art {

namespace {

// One font file to register: a directory and a file name, joined with '/' by loadFonts.
struct FontFile {
    const char* dir;
    const char* file;
};

// Every face the kit asks for by family name; loadFonts registers each entry in order.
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

// Builds a font by family name with a pixel size rather than a point size; linesPath, richPath and
// the other layout code read pixelSize(), so fonts made here give them real sizes.
QFont face(const char* family, int pixelSize, bool bold, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Antialiasing is only preferred; the glyphs end up as paths filled by the painter in any
    // case.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

// Keeps going after a failure, so one missing file does not stop the rest from registering; each
// failure is reported on stderr.
bool loadFonts()
{
    bool ok = true;
    for (const FontFile& f : fontFiles) {
        const QString path = QString::fromLatin1(f.dir) + '/' + QString::fromLatin1(f.file);
        // addApplicationFont returns a negative id when the file cannot be loaded, which is taken
        // as missing.
        if (QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr, "picture font missing: %s\n", qPrintable(path));
            ok = false;
        }
    }
    // True only if every entry in fontFiles was registered.
    return ok;
}

QFont serif(int pixelSize, bool bold, bool italic) { return face("PT Serif", pixelSize, bold, italic); }
QFont sans(int pixelSize, bool bold) { return face("PT Sans", pixelSize, bold); }
QFont sansNarrow(int pixelSize) { return face("PT Sans Narrow", pixelSize, true); }
// The two DejaVu helpers are always bold, matching the weight that fallbackFor always sets.
QFont greekSerif(int pixelSize) { return face("DejaVu Serif", pixelSize, true); }
QFont greekSans(int pixelSize) { return face("DejaVu Sans", pixelSize, true); }

// ---------------------------------------------------------------------------------------------
// Small utilities

Random::Random(quint32 seed) : state_(quint64(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // The seed is spread over 64 bits by a multiply and add, and the first four outputs are thrown
    // away, so that nearby seeds such as 1 and 2 start from states that differ in all their bits.
    for (int i = 0; i < 4; ++i)
        next();
}

quint32 Random::next()
{
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Multiplies the shifted state and keeps only the upper 32 bits of the 64-bit product as the
    // output.
    return quint32((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Divides by 2^32, so the result lies in [0, 1) and never reaches 1.
double Random::uniform() { return next() / 4294967296.0; }
// Maps [0, 1) linearly onto [low, high); uniform(-20, 20) gives values from -20 up to just below
// 20.
double Random::uniform(double low, double high) { return low + (high - low) * uniform(); }
int Random::range(int low, int high)
{
    // An empty or reversed range yields low without drawing a number, so the sequence that follows
    // is not advanced.
    if (high <= low)
        return low;
    // Both ends are inclusive: range(1, 6) takes next() % 6, which is 0..5, and adds 1 to give
    // 1..6.
    return low + int(next() % quint32(high - low + 1));
}
// Approximates a standard normal value: the sum of twelve uniforms has mean 6 and variance 1, so
// subtracting 6 centres it, and the result always lies in [-6, 6).
double Random::gauss()
{
    double s = 0;
    for (int i = 0; i < 12; ++i)
        s += uniform();
    return s - 6.0;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Both colours are converted to RGB first, so HSV or other specs blend channel by channel in
    // RGB.
    const QColor x = a.toRgb(), y = b.toRgb();
    // Linear interpolation per channel: t = 0 gives a, t = 1 gives b, and t outside [0, 1]
    // extrapolates but is clamped to the valid range.
    auto m = [t](double u, double v) { return std::clamp(u + (v - u) * t, 0.0, 1.0); };
    // Alpha is blended as well, so mixing with an opaque colour also moves a translucent colour
    // towards opaque.
    return QColor::fromRgbF(m(x.redF(), y.redF()), m(x.greenF(), y.greenF()), m(x.blueF(), y.blueF()),
                            m(x.alphaF(), y.alphaF()));
}

namespace {

// Pi written out, since the standard library offers no portable constant before C++20.
constexpr double pi = 3.14159265358979323846;

QPointF unit(QPointF v)
{
    // Length of the vector, used to normalise it.
    const double len = std::hypot(v.x(), v.y());
    // A zero-length vector gets the fixed direction (1, 0) instead of a division by zero, so
    // arrows and tails between coincident points still get a direction.
    return len > 1e-9 ? v / len : QPointF(1, 0);
}

// A quarter turn of the vector: (1, 0) becomes (0, 1), which on a y-down screen points straight
// down.
QPointF normal(QPointF v) { return QPointF(-v.y(), v.x()); }

// Does the character need the DejaVu face (Greek, or missing from the ParaType face)?
bool needsFallback(char32_t c, const QFontMetricsF& metrics)
{
    // The whole Greek and Coptic block always goes to the fallback face, even when the ParaType
    // face has those glyphs.
    if (c >= 0x0370 && c <= 0x03FF)
        return true;
    // A space never forces the fallback, so text like "α β" splits into three runs: α in DejaVu,
    // the space in the main face, β in DejaVu.
    if (c == ' ')
        return false;
    // Any other code point goes to the fallback only when the main face lacks a glyph for it.
    return !metrics.inFontUcs4(c);
}

QFont fallbackFor(const QFont& font)
{
    // The fallback family is chosen by the substring "Sans" in the family name, so PT Sans and PT
    // Sans Narrow both fall back to DejaVu Sans and anything else to DejaVu Serif.
    const bool isSans = font.family().contains(QLatin1String("Sans"));
    QFont f = isSans ? greekSans(1) : greekSerif(1);
    // A point-sized font is converted at 1.33 pixels per point and truncated: 12 pt gives
    // int(15.96) = 15 px.
    f.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 1.33));
    f.setItalic(font.italic());
    // The fallback is always bold, whatever the weight of the main font.
    f.setBold(true);
    return f;
}

// A text split into runs of one face each.
struct Run {
    // The characters of one run, all drawn in the same face.
    QString text;
    // Either the caller's font or its fallback, fixed when the run is started.
    QFont font;
    // Tells whether the run uses the fallback face; faceRuns starts a new run whenever this
    // changes.
    bool fallback;
};

std::vector<Run> faceRuns(const QString& text, const QFont& font)
{
    // Characters are taken one code point at a time, so surrogate pairs stay whole.
    std::vector<Run> runs;
    const QFontMetricsF metrics(font);
    const QFont fallback = fallbackFor(font);
    const auto codepoints = text.toUcs4();
    for (char32_t c : codepoints) {
        const bool alt = needsFallback(c, metrics);
        const QString s = QString::fromUcs4(&c, 1);
        // A new run begins with the first character or whenever the face changes; "H+α" gives the
        // runs "H+" in the main font and "α" in the fallback.
        if (runs.empty() || runs.back().fallback != alt)
            runs.push_back({s, alt ? fallback : font, alt});
        else
            runs.back().text += s;
    }
    // Empty text yields no runs, so textPath gives an empty path and textWidth gives 0.
    return runs;
}

// Cap height comes from the font's metrics; the line layouts place baselines by it rather than by
// ascent.
double capHeight(const QFont& font) { return QFontMetricsF(font).capHeight(); }

QFont sized(const QFont& font, double pixelSize)
{
    QFont f = font;
    // The pixel size is rounded to the nearest integer and kept at least 1, since QFont pixel
    // sizes are integers; 24.8 becomes 25 and 0.3 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    return f;
}

void paintPath(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
               double outlineWidth)
{
    // The painter state is saved because strokePath and fillPath are given their own pen and
    // brush.
    p.save();
    // No outline is drawn when the outline colour is fully transparent or its width is not
    // positive.
    if (outline.alpha() > 0 && outlineWidth > 0) {
        // The stroke is twice the requested width and is drawn before the fill, so the fill covers
        // the inner half and only outlineWidth shows outside the glyphs.
        QPen pen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, fill);
    p.restore();
}

}  // namespace

QPainterPath textPath(const QString& text, const QFont& font, QPointF baseline)
{
    // Runs are laid out one after another along one baseline, starting at baseline.x().
    QPainterPath path;
    double x = baseline.x();
    for (const Run& run : faceRuns(text, font)) {
        path.addText(QPointF(x, baseline.y()), run.font, run.text);
        // Each run advances the pen by its own face's advance, so the fallback runs sit flush
        // against the main runs.
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return path;
}

double textWidth(const QString& text, const QFont& font)
{
    // Sums the same advances that textPath uses, so a width measured here matches the path that
    // textPath builds.
    double w = 0;
    for (const Run& run : faceRuns(text, font))
        w += QFontMetricsF(run.font).horizontalAdvance(run.text);
    return w;
}

namespace {

// The paths of several lines laid out in rect as drawTextCentered does.
QPainterPath linesPath(const QRectF& rect, const QStringList& lines, const QFont& font, double lineSpacing,
                       Qt::Alignment align)
{
    // Needs a pixel-sized font: the line pitch is pixelSize times lineSpacing. With 2 lines, 40
    // px, spacing 1.2 and a cap height of 28, pitch is 48 and blockHeight is 48 + 28 = 76.
    const double pitch = font.pixelSize() * lineSpacing;
    const double cap = capHeight(font);
    // The block runs from the cap top of the first line to the baseline of the last, so descenders
    // are ignored when centring.
    const double blockHeight = (lines.size() - 1) * pitch + cap;
    // Centred by default: with a rect centred at y = 100 and blockHeight 76, top is 62, and the
    // baselines fall at 90 and 138.
    double top = rect.center().y() - blockHeight / 2;
    // At the top, the first line gets half the gap between pitch and cap height above it; at the
    // bottom, the last baseline sits a quarter of the pixel size above the rect's bottom.
    if (align & Qt::AlignTop)
        top = rect.top() + (pitch - cap) * 0.5;
    else if (align & Qt::AlignBottom)
        top = rect.bottom() - blockHeight - font.pixelSize() * 0.25;
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        // Each line is measured and aligned on its own, so lines of different widths are each
        // centred, or each flush left or flush right.
        const double w = textWidth(lines[i], font);
        double x = rect.center().x() - w / 2;
        if (align & Qt::AlignLeft)
            x = rect.left();
        else if (align & Qt::AlignRight)
            x = rect.right() - w;
        // The baseline of line i is its cap top plus the cap height, stepped down by i pitches.
        path.addPath(textPath(lines[i], font, QPointF(x, top + cap + i * pitch)));
    }
    return path;
}

}  // namespace

void drawTextCentered(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, double outlineWidth, double lineSpacing,
                      Qt::Alignment align)
{
    // Lines are split on '\n'; an empty string still yields one empty line and so draws nothing.
    const QPainterPath path = linesPath(rect, text.split('\n'), font, lineSpacing, align);
    paintPath(p, path, fill, outline, outlineWidth);
}

void drawGradientText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                      const QColor& top, const QColor& bottom, const QColor& outline, double outlineWidth,
                      double lineSpacing)
{
    const QPainterPath path = linesPath(rect, text.split('\n'), font, lineSpacing, Qt::AlignCenter);
    // The gradient spans the actual ink of the text, so top is the colour at the highest glyph and
    // bottom the colour at the lowest, whatever the size of rect.
    const QRectF box = path.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    paintPath(p, path, gradient, outline, outlineWidth);
}

void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill, const QColor& frame, double frameWidth,
               double radius)
{
    p.save();
    p.setPen(frameWidth > 0 ? QPen(frame, frameWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin)
                            : QPen(Qt::NoPen));
    p.setBrush(fill);
    const QRectF r = rect.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2);
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Noise for the grounds and the sky

namespace {

quint32 hash3(int x, int y, quint32 seed)
{
    // Hashes a grid cell and a seed into 32 bits; the unsigned arithmetic wraps, and negative
    // coordinates are handled through the cast to quint32.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Maps the hash onto [0, 1], both ends included, as the value at one grid corner.
double lattice(int x, int y, quint32 seed) { return hash3(x, y, seed) / 4294967295.0; }

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so the noise has
// no creases at cell borders.
double smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise in [0, 1] with cells of one unit.
double valueNoise(double x, double y, quint32 seed)
{
    // floor rather than truncation keeps negative coordinates in the right cell: -0.3 belongs to
    // cell -1, not to cell 0.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = smooth(x - xi), fy = smooth(y - yi);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    // Bilinear blend of the four corner values with smoothed weights, the same as lerp(lerp(a, b,
    // fx), lerp(c, d, fx), fy); at a lattice point it returns that point's value.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Fractal noise in roughly [-1, 1]: `scale` is the size of the largest features in pixels.
double fbm(double x, double y, double scale, int octaves, quint32 seed)
{
    // Octaves are added with halving amplitudes and the sum is divided by their total, so with
    // three octaves the weights are 1, 0.5 and 0.25 over 1.75 and the result stays within [-1, 1].
    double sum = 0, amp = 1, norm = 0, f = 1.0 / scale;
    for (int o = 0; o < octaves; ++o) {
        // Each octave uses its own seed, offset by 101 per octave, so the layers are not copies of
        // each other at different scales.
        sum += amp * (valueNoise(x * f, y * f, seed + quint32(o) * 101u) * 2 - 1);
        norm += amp;
        amp *= 0.5;
        // The frequency grows by just over double per octave.
        f *= 2.03;
    }
    return sum / norm;
}

// Voronoi over a jittered grid: distance to the nearest and second nearest point, and the cell id.
struct Cell {
    // Distances from the sample to the nearest and second-nearest feature points; f2 - f1 is small
    // near the border between two cells.
    double f1, f2;
    // The hash of the nearest cell, from which the grounds take per-cell colours and flags.
    quint32 id;
};

Cell voronoi(double x, double y, double size, double jitter, bool hex, quint32 seed)
{
    double rowShift = 0;
    // Hex rows are spaced 0.866 of the cell size apart and odd rows shift by half a cell, which
    // puts the points on a triangular lattice.
    const double sy = hex ? size * 0.866 : size;
    const int cy = int(std::floor(y / sy));
    Cell best{1e9, 1e9, 0};
    // A 5 by 5 block of cells around the sample is searched; with jitter up to 1 a point moves at
    // most half a cell, so the two nearest points lie inside this block.
    for (int j = cy - 2; j <= cy + 2; ++j) {
        rowShift = hex && (j & 1) ? size * 0.5 : 0;
        // The column is found after removing the row's shift, so on shifted rows the block stays
        // centred on the sample.
        const int cx = int(std::floor((x - rowShift) / size));
        for (int i = cx - 2; i <= cx + 2; ++i) {
            const quint32 h = hash3(i, j, seed);
            // The low and high 16 bits of the hash give the x and y jitter, each within ±jitter/2
            // cells of the cell centre.
            const double jx = ((h & 0xFFFF) / 65535.0 - 0.5) * jitter;
            const double jy = ((h >> 16) / 65535.0 - 0.5) * jitter;
            const double px = (i + 0.5 + jx) * size + rowShift;
            const double py = (j + 0.5 + jy) * sy;
            const double d = std::hypot(x - px, y - py);
            // A new nearest point pushes the old nearest down into second place; otherwise the
            // point may only replace the second nearest.
            if (d < best.f1) {
                best.f2 = best.f1;
                best.f1 = d;
                best.id = h;
            } else if (d < best.f2) {
                best.f2 = d;
            }
        }
    }
    return best;
}

// Rounds to the nearest integer before clamping to a channel value.
int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// Unlike the shade in the ink header, this one adds a delta in channel units to all three channels
// and returns an opaque QRgb: base (100, 100, 100) with delta -26 gives (74, 74, 74).
QRgb shade(const QColor& base, double delta)
{
    return qRgb(clamp255(base.red() + delta), clamp255(base.green() + delta), clamp255(base.blue() + delta));
}

// Adds a separate delta to each channel; the granite flecks use it for a warm tint.
QRgb tint(const QColor& base, double dr, double dg, double db)
{
    return qRgb(clamp255(base.red() + dr), clamp255(base.green() + dg), clamp255(base.blue() + db));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Grounds

void fillGround(QPainter& p, const QRectF& rect, const QColor& base, Ground ground, quint32 seed,
                double contrast)
{
    // The rect is widened to whole pixels, and the pattern is computed in the image's own
    // coordinates, so the same seed gives the same pattern wherever rect is placed.
    const QRect area = rect.toAlignedRect();
    if (area.isEmpty())
        return;
    // A plain ground is a flat fill with no image and no random draws.
    if (ground == Ground::Plain) {
        p.fillRect(rect, base);
        return;
    }
    const int w = area.width(), h = area.height();
    // contrast scales every light and dark shift: 0 gives the flat base colour and 2 doubles every
    // shift.
    const double k = contrast;
    // An opaque image; every branch below writes or paints every pixel before the image is drawn.
    QImage image(w, h, QImage::Format_RGB32);
    // All random choices for the motifs and thread offsets come from this one generator, so
    // changing the order or number of draws changes the whole pattern for a given seed.
    Random rnd(seed);

    if (ground == Ground::Leaves || ground == Ground::Waves) {
        // Painted patterns: a slightly mottled base, then motifs a little lighter and darker.
        for (int y = 0; y < h; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = shade(base, 5 * k * fbm(x, y, 90, 3, seed));
        }
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        // The motif colours move 16% towards white and 10% towards black at contrast 1.
        const QColor light = mix(base, Qt::white, 0.16 * k), dark = mix(base, Qt::black, 0.10 * k);
        if (ground == Ground::Leaves) {
            // Leaves sit on a grid 70 px apart across and 56 px apart down, starting half a step
            // outside the image so that edge leaves are cut off rather than missing.
            const double step = 70;
            for (double gy = -step / 2; gy < h + step; gy += step * 0.8) {
                for (double gx = -step / 2; gx < w + step; gx += step) {
                    // A row is shifted by half a step where int(gy / step) is odd, and each leaf
                    // is moved up to 20 px across and 16 px down or up.
                    const QPointF c(gx + rnd.uniform(-20, 20) + (int(gy / step) % 2) * step / 2,
                                    gy + rnd.uniform(-16, 16));
                    // The width is 32% to 42% of the length, so a 40 px leaf is about 13 to 17 px
                    // wide.
                    const double len = rnd.uniform(34, 52), wid = len * rnd.uniform(0.32, 0.42);
                    q.save();
                    q.translate(c);
                    q.rotate(rnd.uniform(0, 360));
                    QPainterPath leaf;
                    // Two quadratic curves from tip to tip through controls at ±wid give the
                    // pointed oval of the leaf.
                    leaf.moveTo(-len / 2, 0);
                    leaf.quadTo(0, -wid, len / 2, 0);
                    leaf.quadTo(0, wid, -len / 2, 0);
                    // About 55% of the leaves are light with a dark midrib and the rest dark with
                    // a light one.
                    const bool lighter = rnd.uniform() < 0.55;
                    q.fillPath(leaf, lighter ? light : dark);
                    q.setPen(QPen(lighter ? dark : light, 1.6));
                    // The midrib starts 6 px beyond one tip as a stalk and stops 4 px short of the
                    // other.
                    q.drawLine(QPointF(-len / 2 - 6, 0), QPointF(len / 2 - 4, 0));
                    q.restore();
                }
            }
        } else {
            // Wave rows are 34 px apart, starting at y = 10, each a sine with a 90 px period and
            // its own phase and amplitude of 5 to 8 px.
            const double pitch = 34, wave = 90;
            int row = 0;
            for (double y0 = 10; y0 < h + pitch; y0 += pitch, ++row) {
                QPainterPath path;
                const double phase = rnd.uniform(0, 2 * pi), amp = rnd.uniform(5, 8);
                // Sampled every 4 px from x = -4 to past the right edge; only the first sample, at
                // -4, passes the x < -3 test and starts the subpath.
                for (double x = -4; x <= w + 4; x += 4) {
                    const QPointF pt(x, y0 + amp * std::sin(x / wave * 2 * pi + phase));
                    if (x < -3)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
                // Rows alternate between the light colour and light blended 35% back towards the
                // base.
                q.setPen(QPen(row % 2 ? light : mix(light, base, 0.35), 2.5, Qt::SolidLine, Qt::RoundCap));
                q.drawPath(path);
                q.setPen(QPen(dark, 1.5));
                // A thinner dark copy 4 px lower acts as a shadow under each crest line.
                q.drawPath(path.translated(0, 4));
            }
        }
        // The image painter must be ended before the image is drawn onto p.
        q.end();
        p.drawImage(area.topLeft(), image);
        return;
    }

    // Per-row and per-column thread variations for the woven grounds.
    std::vector<double> rows(h), cols(w);
    // Each row and each column of threads gets its own offset, normal with a spread of 0.5, which
    // Linen and Canvas use for streaks along whole rows and columns.
    for (double& v : rows)
        v = rnd.gauss() * 0.5;
    for (double& v : cols)
        v = rnd.gauss() * 0.5;

    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double d = 0;
            // Per-pixel grain in [-0.5, 0.5], shared by every woven ground.
            const double fine = lattice(x, y, seed + 7) - 0.5;
            switch (ground) {
            case Ground::Linen:
                d = 7 * (rows[y] + cols[x]) + 6 * fine + 4 * fbm(x, y, 120, 3, seed);
                break;
            case Ground::Canvas: {
                // Canvas weaves in 3 by 3 pixel blocks laid as a checkerboard: over blocks shade
                // across x, under blocks across y.
                const bool over = ((x / 3) + (y / 3)) % 2 == 0;
                // For positions 0, 1 and 2 within a block the sine gives 0.5, 1 and 0.5, so 9 *
                // thread - 5 gives -0.5, 4 and -0.5: a raised thread with darker sides.
                const double thread = over ? std::sin((x % 3 + 0.5) / 3 * pi) : std::sin((y % 3 + 0.5) / 3 * pi);
                d = 9 * thread - 5 + 4 * (rows[y] + cols[x]) + 4 * fine + 4 * fbm(x, y, 140, 3, seed);
                break;
            }
            case Ground::Paper:
                // A stretched layer, fast in x and slow in y, adds fibres about 4 px wide and 30
                // px tall on top of the broad mottle.
                d = 5 * fbm(x, y, 160, 4, seed) + 5 * fine + 3 * fbm(x * 3, y * 0.4, 12, 2, seed + 3);
                break;
            case Ground::CrumpledPaper: {
                // A creased height field, lit from the upper left.
                auto height = [&](double u, double v) {
                    double s = 0, amp = 1, f = 1.0 / 110;
                    for (int o = 0; o < 4; ++o) {
                        s += amp * (1 - std::abs(valueNoise(u * f, v * f, seed + quint32(o) * 37u) * 2 - 1));
                        amp *= 0.5;
                        f *= 2.1;
                    }
                    return s;
                };
                // Central differences of the height field give the slope in x and in y.
                const double hx = height(x + 1, y) - height(x - 1, y);
                const double hy = height(x, y + 1) - height(x, y - 1);
                // Slopes that rise towards the lower right darken and those that fall brighten, so
                // light appears to come from the upper left; the large gain is clamped to ±22
                // before contrast.
                d = -260 * (hx * 0.7 + hy * 0.7) + 3 * fine;
                d = std::clamp(d, -22.0, 22.0);
                break;
            }
            case Ground::Mottled:
                d = 14 * fbm(x, y, 110, 4, seed) + 3 * fine;
                break;
            case Ground::Marble: {
                const double turb = fbm(x, y, 150, 5, seed);
                // Sine bands run along the direction (0.6, 0.8) and repeat about every 377 px (2π
                // times 60), bent by the turbulence by up to about 5 radians.
                const double v = std::sin((x * 0.6 + y * 0.8) / 60.0 + turb * 5.0);
                // The 14th power keeps the vein only where the sine is near zero, so veins are
                // thin dark lines up to 30 units deep.
                const double vein = std::pow(1 - std::abs(v), 14);
                d = 6 * fbm(x, y, 90, 3, seed + 5) - 30 * vein + 2 * fine;
                break;
            }
            case Ground::Granite: {
                // Flecks are decided per 2 by 2 pixel block: 9% of blocks get dark flecks, 5%
                // light ones and 4% warm ones.
                const double r = lattice(x / 2, y / 2, seed + 11);
                d = 6 * fbm(x, y, 80, 3, seed) + 8 * fine;
                if (r < 0.09)
                    d -= 28;
                else if (r > 0.95)
                    d += 22;
                else if (r > 0.91) {
                    // Warm flecks add extra red and a little green on top of the usual shift, and
                    // continue skips the grey shade at the end of the loop.
                    line[x] = tint(base, 14 * k + d * k, 2 * k + d * k, d * k);
                    continue;
                }
                break;
            }
            case Ground::Speckled: {
                d = 3 * fbm(x, y, 120, 3, seed) + 3 * fine;
                // Cells 11 px wide with strong jitter; the low byte of the cell id decides whether
                // the cell has a speck and the next byte its radius of 0.8 to 2.2 px.
                const Cell c = voronoi(x, y, 11, 0.9, false, seed + 13);
                const double r = (c.id & 0xFF) / 255.0;
                const double radius = 0.8 + 1.4 * ((c.id >> 8 & 0xFF) / 255.0);
                // 45% of cells get a speck: ids below 0.3 give a dark speck (-24) and 0.3 to 0.45
                // a light one (+18).
                if (r < 0.45 && c.f1 < radius)
                    d += r < 0.3 ? -24 : 18;
                break;
            }
            case Ground::WoodGrain: {
                // A broad warp of up to ±40 px and a finer stretched one bend the rings.
                const double warp = fbm(x, y, 160, 4, seed) * 40 + fbm(x * 0.2, y * 3, 60, 2, seed + 9) * 6;
                // Rings repeat every 22 px down the picture; the +1000 and abs keep fmod's
                // argument positive so the phase runs the same way above and below zero.
                const double ring = std::fmod(std::abs(y + warp + 1000.0), 22.0) / 22.0;
                // The sixth power of the sine makes a narrow dark line in the middle of each 22 px
                // band.
                d = -18 * std::pow(std::sin(ring * pi), 6) + 6 * fbm(x * 0.1, y * 2, 30, 3, seed + 2) + 3 * fine;
                break;
            }
            case Ground::PavingStones:
            case Ground::HexTiles: {
                const bool hex = ground == Ground::HexTiles;
                // Paving uses square cells of 78 px with strong jitter, and hex tiles use 64 px on
                // the shifted lattice with little jitter, so they keep a regular six-sided look.
                const double size = hex ? 64 : 78;
                // The sample point is warped by up to ±6 px, which makes the borders between
                // stones wobble.
                const Cell c = voronoi(x + 6 * fbm(x, y, 40, 2, seed + 17), y + 6 * fbm(x, y, 40, 2, seed + 19), size,
                                       hex ? 0.35 : 0.8, hex, seed + 21);
                // f2 - f1 grows with the distance from the border between two cells.
                const double edge = c.f2 - c.f1;
                // Bits 4 to 11 of the cell id give each stone its own tone within ±6 units.
                const double own = ((c.id >> 4) & 0xFF) / 255.0 - 0.5;
                d = 12 * own + 4 * fbm(x, y, 30, 3, seed) + 3 * fine;
                // Within 3 px of a border the pixel becomes dark mortar, replacing the stone's
                // tone rather than adding to it.
                if (edge < 3.0)
                    d = -26 + 3 * fine;
                else if (edge < 6.0)
                    d += 7;  // a light rim on each stone
                break;
            }
            default:
                // Any other ground keeps d at 0 and so gives the flat base colour.
                break;
            }
            line[x] = shade(base, d * k);
        }
    }
    p.drawImage(area.topLeft(), image);
}

// ---------------------------------------------------------------------------------------------
// Deep space

void drawNebulaIn(QPainter& p, const QRectF& rect, const QColor& first, const QColor& second, quint32 seed,
                  double strength)
{
    // Draws in premultiplied ARGB, so each pixel's colour channels are multiplied by its alpha
    // below.
    const QRect area = rect.toAlignedRect();
    if (area.isEmpty())
        return;
    const int w = area.width(), h = area.height();
    QImage glow(w, h, QImage::Format_ARGB32_Premultiplied);
    // Feature size follows the larger side of the area, so the nebula's shapes scale with the
    // rect.
    const double scale = std::max(w, h) * 0.55;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Domain warping: two noise fields move the sample point by up to 35% of the scale
            // before the main noise is read, which gives the swirling shapes.
            const double warpX = fbm(x, y, scale, 3, seed + 41) * scale * 0.35;
            const double warpY = fbm(x, y, scale, 3, seed + 43) * scale * 0.35;
            const double n = fbm(x + warpX, y + warpY, scale * 0.8, 6, seed);
            // Density below -0.05 is empty space; density is raised by 0.05, scaled by 1.8 and
            // clamped, so noise above about 0.5 is solid.
            double a = std::clamp((n + 0.05) * 1.8, 0.0, 1.0);
            // Smoothstep softens the fringe, and strength then scales the density; above about
            // 1.18 the alpha clamp below flattens the densest parts.
            a = a * a * (3 - 2 * a) * strength;
            // A separate broad noise decides where the colour lies between first (0) and second
            // (1).
            const double hue = std::clamp(fbm(x, y, scale * 1.2, 3, seed + 47) * 1.6 + 0.5, 0.0, 1.0);
            // from the first colour to the second, brighter in the dense parts
            const double bright = 0.55 + 0.45 * std::clamp(fbm(x, y, 40, 3, seed + 53) + 0.5, 0.0, 1.0);
            // Channels are in 0..255 units and scaled by bright, which lies between 0.55 and 1.
            const double r = (first.red() + (second.red() - first.red()) * hue) * bright;
            const double g = (first.green() + (second.green() - first.green()) * hue) * bright;
            const double b = (first.blue() + (second.blue() - first.blue()) * hue) * bright;
            const double alpha = std::clamp(a * 0.85, 0.0, 1.0);
            // Multiplying colour by alpha keeps each pixel valid for the premultiplied format.
            line[x] = qRgba(clamp255(r * alpha), clamp255(g * alpha), clamp255(b * alpha), clamp255(alpha * 255));
        }
    }
    p.save();
    // Plus adds the glow onto what is already painted, so the nebula only lightens the background
    // and stars stay visible through it.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(area.topLeft(), glow);
    p.restore();
}

void drawNebula(QPainter& p, const QRectF& rect, quint32 seed, double strength)
{
    drawNebulaIn(p, rect, QColor(40, 80, 225), QColor(140, 50, 200), seed, strength);
}

namespace {

void drawStar(QPainter& p, QPointF c, double radius, const QColor& color, bool glow, bool spikes)
{
    if (glow) {
        // The glow reaches 5 times the core radius and fades from 45% alpha to none; these alpha
        // values replace any alpha the colour already had.
        QRadialGradient g(c, radius * 5);
        QColor inner = color;
        inner.setAlphaF(0.45);
        QColor outer = color;
        outer.setAlphaF(0);
        g.setColorAt(0, inner);
        g.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, radius * 5, radius * 5);
    }
    // The spikes are a cross 10 radii long, in 1 px lines at 55% alpha.
    if (spikes) {
        QColor s = color;
        s.setAlphaF(0.55);
        p.setPen(QPen(s, 1.0));
        p.drawLine(c - QPointF(radius * 5, 0), c + QPointF(radius * 5, 0));
        p.drawLine(c - QPointF(0, radius * 5), c + QPointF(0, radius * 5));
    }
    // The core is drawn last so it sits on top of its glow and spikes; pen and brush are left
    // changed, and the callers restore them.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, radius, radius);
}

}  // namespace

void drawStars(QPainter& p, const QRectF& rect, int count, quint32 seed)
{
    // The seed is scrambled as seed * 7 + 1, so the stars do not reuse the draws that the same
    // seed gives elsewhere.
    Random rnd(seed * 7 + 1);
    p.save();
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd.uniform(rect.left(), rect.right()), rnd.uniform(rect.top(), rect.bottom()));
        const double size = rnd.uniform();
        // Cubing the size makes most stars tiny: radii run from 0.5 to 1.8 px, and half the stars
        // are under about 0.66 px.
        const double radius = 0.5 + 1.3 * size * size * size;
        // 45% of stars are pale blue and the rest white, each with 45% to 100% alpha.
        QColor color = rnd.uniform() < 0.45 ? QColor(195, 218, 255) : QColor(255, 255, 255);
        color.setAlphaF(rnd.uniform(0.45, 1.0));
        // Only stars with size above 0.86 (about 14%) glow and those above 0.96 (about 4%) also
        // get spikes.
        drawStar(p, c, radius, color, size > 0.86, size > 0.96);
    }
    p.restore();
}

void drawDeepSpace(QPainter& p, const QRectF& rect, quint32 seed, double nebula, std::optional<QPointF> brightCluster)
{
    // A near-black blue fill always comes first, so the nebula's additive glow has something to
    // add to.
    p.fillRect(rect, QColor(4, 4, 14));
    if (nebula > 0)
        drawNebula(p, rect, seed, nebula);
    // One star per 900 square pixels: a 1920 by 1080 rect gets 2304 stars.
    const int count = int(rect.width() * rect.height() / 900);
    drawStars(p, rect, count, seed);
    if (brightCluster) {
        // The cluster has its own generator, so adding or removing it does not change the field
        // stars.
        Random rnd(seed + 99);
        const QPointF c = *brightCluster;
        p.save();
        // A fixed 90 px halo, fading from a translucent blue to nothing.
        QRadialGradient halo(c, 90);
        halo.setColorAt(0, QColor(170, 190, 255, 90));
        halo.setColorAt(1, QColor(120, 120, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 90, 90);
        for (int i = 0; i < 70; ++i) {
            // Seventy stars are scattered normally around the centre, with spreads of 26 px across
            // and 20 px down.
            const QPointF s = c + QPointF(rnd.gauss() * 26, rnd.gauss() * 20);
            const double size = rnd.uniform();
            QColor color = rnd.uniform() < 0.5 ? QColor(205, 225, 255) : QColor(255, 255, 255);
            drawStar(p, s, 0.7 + 1.6 * size * size, color, size > 0.7, size > 0.93);
        }
        p.restore();
    }
}

// ---------------------------------------------------------------------------------------------
// Speech bubbles

namespace {

QPainterPath bubbleBody(const Bubble& b)
{
    QPainterPath body;
    switch (b.shape) {
    case BubbleShape::Rounded: {
        // The corner radius is 30% of the shorter side, capped at 42: a 200 by 100 box gets 30.
        const double r = std::min(std::min(b.box.width(), b.box.height()) * 0.3, 42.0);
        body.addRoundedRect(b.box, r, r);
        break;
    }
    case BubbleShape::Oval:
        body.addEllipse(b.box);
        break;
    case BubbleShape::Callout:
        body.addRect(b.box);
        break;
    }
    return body;
}

// Where the ray from the box centre towards `target` leaves the body (approximately, for the tail).
QPointF edgePoint(const Bubble& b, QPointF target)
{
    // Exact for the oval and for the plain rectangle; for the rounded box it gives the point on
    // the bounding rectangle, which lies outside the curve near the corners.
    const QPointF c = b.box.center();
    const QPointF d = unit(target - c);
    if (b.shape == BubbleShape::Oval) {
        const double rx = b.box.width() / 2, ry = b.box.height() / 2;
        // Solving (t dx / rx)^2 + (t dy / ry)^2 = 1 for t gives the distance along the unit
        // direction to the ellipse.
        const double t = 1.0 / std::sqrt(d.x() * d.x() / (rx * rx) + d.y() * d.y() / (ry * ry));
        return c + d * t;
    }
    const double tx = std::abs(d.x()) > 1e-9 ? b.box.width() / 2 / std::abs(d.x()) : 1e9;
    const double ty = std::abs(d.y()) > 1e-9 ? b.box.height() / 2 / std::abs(d.y()) : 1e9;
    // The ray leaves through whichever side it reaches first: for a 200 by 100 box and direction
    // (0.6, 0.8), tx = 166.7 and ty = 62.5, so it exits through the top or bottom.
    return c + d * std::min(tx, ty);
}

QRectF textArea(const Bubble& b)
{
    if (b.shape == BubbleShape::Oval) {
        // Text in an oval keeps to the central 80% of its width and 74% of its height, which stays
        // clear of the curve for short blocks.
        const double fx = 0.80, fy = 0.74;
        QRectF r(0, 0, b.box.width() * fx, b.box.height() * fy);
        r.moveCenter(b.box.center());
        return r;
    }
    // Other shapes are inset by the padding at the sides and 70% of it at the top and bottom.
    return b.box.adjusted(b.padding, b.padding * 0.7, -b.padding, -b.padding * 0.7);
}

bool linesFit(const Bubble& b, int size)
{
    QFont f = sized(b.font, size);
    const QRectF area = textArea(b);
    double widest = 0;
    for (const QString& line : b.lines)
        widest = std::max(widest, textWidth(line, f));
    // Estimates the block height as the pitches between lines plus 0.95 of the size for the last
    // line, a little taller than linesPath's cap-based block.
    const double height = (b.lines.size() - 1) * size * b.lineSpacing + size * 0.95;
    return widest <= area.width() && height <= area.height();
}

}  // namespace

void drawBubble(QPainter& p, const Bubble& b)
{
    QPainterPath shape = bubbleBody(b);
    // No tail is drawn when there is none or when its tip lies inside the box.
    if (b.tail && !b.box.contains(*b.tail)) {
        const QPointF tip = *b.tail;
        const QPointF c = b.box.center();
        const QPointF dir = unit(tip - c);
        // The base of the tail is pulled back inside the body by up to the tail's width, but never
        // more than 30% of the shorter side, so the union overlaps instead of leaving a seam.
        const double inset = std::min(b.tailBase, std::min(b.box.width(), b.box.height()) * 0.3);
        const QPointF base = edgePoint(b, tip) - dir * inset;
        // Half the tail base to each side, at right angles to the direction towards the tip.
        const QPointF n = normal(dir) * (b.tailBase / 2);
        QPainterPath tail;
        // a slightly curved wedge: the two sides bow the same way, like a drawn bubble's tail
        const QPointF a = base + n, z = base - n;
        tail.moveTo(a);
        // Both curve controls are pushed the same way along n, by 0.25 and 0.15, so the two sides
        // bow together.
        tail.quadTo((a + tip) / 2 + n * 0.25, tip);
        tail.quadTo((z + tip) / 2 + n * 0.15, z);
        tail.closeSubpath();
        // Body and tail are merged into one outline, so a single stroke goes round the whole
        // bubble without an inner line where they meet.
        shape = shape.united(tail).simplified();
    }
    p.save();
    p.setPen(QPen(b.outline, b.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(b.fill);
    p.drawPath(shape);
    p.restore();
    // The text has no outline, and its size is whatever pixelSize holds; call fitBubble first to
    // make it fit.
    if (!b.lines.isEmpty()) {
        const QFont f = sized(b.font, b.pixelSize);
        paintPath(p, linesPath(textArea(b), b.lines, f, b.lineSpacing, Qt::AlignCenter), b.textColor,
                  Qt::transparent, 0);
    }
}

int fittingPixelSize(const Bubble& b, int minimum)
{
    // Steps down one pixel at a time until the lines fit or the size reaches minimum, which is
    // returned even if the text still does not fit. A size already at or below minimum is returned
    // as it is.
    int size = b.pixelSize;
    while (size > minimum && !linesFit(b, size))
        --size;
    return size;
}

int fitBubble(Bubble& b, int minimum)
{
    // Writes the fitted size back into the bubble, so a second call starts from the already
    // reduced size.
    b.pixelSize = fittingPixelSize(b, minimum);
    return b.pixelSize;
}

Bubble speechBubble(const QRectF& box, const QColor& outline, const QColor& text, const QStringList& lines,
                    std::optional<QPointF> tail, int pixelSize)
{
    Bubble b;
    b.box = box;
    b.outline = outline;
    b.textColor = text;
    b.font = serif(pixelSize);
    b.pixelSize = pixelSize;
    b.lines = lines;
    b.tail = tail;
    // Only sizes above 30 are shrunk; a bubble asked for at 24 px keeps 24 even if its text
    // overflows.
    fitBubble(b, 30);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Rich text

namespace {

// A stretch of rich text at one height; parseRich merges neighbours at the same level.
struct Piece {
    QString text;
    int level;  // -1 lowered, 0 on the line, +1 raised
};

std::vector<Piece> parseRich(const QString& markup)
{
    std::vector<Piece> pieces;
    // Empty text adds nothing, so markup like "x^{}" leaves no empty piece.
    auto add = [&pieces](const QString& s, int level) {
        if (s.isEmpty())
            return;
        QString t = s;
        // Hyphens in raised or lowered text become the minus sign U+2212, so "e^-" shows a proper
        // minus; hyphens on the line stay as they are.
        if (level != 0)
            t.replace('-', QChar(0x2212));
        if (!pieces.empty() && pieces.back().level == level)
            pieces.back().text += t;
        else
            pieces.push_back({t, level});
    };
    QString plain;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // A backslash before _ or ^ makes that character literal and drops the backslash; a
        // backslash before anything else is kept.
        if (c == '\\' && i + 1 < markup.size() && (markup[i + 1] == '_' || markup[i + 1] == '^')) {
            plain += markup[++i];
            continue;
        }
        // A _ or ^ at the very end of the markup has nothing to apply to and stays literal.
        if ((c == '_' || c == '^') && i + 1 < markup.size()) {
            add(plain, 0);
            plain.clear();
            const int level = c == '^' ? 1 : -1;
            if (markup[i + 1] == '{') {
                // A brace group ends at the first '}', so groups do not nest, and an unclosed
                // group takes the rest of the markup. "U^{235}_{92}" gives "U", then "235" raised,
                // then "92" lowered.
                const qsizetype close = markup.indexOf('}', i + 2);
                const qsizetype end = close < 0 ? markup.size() : close;
                add(markup.mid(i + 2, end - i - 2), level);
                // i is left on the closing brace, and the loop's increment steps past it.
                i = end;
            } else {
                // one character (a surrogate pair counts as one)
                const int len = markup[i + 1].isHighSurrogate() && i + 2 < markup.size() ? 2 : 1;
                add(markup.mid(i + 1, len), level);
                i += len;
            }
            continue;
        }
        plain += c;
    }
    // Text after the last marker is added as a final piece on the line.
    add(plain, 0);
    return pieces;
}

// Raised and lowered pieces are 62% of the main size: 40 px text gets 25 px scripts.
constexpr double scriptScale = 0.62;

QPainterPath richPath(const QString& markup, const QFont& font, QPointF baseline, double* width)
{
    // A point-sized font is converted at 1.33 pixels per point, as in fallbackFor.
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 1.33;
    const QFont small = sized(font, size * scriptScale);
    QPainterPath path;
    double x = baseline.x();
    const std::vector<Piece> pieces = parseRich(markup);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.level == 0) {
            path.addPath(textPath(piece.text, font, QPointF(x, baseline.y())));
            x += textWidth(piece.text, font);
        } else {
            // Raised pieces move up by 0.42 of the size and lowered ones down by 0.2: at 40 px
            // that is 16.8 px up or 8 px down.
            const double shift = piece.level > 0 ? -size * 0.42 : size * 0.2;
            // Scripts get a small gap before them and a larger one after, 0.02 and 0.04 of the
            // size.
            x += size * 0.02;
            path.addPath(textPath(piece.text, small, QPointF(x, baseline.y() + shift)));
            x += textWidth(piece.text, small) + size * 0.04;
        }
    }
    // The width covers the script gaps too, so neighbouring items placed by it do not crowd the
    // scripts.
    if (width)
        *width = x - baseline.x();
    return path;
}

}  // namespace

double richTextWidth(const QString& markup, const QFont& font)
{
    double w = 0;
    // Lays the markup out at the origin only to measure it; the path is discarded.
    richPath(markup, font, {}, &w);
    return w;
}

double drawRichText(QPainter& p, QPointF baseline, const QString& markup, const QFont& font, const QColor& color,
                    const QColor& outline, double outlineWidth)
{
    double w = 0;
    const QPainterPath path = richPath(markup, font, baseline, &w);
    paintPath(p, path, color, outline, outlineWidth);
    return w;
}

double drawRichTextIn(QPainter& p, const QRectF& rect, const QString& markup, const QFont& font, const QColor& color,
                      Qt::Alignment align, const QColor& outline, double outlineWidth)
{
    const double w = richTextWidth(markup, font);
    double x = rect.center().x() - w / 2;
    if (align & Qt::AlignLeft)
        x = rect.left();
    else if (align & Qt::AlignRight)
        x = rect.right() - w;
    const double cap = capHeight(font);
    // By default the caps are centred vertically: the baseline sits half a cap height below the
    // rect's centre.
    double y = rect.center().y() + cap / 2;
    if (align & Qt::AlignTop)
        y = rect.top() + cap + font.pixelSize() * 0.15;
    else if (align & Qt::AlignBottom)
        y = rect.bottom() - font.pixelSize() * 0.25;
    return drawRichText(p, QPointF(x, y), markup, font, color, outline, outlineWidth);
}

// ---------------------------------------------------------------------------------------------
// Nuclides and reactions

namespace {

struct NuclideLayout {
    // The smaller font for the mass and charge numbers.
    QFont index;
    // The wider of the two numbers; both are right-aligned against the symbol.
    double numbers;  // width of the number column
    // Space between the numbers and the symbol, zero when both numbers are empty.
    double gap;
    // Width of the symbol in the main font.
    double symbol;
};

NuclideLayout layoutNuclide(const QString& symbol, const QString& mass, const QString& charge, const QFont& font,
                            double indexScale)
{
    const double size = font.pixelSize();
    NuclideLayout l{sized(font, size * indexScale), 0, 0, 0};
    // The charge's hyphen is changed to a minus before measuring, because richPath changes hyphens
    // only in raised or lowered pieces and the charge is drawn on its own baseline.
    l.numbers = std::max(richTextWidth(mass, l.index), richTextWidth(QString(charge).replace('-', QChar(0x2212)), l.index));
    // A gap of 5% of the size, only when there is a number to separate.
    l.gap = l.numbers > 0 ? size * 0.05 : 0;
    l.symbol = richTextWidth(symbol, font);
    return l;
}

}  // namespace

double nuclideWidth(const QString& symbol, const QString& mass, const QString& charge, const QFont& font,
                    double indexScale)
{
    const NuclideLayout l = layoutNuclide(symbol, mass, charge, font, indexScale);
    return l.numbers + l.gap + l.symbol;
}

double drawNuclide(QPainter& p, QPointF baseline, const QString& symbol, const QString& mass, const QString& charge,
                   const QFont& font, const QColor& color, double indexScale)
{
    const NuclideLayout l = layoutNuclide(symbol, mass, charge, font, indexScale);
    const double size = font.pixelSize();
    const double capS = capHeight(font), capI = capHeight(l.index);
    const double right = baseline.x() + l.numbers;
    // mass number: its top a little above the symbol's caps; charge number: its foot below the baseline
    const double massBase = baseline.y() - capS - size * 0.08 + capI;
    // The charge baseline sits 0.16 of the size below the main one, so its digits hang below the
    // symbol's foot.
    const double chargeBase = baseline.y() + size * 0.16;
    const QString z = QString(charge).replace('-', QChar(0x2212));
    // Both numbers are drawn from the shared right edge minus their own width, which right-aligns
    // them.
    drawRichText(p, QPointF(right - richTextWidth(mass, l.index), massBase), mass, l.index, color);
    drawRichText(p, QPointF(right - richTextWidth(z, l.index), chargeBase), z, l.index, color);
    drawRichText(p, QPointF(right + l.gap, baseline.y()), symbol, font, color);
    // Returns the same sum as nuclideWidth, so a caller can place the next item directly after it.
    return l.numbers + l.gap + l.symbol;
}

ReactionItem ReactionItem::nuclide(const QString& symbol, const QString& mass, const QString& charge,
                                   const QColor& color)
{
    ReactionItem item;
    item.kind = Nuclide;
    item.symbol = symbol;
    item.mass = mass;
    item.charge = charge;
    item.color = color;
    return item;
}

ReactionItem ReactionItem::text(const QString& markup, const QColor& color)
{
    ReactionItem item;
    item.kind = Text;
    // The text's markup is kept in the symbol field; itemWidth and drawReaction read it from
    // there.
    item.symbol = markup;
    item.color = color;
    return item;
}

ReactionItem ReactionItem::arrow(const QColor& color)
{
    ReactionItem item;
    item.kind = Arrow;
    item.color = color;
    return item;
}

namespace {

double itemWidth(const ReactionItem& item, const QFont& font)
{
    switch (item.kind) {
    case ReactionItem::Nuclide:
        return nuclideWidth(item.symbol, item.mass, item.charge, font);
    case ReactionItem::Text:
        return richTextWidth(item.symbol, font);
    case ReactionItem::Arrow:
        // An arrow takes a fixed width of 1.25 times the font's pixel size.
        return font.pixelSize() * 1.25;
    }
    // Reached only for a kind not listed, which then takes no width.
    return 0;
}

}  // namespace

double reactionWidth(const std::vector<ReactionItem>& items, const QFont& font, double gap)
{
    double w = 0;
    for (const ReactionItem& item : items)
        w += itemWidth(item, font);
    // Gaps come only between items, each gap times the pixel size: three items 60, 50 and 60 wide
    // with gap 0.4 at 40 px give 170 + 2 * 16 = 202.
    if (!items.empty())
        w += gap * font.pixelSize() * (items.size() - 1);
    return w;
}

double drawReaction(QPainter& p, const QRectF& rect, const std::vector<ReactionItem>& items, const QFont& font,
                    const QColor& color, double gap)
{
    QFont f = font;
    // The font shrinks one pixel at a time until the row fits the rect's width, but never below 12
    // px, so a very long reaction can still overflow.
    while (f.pixelSize() > 12 && reactionWidth(items, f, gap) > rect.width())
        f.setPixelSize(f.pixelSize() - 1);
    const double width = reactionWidth(items, f, gap);
    const double size = f.pixelSize();
    const double cap = capHeight(f);
    // The baseline centres the caps of the main font on the rect's middle.
    const double baseline = rect.center().y() + cap / 2;
    double x = rect.center().x() - width / 2;
    for (const ReactionItem& item : items) {
        // An item colour with zero alpha means the item takes the reaction's colour.
        const QColor c = item.color.alpha() > 0 ? item.color : color;
        const double w = itemWidth(item, f);
        switch (item.kind) {
        case ReactionItem::Nuclide:
            drawNuclide(p, QPointF(x, baseline), item.symbol, item.mass, item.charge, f, c);
            break;
        case ReactionItem::Text:
            drawRichText(p, QPointF(x, baseline), item.symbol, f, c);
            break;
        case ReactionItem::Arrow: {
            ArrowStyle style;
            style.color = c;
            // The shaft is at least 3 px thick; the head's length and width follow the font size.
            style.width = std::max(3.0, size * 0.09);
            style.headLength = size * 0.38;
            style.headWidth = size * 0.34;
            // The arrow sits at half cap height, level with the middle of the capitals, and is
            // inset by 5% of the size at each end.
            const double y = baseline - cap / 2;
            drawArrow(p, QPointF(x + size * 0.05, y), QPointF(x + w - size * 0.05, y), style);
            break;
        }
        }
        // Advances by the same widths and gaps that reactionWidth adds up, so the centred row ends
        // where the measurement said.
        x += w + gap * size;
    }
    return width;
}

// ---------------------------------------------------------------------------------------------
// Arrows

namespace {

// A head length of zero or less means automatic: 3.2 times the shaft width and at least 14, so a 6
// px shaft gets 19.2.
double headLengthOf(const ArrowStyle& s) { return s.headLength > 0 ? s.headLength : std::max(14.0, s.width * 3.2); }
// The head width follows the same rule, with 3 times the shaft width.
double headWidthOf(const ArrowStyle& s) { return s.headWidth > 0 ? s.headWidth : std::max(14.0, s.width * 3.0); }

void paintArrowShape(QPainter& p, const QPainterPath& shape, const ArrowStyle& s)
{
    p.save();
    // Flat caps and mitre joins keep the outline's points sharp at the tip and at the shoulders of
    // the head.
    if (s.outline.alpha() > 0 && s.outlineWidth > 0)
        p.setPen(QPen(s.outline, s.outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(s.color);
    p.drawPath(shape);
    p.restore();
}

}  // namespace

QPainterPath arrowPath(QPointF from, QPointF to, const ArrowStyle& s)
{
    const QPointF d = unit(to - from);
    const QPointF n = normal(d);
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    // The head may take at most 80% of the arrow's length, so a short arrow keeps a stub of shaft;
    // when from equals to, the length is 0 and there is no head.
    const double head = std::min(headLengthOf(s), len * 0.8);
    const QPointF neck = to - d * head;
    const double hw = s.width / 2, hh = headWidthOf(s) / 2;
    QPainterPath path;
    // A single seven-point outline: up one side of the shaft, out to the shoulder, the tip, back
    // to the other shoulder and down the shaft.
    path.moveTo(from + n * hw);
    path.lineTo(neck + n * hw);
    path.lineTo(neck + n * hh);
    path.lineTo(to);
    path.lineTo(neck - n * hh);
    path.lineTo(neck - n * hw);
    path.lineTo(from - n * hw);
    path.closeSubpath();
    return path;
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const ArrowStyle& s)
{
    paintArrowShape(p, arrowPath(from, to, s), s);
}

void drawDoubleArrow(QPainter& p, QPointF a, QPointF b, const ArrowStyle& s)
{
    const QPointF d = unit(b - a);
    const QPointF n = normal(d);
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Each head is limited to 40% of the length, so the two heads never overlap.
    const double head = std::min(headLengthOf(s), len * 0.4);
    const double hw = s.width / 2, hh = headWidthOf(s) / 2;
    const QPointF na = a + d * head, nb = b - d * head;
    QPainterPath path;
    // The outline starts at one tip and goes round through both heads, so the whole arrow is one
    // path and one outline stroke.
    path.moveTo(a);
    path.lineTo(na + n * hh);
    path.lineTo(na + n * hw);
    path.lineTo(nb + n * hw);
    path.lineTo(nb + n * hh);
    path.lineTo(b);
    path.lineTo(nb - n * hh);
    path.lineTo(nb - n * hw);
    path.lineTo(na - n * hw);
    path.lineTo(na - n * hh);
    path.closeSubpath();
    paintArrowShape(p, path, s);
}

void drawCurvedArrow(QPainter& p, QPointF from, QPointF control, QPointF to, const ArrowStyle& s)
{
    // A point on the quadratic Bézier curve at parameter t, from `from` at 0 to `to` at 1.
    auto at = [&](double t) { return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to; };
    // sample the curve and cut it where the head begins
    std::vector<QPointF> pts;
    // The curve is replaced by 65 sample points, and lengths are measured along these chords.
    const int steps = 64;
    for (int i = 0; i <= steps; ++i)
        pts.push_back(at(double(i) / steps));
    const double head = headLengthOf(s);
    double run = 0;
    // If the whole curve is shorter than the head, cut stays at the last sample.
    size_t cut = pts.size() - 1;
    // Walks back from the tip, adding chord lengths until they reach the head length; the shaft
    // then stops at the sample just before.
    for (size_t i = pts.size() - 1; i > 0; --i) {
        run += std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
        if (run >= head) {
            cut = i - 1;
            break;
        }
    }
    QPainterPath shaft;
    shaft.moveTo(pts[0]);
    for (size_t i = 1; i <= cut; ++i)
        shaft.lineTo(pts[i]);
    const QPointF neck = pts[cut];
    // The shaft runs 1 px past the neck towards the tip so that it overlaps the head and the union
    // leaves no gap.
    shaft.lineTo(neck + unit(to - neck) * 1.0);
    QPainterPathStroker stroker;
    stroker.setWidth(s.width);
    // The shaft's end is squared off, because the head is added as a separate triangle.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape = stroker.createStroke(shaft);
    // The head points from the neck straight at the tip, along the chord rather than the curve's
    // tangent.
    const QPointF d = unit(to - neck), n = normal(d);
    const double hh = headWidthOf(s) / 2;
    QPainterPath tip;
    tip.moveTo(neck + n * hh);
    tip.lineTo(to);
    tip.lineTo(neck - n * hh);
    tip.closeSubpath();
    // Shaft and head are merged into one outline before painting, so an outline pen draws no line
    // across the join.
    shape = shape.united(tip).simplified();
    paintArrowShape(p, shape, s);
}

// ---------------------------------------------------------------------------------------------
// Particles

void drawBall(QPainter& p, QPointF c, double r, const QColor& color, const QString& letter, const QColor& letterColor)
{
    // The gradient's focal point sits up and to the left of the centre, so each ball has a
    // highlight as if lit from the upper left.
    p.save();
    QRadialGradient g(c, r, c - QPointF(r * 0.38, r * 0.42));
    g.setColorAt(0, mix(color, Qt::white, 0.65));
    g.setColorAt(0.45, color);
    g.setColorAt(1, mix(color, Qt::black, 0.38));
    // The rim is a darker version of the ball's colour, at least 1.5 px wide or 7% of the radius.
    p.setPen(QPen(mix(color, Qt::black, 0.55), std::max(1.5, r * 0.07)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (!letter.isEmpty()) {
        // The letter is 1.3 times the radius and at least 8 px.
        const QFont f = serif(std::max(8, int(r * 1.3)));
        QPainterPath path = textPath(letter, f);
        const QRectF box = path.boundingRect();
        // letters with a descender are centred on their x-height body
        const double fontCap = QFontMetricsF(f).xHeight();
        // For "p", "n" and "e" the box centres the letter across, and the baseline goes half an
        // x-height below the ball's centre; every other label is centred by its bounding box.
        const bool low = letter == "p" || letter == "n" || letter == "e";
        const QPointF shift = low ? QPointF(c.x() - box.center().x(), c.y() + fontCap / 2)
                                  : c - box.center();
        path.translate(shift);
        // The letter gets a thin dark outline, 5% of the radius and at least 0.8 px wide.
        paintPath(p, path, letterColor, mix(color, Qt::black, 0.5), std::max(0.8, r * 0.05));
    }
    p.restore();
}

void drawProton(QPainter& p, QPointF c, double r, const QColor& color) { drawBall(p, c, r, color, "p"); }
void drawNeutron(QPainter& p, QPointF c, double r, const QColor& color) { drawBall(p, c, r, color, "n"); }

void drawElectron(QPainter& p, QPointF c, double r)
{
    // A pale blue ball, with a dark rounded bar across its middle as a minus sign.
    drawBall(p, c, r, QColor(120, 190, 255));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 140));
    // The bar is 1.1 radii wide and a quarter of a radius tall, never less than 2 px.
    const double w = r * 1.1, h = std::max(2.0, r * 0.24);
    p.drawRoundedRect(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), h * 0.3, h * 0.3);
    p.restore();
}

void drawNucleus(QPainter& p, QPointF c, double r, int protons, int neutrons, quint32 seed, const QColor& pc,
                 const QColor& nc)
{
    // The ball count is protons plus neutrons; with none, nothing is drawn.
    const int n = protons + neutrons;
    std::vector<int> kinds(n);
    for (int i = 0; i < n; ++i)
        kinds[i] = i < protons ? 1 : 0;
    Random rnd(seed);
    // A Fisher–Yates shuffle with the seeded generator: the same seed always puts the protons in
    // the same places.
    for (int i = n - 1; i > 0; --i)
        std::swap(kinds[i], kinds[rnd.range(0, i)]);
    // a sunflower packing; drawn from the rim inwards so the middle balls lie on top
    std::vector<std::pair<QPointF, int>> balls;
    // The golden angle, about 137.5 degrees, which spreads the balls evenly over a disc.
    const double golden = pi * (3 - std::sqrt(5.0));
    for (int i = 0; i < n; ++i) {
        // r is the radius of one ball, not of the nucleus: with r = 10, ball 0 sits 5.8 px from
        // the centre and ball 1 sits 10.9 px out, and the nucleus grows with the square root of
        // the count.
        const double rr = r * 0.92 * std::sqrt(i + 0.4);
        // The seed, in radians, also turns the whole spiral.
        const double a = i * golden + seed;
        // Heights are squashed to 95% for a slightly flattened nucleus.
        balls.push_back({c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.95), kinds[i]});
    }
    for (int i = n - 1; i >= 0; --i) {
        const bool proton = balls[i].second == 1;
        // Letters are drawn only on balls of radius 14 or more; smaller balls are plain.
        const QString letter = r >= 14 ? (proton ? "p" : "n") : QString();
        drawBall(p, balls[i].first, r, proton ? pc : nc, letter);
    }
}

void drawPhoton(QPainter& p, QPointF from, QPointF to, double periods, double amplitude, const QColor& color,
                double width)
{
    const QPointF d = unit(to - from), n = normal(d);
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    // The head is 3.4 times the line width and at least 12 px.
    const double head = std::max(12.0, width * 3.4);
    // The wave covers the length less 1.3 head lengths, and none at all when the photon is shorter
    // than that.
    const double waveLen = std::max(0.0, len - head * 1.3);
    QPainterPath wave;
    // 24 samples per period and at least 24 in all, so the sine stays smooth.
    const int steps = std::max(24, int(periods * 24));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // The sine starts at zero and, for a whole number of periods, also ends at zero on the
        // axis.
        const QPointF pt = from + d * (t * waveLen) + n * (amplitude * std::sin(t * periods * 2 * pi));
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    // A straight piece carries the line on to 0.8 of a head length before the tip.
    wave.lineTo(to - d * head * 0.8);
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
    ArrowStyle s;
    s.color = color;
    s.width = width;
    s.headLength = head;
    s.headWidth = head * 0.95;
    // The arrow begins 1.05 head lengths before the tip, so it overlaps the end of the line and
    // the head covers the join.
    drawArrow(p, to - d * head * 1.05, to, s);
}

// ---------------------------------------------------------------------------------------------
// Atom symbols

void drawAtomSymbol(QPainter& p, QPointF c, double radius, const QColor& orbit, const QColor& nucleus,
                    const QColor& electron, double lineWidth)
{
    p.save();
    // Each orbit is an ellipse whose short half-axis is 36% of the long one.
    const double ry = radius * 0.36;
    const double angles[3] = {0, 60, 120};
    // Where each electron sits on its orbit, as an angle in degrees on the unrotated ellipse.
    const double electronAt[3] = {200, 330, 80};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        // The three orbits are turned by 0, 60 and 120 degrees about the centre.
        p.rotate(angles[i]);
        p.setPen(QPen(orbit, lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), radius, ry);
        p.restore();
    }
    drawBall(p, c, radius * 0.17, nucleus);
    for (int i = 0; i < 3; ++i) {
        // The electron positions repeat by hand the rotation the painter applied to the orbits, so
        // each electron lands on its ellipse; the formula matches QPainter::rotate on a y-down
        // screen.
        const double t = electronAt[i] * pi / 180, a = angles[i] * pi / 180;
        const QPointF local(radius * std::cos(t), ry * std::sin(t));
        const QPointF e(c.x() + local.x() * std::cos(a) - local.y() * std::sin(a),
                        c.y() + local.x() * std::sin(a) + local.y() * std::cos(a));
        // Nucleus and electrons are 17% and 9.5% of the orbit radius.
        drawBall(p, e, radius * 0.095, electron);
    }
    p.restore();
}

void drawPlanetaryAtom(QPainter& p, QPointF c, double orbitRadius, double electronAngleDeg, const QColor& orbit,
                       const QColor& nucleus, double lineWidth)
{
    p.save();
    p.setPen(QPen(orbit, lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, orbitRadius, orbitRadius);
    p.restore();
    // The nucleus is 22% of the orbit radius and carries a "+".
    drawBall(p, c, orbitRadius * 0.22, nucleus, "+");
    const double a = electronAngleDeg * pi / 180;
    // Angles are in degrees, and on a y-down screen positive angles go clockwise: 90 puts the
    // electron straight below the nucleus.
    drawElectron(p, c + QPointF(std::cos(a), std::sin(a)) * orbitRadius, std::max(8.0, orbitRadius * 0.13));
}

// ---------------------------------------------------------------------------------------------
// The periodic table

namespace {

// Symbols by atomic number, at index z - 1.
constexpr const char* elementSymbols[118] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

// The first atomic number of each period.
constexpr int periodStart[8] = {1, 3, 11, 19, 37, 55, 87, 119};

// A linear search of two short lists; any atomic number in neither list, including ones outside
// 1..118, counts as a metal.
ElementClass classOf(int z)
{
    static const int nonmetals[] = {1, 2, 6, 7, 8, 9, 10, 15, 16, 17, 18, 34, 35, 36, 53, 54, 86};
    static const int metalloids[] = {5, 14, 32, 33, 51, 52, 84, 85};
    for (int n : nonmetals)
        if (n == z)
            return ElementClass::Nonmetal;
    for (int m : metalloids)
        if (m == z)
            return ElementClass::Metalloid;
    return ElementClass::Metal;
}

std::vector<Element> buildElements()
{
    std::vector<Element> all;
    // Builds all 118 elements in order of atomic number, so elements()[z - 1] is element z.
    for (int z = 1; z <= 118; ++z) {
        int period = 1;
        // The period is the first one whose start is above z; the last entry of periodStart, 119,
        // ends the search for element 118.
        while (z >= periodStart[period])
            ++period;
        const int start = periodStart[period - 1];
        const int end = periodStart[period] - 1;
        // fromEnd is 0 for the last element of a period and grows towards its start.
        const int fromEnd = end - z;  // 0 for the noble gas
        int column;
        bool f = false;
        // Period 1 has only two elements: H goes in column 1 and He in column 18.
        if (period == 1)
            column = z == 1 ? 1 : 18;
        else if (fromEnd < 6 && period <= 3)
            column = 18 - fromEnd;
        else if (z - start < 2)
            column = z - start + 1;
        else if (period <= 5)
            column = z - start + 1;
        else {
            // In periods 6 and 7, offset 2 goes in column 3, offsets 3 to 16 are flagged for the
            // separate f-block rows, and the rest fill columns 4 to 18: Hf (z 72, offset 17) lands
            // in column 4.
            const int offset = z - start;  // 2 is La / Ac
            if (offset == 2)
                column = 3;
            else if (offset <= 16) {
                column = 3;
                f = true;
            } else
                column = offset - 14 + 1;
        }
        // Field order is atomic number, symbol, period, column, f-block flag and class.
        all.push_back({z, elementSymbols[z - 1], period, column, f, classOf(z)});
    }
    return all;
}

struct TableGeometry {
    double cellW, cellH, headingH, left, top;
};

TableGeometry tableGeometry(const QRectF& rect, const PeriodicTableStyle& style)
{
    TableGeometry g;
    // Always 18 columns across the rect.
    g.cellW = rect.width() / 18;
    // Seven main rows, two f-block rows, the gap before the f-block in cell heights, and 0.6 of a
    // row for headings when there are any: height 500 with gap 0.5 and headings gives 10.1 rows of
    // 49.5 px.
    const double rows = 9 + style.fBlockGap + (style.groupHeadings.isEmpty() ? 0 : 0.6);
    g.cellH = rect.height() / rows;
    g.headingH = style.groupHeadings.isEmpty() ? 0 : g.cellH * 0.6;
    g.left = rect.left();
    // The main rows start below the heading band.
    g.top = rect.top() + g.headingH;
    return g;
}

QRectF cellOf(const TableGeometry& g, const Element& e, const PeriodicTableStyle& style)
{
    if (e.fBlock) {
        // Period 6 f-block elements go in the first extra row and period 7 in the second.
        const int row = e.period == 6 ? 0 : 1;
        const int first = e.period == 6 ? 58 : 90;
        // Ce (58) and Th (90) start at column 4, so Lu (71) and Lr (103) end at column 17.
        const int col = 4 + (e.z - first);  // under columns 4..17
        // The f-block rows sit after the seven main rows and the gap.
        return QRectF(g.left + (col - 1) * g.cellW, g.top + (7 + style.fBlockGap + row) * g.cellH, g.cellW, g.cellH);
    }
    return QRectF(g.left + (e.column - 1) * g.cellW, g.top + (e.period - 1) * g.cellH, g.cellW, g.cellH);
}

}  // namespace

const std::vector<Element>& elements()
{
    // Built once on first use; function-local statics are initialised in a thread-safe way since
    // C++11.
    static const std::vector<Element> all = buildElements();
    return all;
}

QRectF periodicCell(const QRectF& rect, const PeriodicTableStyle& style, int z)
{
    // Numbers outside 1..118 give an empty rect rather than a cell.
    if (z < 1 || z > 118)
        return {};
    return cellOf(tableGeometry(rect, style), elements()[z - 1], style);
}

void drawPeriodicTable(QPainter& p, const QRectF& rect, const PeriodicTableStyle& style)
{
    static const char* provisional[] = {"Uun", "Uuu", "Uub", "Uut"};
    const TableGeometry g = tableGeometry(rect, style);
    // Number and symbol fonts follow the smaller of the cell's height and width shares, with
    // minimums of 6 and 7 px.
    const QFont numberFont = sans(std::max(6, int(std::min(g.cellH * 0.32, g.cellW * 0.36))), true);
    const QFont symbolFont = sans(std::max(7, int(std::min(g.cellH * 0.46, g.cellW * 0.44))), true);
    p.save();
    for (const Element& e : elements()) {
        // elements() is sorted by atomic number, so every element after the first one above maxZ
        // is beyond it too.
        if (e.z > style.maxZ)
            break;
        const QRectF cell = cellOf(g, e, style);
        // A style without a colour function paints every cell light grey.
        const QColor fill = style.color ? style.color(e) : QColor(225, 225, 225);
        p.setPen(QPen(style.grid, style.gridWidth));
        p.setBrush(fill);
        p.drawRect(cell);
        QString symbol = QString::fromLatin1(e.symbol);
        // Elements 110 to 113 can show provisional names instead of their symbols.
        if (style.provisionalSymbols && e.z >= 110 && e.z <= 113)
            symbol = QString::fromLatin1(provisional[e.z - 110]);
        // The number takes the band from 4% to 42% of the cell's height and the symbol the band
        // from 40% to 96%.
        const QRectF upper(cell.left(), cell.top() + cell.height() * 0.04, cell.width(), cell.height() * 0.38);
        const QRectF lower(cell.left(), cell.top() + cell.height() * 0.40, cell.width(), cell.height() * 0.56);
        drawTextCentered(p, upper, QString::number(e.z), numberFont, style.text);
        QFont sf = symbolFont;
        // Each symbol shrinks until it fits within 92% of the cell's width, but never below 6 px.
        while (sf.pixelSize() > 6 && textWidth(symbol, sf) > cell.width() * 0.92)
            sf.setPixelSize(sf.pixelSize() - 1);
        drawTextCentered(p, lower, symbol, sf, style.text);
    }
    if (!style.groupHeadings.isEmpty()) {
        QFont hf = serif(std::max(7, int(std::min(g.headingH * 0.8, g.cellW * 0.42))), true);
        // Headings are read for columns 1 to 18, as far as the list goes; empty strings leave a
        // column without a heading.
        for (int col = 1; col <= 18 && col <= style.groupHeadings.size(); ++col) {
            const QString text = style.groupHeadings[col - 1];
            if (text.isEmpty())
                continue;
            // a heading sits just above the topmost cell of its column
            int topPeriod = 7;
            // The topmost drawn cell of the column, ignoring the f-block; 7 when the column has no
            // drawn cell.
            for (const Element& e : elements())
                if (e.z <= style.maxZ && !e.fBlock && e.column == col)
                    topPeriod = std::min(topPeriod, e.period);
            const double y = g.top + (topPeriod - 1) * g.cellH;
            QFont f = hf;
            // A heading shrinks until it fits one cell's width, but never below 6 px.
            while (f.pixelSize() > 6 && textWidth(text, f) > g.cellW * 1.0)
                f.setPixelSize(f.pixelSize() - 1);
            drawTextCentered(p, QRectF(g.left + (col - 1) * g.cellW, y - g.headingH, g.cellW, g.headingH), text, f,
                             style.headingColor);
        }
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// Radioactive rays in a magnetic field

void drawRaysInMagneticField(QPainter& p, const QRectF& panel)
{
    // A red 4 px frame; the drawing inside leaves 4 px on each side of the panel.
    drawPanel(p, panel, Qt::white, QColor(220, 0, 0), 4, 0);
    // drawn in a design space of 400 x 340, scaled to fit the panel
    const double vw = 400, vh = 340;
    // The design is scaled by the same factor in both directions so it fits the panel without
    // distortion, and is centred in it.
    const double s = std::min((panel.width() - 8) / vw, (panel.height() - 8) / vh);
    p.save();
    p.translate(panel.center());
    p.scale(s, s);
    p.translate(-vw / 2, -vh / 2);

    const QColor magenta(200, 0, 200), yellow(240, 196, 0), green(0, 160, 40);
    const QColor red(215, 35, 35), blue(35, 70, 215);
    const double beamX = 200;

    // the screen: a tilted sheet across the top
    auto screenY = [](double x) { return 62 - (x - 60) * 22.0 / 290.0; };
    QPolygonF sheet;
    // The sheet's back edge is 38 units higher and shifted 25 to the right, so the sheet appears
    // to lie at an angle.
    sheet << QPointF(60, screenY(60)) << QPointF(350, screenY(350)) << QPointF(375, screenY(350) - 38)
          << QPointF(85, screenY(60) - 38);
    p.setPen(QPen(QColor(70, 70, 90), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient sheetFill(QPointF(0, 20), QPointF(0, 62));
    sheetFill.setColorAt(0, QColor(236, 240, 250));
    sheetFill.setColorAt(1, QColor(200, 210, 230));
    p.setBrush(sheetFill);
    p.drawPolygon(sheet);

    // the magnet poles
    // each pole a block seen a little from the right and above
    auto pole = [&p](const QRectF& r, const QColor& c, const QString& letter) {
        // The top and right faces are 14 units deep, sloping up and to the right.
        const double depth = 14;
        QPolygonF top, side;
        top << r.topLeft() << r.topRight() << r.topRight() + QPointF(depth, -depth)
            << r.topLeft() + QPointF(depth, -depth);
        side << r.topRight() << r.topRight() + QPointF(depth, -depth) << r.bottomRight() + QPointF(depth, -depth)
             << r.bottomRight();
        p.setPen(QPen(mix(c, Qt::black, 0.5), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(mix(c, Qt::white, 0.35));
        p.drawPolygon(top);
        p.setBrush(mix(c, Qt::black, 0.25));
        p.drawPolygon(side);
        p.setBrush(c);
        // The front face is drawn last, over the edges of the two faces behind it.
        p.drawRect(r);
        drawTextCentered(p, r, letter, serif(46), Qt::white, mix(c, Qt::black, 0.5), 1.5);
    };
    const QRectF sPole(58, 162, 86, 98), nPole(256, 162, 86, 98);
    pole(sPole, red, "S");
    pole(nPole, blue, "N");

    // field lines from N to S, their arrows pointing left
    ArrowStyle field;
    field.color = QColor(40, 40, 40);
    field.width = 2.5;
    field.headLength = 12;
    field.headWidth = 11;
    for (double y : {178.0, 206.0, 234.0}) {
        p.setPen(QPen(field.color, field.width));
        // Each field line crosses the gap between the poles' inner faces, overlapping each face by
        // 2 units.
        p.drawLine(QPointF(nPole.left() - 2, y), QPointF(sPole.right() + 2, y));
        // Two heads on each line, one on each side of the beam, leave the beam itself clear.
        drawArrow(p, QPointF(beamX + 40, y), QPointF(beamX + 22, y), field);
        drawArrow(p, QPointF(beamX - 18, y), QPointF(beamX - 36, y), field);
    }
    // B under a vector arrow, below the gap on the right of the beam
    {
        const QFont bf = sans(34, true);
        const QPointF base(beamX + 38, 306);
        drawRichText(p, base, "B", bf, QColor(20, 20, 20));
        ArrowStyle v;
        v.color = QColor(20, 20, 20);
        v.width = 2.5;
        v.headLength = 9;
        v.headWidth = 9;
        // The vector arrow sits 30 units above the letter's baseline, over the B.
        drawArrow(p, base + QPointF(-1, -30), base + QPointF(24, -30), v);
    }

    // the lead block with its bore and the source at the bottom
    {
        const QRectF body(beamX - 26, 268, 52, 58);
        p.setPen(QPen(magenta, 3));
        QLinearGradient lead(body.topLeft(), body.topRight());
        lead.setColorAt(0, QColor(95, 95, 110));
        lead.setColorAt(0.4, QColor(165, 165, 180));
        lead.setColorAt(1, QColor(80, 80, 95));
        p.setBrush(lead);
        QPainterPath cylinder;
        // The cylinder is one path: down the left side, round the front of the bottom, up the
        // right side and back along the front of the top ellipse.
        cylinder.moveTo(body.left(), body.top());
        cylinder.lineTo(body.left(), body.bottom());
        cylinder.arcTo(QRectF(body.left(), body.bottom() - 8, body.width(), 16), 180, 180);
        cylinder.lineTo(body.right(), body.top());
        cylinder.arcTo(QRectF(body.left(), body.top() - 8, body.width(), 16), 0, -180);
        p.drawPath(cylinder);
        p.setBrush(QColor(185, 185, 200));
        // The top face is drawn as a full ellipse over the body.
        p.drawEllipse(QRectF(body.left(), body.top() - 8, body.width(), 16));
        p.setBrush(QColor(40, 30, 45));
        // The dark bore runs 40 units down from the top, and the source dot sits near its bottom.
        p.drawRect(QRectF(beamX - 5, body.top() - 2, 10, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 80, 200));
        p.drawEllipse(QPointF(beamX, body.top() + 33), 4, 4);
    }
    // the beam up through the field
    const double split = 150;
    p.setPen(QPen(QColor(60, 60, 60), 3.5, Qt::SolidLine, Qt::FlatCap));
    // The beam rises from the lead block to the split point at y = 150.
    p.drawLine(QPointF(beamX, 264), QPointF(beamX, split));

    auto ray = [&p, &screenY](QPointF start, double endX, double bend, const QColor& c, double width) {
        // Each ray ends one unit below the screen line at its end x, so its round cap tucks under
        // the sheet's edge.
        const QPointF end(endX, screenY(endX) + 1);
        // The curve's control sits bend units to the side of the start and 10 units below the
        // midpoint; with bend 0 and endX equal to the start, the ray is straight.
        const QPointF control(start.x() + bend, (start.y() + end.y()) / 2 + 10);
        QPainterPath path;
        path.moveTo(start);
        path.quadTo(control, end);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    const QPointF from(beamX, split);
    ray(from, 112, 0, magenta, 4);      // α: heavy, bent a little to the left
    ray(from, beamX, 0, yellow, 4.5);   // γ: straight
    for (int i = 0; i < 6; ++i)         // β: a widening fan to the right
        ray(from, 262 + i * 16, 6 + i * 3, green, 2.5);

    // handwritten-looking Greek labels
    auto label = [&p](QPointF at, const QString& letter, const QColor& c, const QColor& edge) {
        p.save();
        p.translate(at);
        QTransform shear;
        shear.shear(-0.28, 0);
        // The shear is added to the current transform, so the labels are slanted on top of the
        // panel's scale and position.
        p.setTransform(shear, true);
        QFont f = greekSerif(40);
        f.setItalic(true);
        const QPainterPath path = textPath(letter, f);
        paintPath(p, path, c, edge, 1.2);
        p.restore();
    };
    label(QPointF(118, 128), QString(QChar(0x03B1)), magenta, mix(magenta, Qt::black, 0.4));
    label(QPointF(206, 90), QString(QChar(0x03B3)), yellow, QColor(120, 90, 0));
    label(QPointF(300, 134), QString(QChar(0x03B2)), green, mix(green, Qt::black, 0.4));
    p.restore();
}

}  // namespace art
