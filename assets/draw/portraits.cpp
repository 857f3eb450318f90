/*
 * Draws one of three grey photographic portraits into a given frame: a cream card with a drop
 * shadow, an inset picture area, then a background, clothes and a head for the chosen kind,
 * finished with a vignette and grain. PortraitFrame maps the picture area to a clipped coordinate
 * system 100 units wide, so every shape is written in those units while outline widths are given
 * in picture pixels and divided by the scale. Each kind draws inside its own scope so the frame's
 * destructor restores the painter before photoFinish, which works in picture pixels. Clothes come
 * first and portraitHead last, so the head overlaps the neck and collar.
 */
#include "portraits.h"

#include "ink.h"
#include "kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art {

namespace {

// An opaque grey with all three channels set to v; every tone in this file goes through it.
QColor grey(int v) { return QColor(v, v, v); }

// A portrait's own frame: 100 units wide, the picture area of the photograph.
class PortraitFrame {
public:
    // k_ is picture pixels per unit, so the area is exactly 100 units wide, and h_ is its height
    // in those units: a 300 x 400 area gives k_ = 3 and h_ = 133.3. The clip is set before
    // translate and scale, so it is taken in the caller's coordinates.
    PortraitFrame(QPainter& p, const QRectF& area) : p_(p)
    {
        k_ = area.width() / 100.0;
        p_.save();
        p_.setClipRect(area);
        p_.translate(area.topLeft());
        p_.scale(k_, k_);
        h_ = area.height() / k_;
    }
    // Undoes the constructor's save, removing clip, translation and scale together with any pen or
    // brush set through the frame; the frame must therefore live only inside a scope.
    ~PortraitFrame() { p_.restore(); }
    double height() const { return h_; }
    // px is the outline width in picture pixels; dividing by k_ keeps it the same on screen
    // whatever the area size. px of 0 or less draws the shape with no outline.
    void fill(const QPainterPath& path, const QBrush& b, double px = 2.5, const QColor& line = grey(25)) const
    {
        if (px > 0) {
            QPen pen(line, px / k_);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            p_.setPen(pen);
        } else {
            p_.setPen(Qt::NoPen);
        }
        p_.setBrush(b);
        p_.drawPath(path);
    }
    // Outline only, no brush, with the same pixel-to-unit conversion as fill.
    void stroke(const QPainterPath& path, const QColor& c, double px) const
    {
        QPen pen(c, px / k_);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    QPainter& painter() const { return p_; }
    double k() const { return k_; }

private:
    // Held by reference, so the frame must not outlive the painter it was built on.
    QPainter& p_;
    double k_;
    double h_;
};

// Soft radial shading of a form: light from the upper left.
QBrush modelled(QPointF centre, double radius, int light, int dark)
{
    // The gradient's centre is moved up and left by about a third of the radius and its reach
    // widened to 1.35 radii, so the light tone sits on the upper left and the dark tone reaches
    // the lower right edge: centre (50, 50), radius 20 gives a gradient at (44, 43) with radius
    // 27.
    QRadialGradient g(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.35);
    g.setColorAt(0, grey(light));
    g.setColorAt(1, grey(dark));
    return QBrush(g);
}

// Everything is in frame units; rx and ry are the head's half-width and half-height. beard also
// draws a moustache, and walrus only changes the moustache's size.
struct FaceSpec {
    QPointF c{50, 52};     // head centre
    double rx = 21, ry = 26;
    bool bald = false;
    bool wireGlasses = false;
    bool roundGlasses = false;
    bool beard = false;
    bool moustache = false;
    bool walrus = false;
    int skinLight = 225, skinDark = 150;
    // Darker shades are derived by subtracting 60 to 100 from this tone; the portraits below use
    // 175 to 220, so each shade stays between 75 and 160.
    int hair = 220;         // hair tone
    // The hairline's middle sits hairline·ry above the head centre: 0.68 with ry 26 puts it about
    // 17.7 units up, and a larger value gives a higher forehead.
    double hairline = 0.68; // how far up the forehead the hair starts (fraction of ry)
};

// Layers in a fixed order: ears under the head, hair over the head, then eyes, nose and mouth,
// then beard, moustache and glasses, each covering what came before.
void portraitHead(const PortraitFrame& f, const FaceSpec& s)
{
    const QPointF c = s.c;
    const double rx = s.rx, ry = s.ry;
    // Ears.
    for (int sgn : {-1, 1}) {
        // Centred at 0.98 rx, so the inner half of each ear is hidden by the head drawn next.
        QPainterPath ear = ellipsePath(c + QPointF(sgn * rx * 0.98, ry * 0.08), rx * 0.17, ry * 0.2);
        f.fill(ear, modelled(c + QPointF(sgn * rx, 0), rx * 0.2, s.skinLight - 15, s.skinDark - 10));
    }
    // Head: an egg, narrower at the jaw.
    QPainterPath head;
    head.moveTo(c + QPointF(0, -ry));
    // Four cubics run clockwise from the crown; the head is widest just above the centre line, and
    // the 0.6 rx control points near the chin narrow the jaw.
    head.cubicTo(c + QPointF(rx * 0.62, -ry), c + QPointF(rx, -ry * 0.6), c + QPointF(rx, -ry * 0.05));
    head.cubicTo(c + QPointF(rx, ry * 0.5), c + QPointF(rx * 0.6, ry * 0.98), c + QPointF(0, ry));
    head.cubicTo(c + QPointF(-rx * 0.6, ry * 0.98), c + QPointF(-rx, ry * 0.5), c + QPointF(-rx, -ry * 0.05));
    head.cubicTo(c + QPointF(-rx, -ry * 0.6), c + QPointF(-rx * 0.62, -ry), c + QPointF(0, -ry));
    head.closeSubpath();
    f.fill(head, modelled(c, rx * 1.1, s.skinLight, s.skinDark));

    // Hair at the sides (and top, if not bald).
    if (s.bald) {
        // Without top hair, only a tuft over each ear is drawn, from 0.45 ry above the centre to
        // just below it.
        for (int sgn : {-1, 1}) {
            QPainterPath tuft;
            tuft.moveTo(c + QPointF(sgn * rx * 0.78, -ry * 0.45));
            tuft.quadTo(c + QPointF(sgn * rx * 1.12, -ry * 0.3), c + QPointF(sgn * rx * 1.06, ry * 0.05));
            tuft.quadTo(c + QPointF(sgn * rx * 0.98, ry * 0.1), c + QPointF(sgn * rx * 0.92, -ry * 0.05));
            tuft.quadTo(c + QPointF(sgn * rx * 0.95, -ry * 0.3), c + QPointF(sgn * rx * 0.78, -ry * 0.45));
            f.fill(tuft, grey(s.hair), 1.8);
        }
        // The shine of the bald dome.
        QPainterPath shine = ellipsePath(c + QPointF(-rx * 0.25, -ry * 0.7), rx * 0.3, ry * 0.1);
        // Semi-transparent white with no outline, so it reads as light on the skin rather than as
        // a shape.
        f.fill(shine, QColor(255, 255, 255, 110), 0);
        // Two forehead creases, for i = 0 and 1 at 0.42 and 0.52 ry above the centre, each bowing
        // up at the middle.
        QPainterPath lines;
        for (int i = 0; i < 2; ++i) {
            lines.moveTo(c + QPointF(-rx * 0.38, -ry * (0.42 + i * 0.1)));
            lines.quadTo(c + QPointF(0, -ry * (0.48 + i * 0.1)), c + QPointF(rx * 0.38, -ry * (0.42 + i * 0.1)));
        }
        f.stroke(lines, grey(s.skinDark), 1.3);
    } else {
        // The outer edge arcs over the crown from side to side; the lower edge comes back along
        // the hairline set by hairline, leaving the forehead bare.
        QPainterPath hair;
        hair.moveTo(c + QPointF(-rx * 1.02, -ry * 0.05));
        hair.cubicTo(c + QPointF(-rx * 1.15, -ry * 0.8), c + QPointF(-rx * 0.6, -ry * 1.22), c + QPointF(rx * 0.1, -ry * 1.16));
        hair.cubicTo(c + QPointF(rx * 0.75, -ry * 1.12), c + QPointF(rx * 1.16, -ry * 0.7), c + QPointF(rx * 1.02, -ry * 0.05));
        const double hl = s.hairline;
        hair.quadTo(c + QPointF(rx * 0.92, -ry * (hl - 0.23)), c + QPointF(rx * 0.6, -ry * hl));
        hair.quadTo(c + QPointF(0, -ry * (hl + 0.1)), c + QPointF(-rx * 0.6, -ry * (hl - 0.02)));
        hair.quadTo(c + QPointF(-rx * 0.92, -ry * (hl - 0.23)), c + QPointF(-rx * 1.02, -ry * 0.05));
        hair.closeSubpath();
        f.fill(hair, modelled(c + QPointF(0, -ry), rx, s.hair, s.hair - 60), 1.8);
        QPainterPath strands;
        // Six strands, 0.3 rx apart from −0.75 rx to 0.75 rx, start just above the hairline and
        // sweep up to the right.
        for (int i = 0; i < 6; ++i) {
            const double x = -rx * 0.75 + i * rx * 0.3;
            strands.moveTo(c + QPointF(x, -ry * (s.hairline + 0.05)));
            strands.quadTo(c + QPointF(x + rx * 0.2, -ry * 1.0), c + QPointF(x + rx * 0.45, -ry * 1.08));
        }
        // Clipping to the hair shape keeps the strands inside it; IntersectClip keeps the frame's
        // own clip as well, and restore removes the hair clip before the features are drawn.
        f.painter().save();
        f.painter().setClipPath(hair, Qt::IntersectClip);
        f.stroke(strands, grey(s.hair - 70), 1.2);
        f.painter().restore();
    }

    // Brows, eyes, nose.
    const double eyeY = -ry * 0.02;
    // sgn −1 is the left eye and +1 the right, so each offset along x mirrors the features.
    for (int sgn : {-1, 1}) {
        const QPointF e = c + QPointF(sgn * rx * 0.4, eyeY);
        QPainterPath socket = ellipsePath(e, rx * 0.22, ry * 0.1);
        f.fill(socket, grey(s.skinDark - 5), 0);
        QPainterPath lid;
        lid.moveTo(e + QPointF(-rx * 0.16, ry * 0.01));
        lid.quadTo(e + QPointF(0, -ry * 0.07), e + QPointF(rx * 0.16, ry * 0.01));
        lid.quadTo(e + QPointF(0, ry * 0.05), e + QPointF(-rx * 0.16, ry * 0.01));
        f.fill(lid, grey(235), 1.4);
        // The pupil: a dark dot in the middle of the lid shape.
        f.fill(ellipsePath(e + QPointF(0, ry * 0.005), rx * 0.055, ry * 0.04), grey(30), 0);
        QPainterPath brow;
        // Each brow runs from its inner end, toward the nose, out to a slightly longer outer end.
        brow.moveTo(e + QPointF(-sgn * rx * 0.2, -ry * 0.13));
        brow.quadTo(e + QPointF(0, -ry * 0.2), e + QPointF(sgn * rx * 0.24, -ry * 0.13));
        // Capping the tone at 140 before subtracting 40 keeps the brows at 100 or darker even with
        // very light hair.
        f.stroke(brow, grey(std::min(s.hair, 140) - 40), 3.2);
        // Crow's feet for age.
        QPainterPath wr;
        wr.moveTo(e + QPointF(sgn * rx * 0.27, ry * 0.02));
        wr.lineTo(e + QPointF(sgn * rx * 0.36, ry * 0.0));
        wr.moveTo(e + QPointF(sgn * rx * 0.26, ry * 0.06));
        wr.lineTo(e + QPointF(sgn * rx * 0.34, ry * 0.09));
        f.stroke(wr, grey(s.skinDark - 10), 1.1);
    }
    // Stroked only: a line down from the eye level that hooks round under the tip to the right
    // nostril.
    QPainterPath nose;
    nose.moveTo(c + QPointF(-rx * 0.05, ry * 0.02));
    nose.quadTo(c + QPointF(-rx * 0.1, ry * 0.25), c + QPointF(-rx * 0.16, ry * 0.36));
    nose.quadTo(c + QPointF(0, ry * 0.44), c + QPointF(rx * 0.16, ry * 0.36));
    f.stroke(nose, grey(70), 1.8);
    // Nasolabial folds.
    QPainterPath folds;
    folds.moveTo(c + QPointF(-rx * 0.25, ry * 0.35));
    folds.quadTo(c + QPointF(-rx * 0.4, ry * 0.55), c + QPointF(-rx * 0.36, ry * 0.7));
    folds.moveTo(c + QPointF(rx * 0.25, ry * 0.35));
    folds.quadTo(c + QPointF(rx * 0.4, ry * 0.55), c + QPointF(rx * 0.36, ry * 0.7));
    f.stroke(folds, grey(s.skinDark - 15), 1.2);
    // Mouth.
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-rx * 0.2, ry * 0.6));
    mouth.quadTo(c + QPointF(0, ry * 0.63), c + QPointF(rx * 0.2, ry * 0.6));
    f.stroke(mouth, grey(60), 1.8);

    // The shape covers the jaw from the temples down to 1.65 ry below the centre, then returns
    // along the upper-lip line at about 0.4 ry, leaving the cheeks above it bare.
    if (s.beard) {
        QPainterPath beard;
        beard.moveTo(c + QPointF(-rx * 1.0, -ry * 0.05));
        beard.cubicTo(c + QPointF(-rx * 1.18, ry * 0.8), c + QPointF(-rx * 0.85, ry * 1.55), c + QPointF(0, ry * 1.65));
        beard.cubicTo(c + QPointF(rx * 0.85, ry * 1.55), c + QPointF(rx * 1.18, ry * 0.8), c + QPointF(rx * 1.0, -ry * 0.05));
        beard.quadTo(c + QPointF(rx * 0.8, ry * 0.35), c + QPointF(rx * 0.45, ry * 0.42));
        beard.quadTo(c + QPointF(0, ry * 0.36), c + QPointF(-rx * 0.45, ry * 0.42));
        beard.quadTo(c + QPointF(-rx * 0.8, ry * 0.35), c + QPointF(-rx * 0.98, ry * 0.05));
        beard.closeSubpath();
        f.fill(beard, modelled(c + QPointF(0, ry * 0.8), rx, s.hair, s.hair - 80), 1.8);
        QPainterPath strands;
        // Nine strands 0.19 rx apart; the abs(x) terms make the outer strands start lower and end
        // higher, following the beard's rounded outline.
        for (int i = 0; i < 9; ++i) {
            const double x = -rx * 0.75 + i * rx * 0.19;
            strands.moveTo(c + QPointF(x, ry * 0.55 + std::abs(x) * 0.1));
            strands.quadTo(c + QPointF(x * 0.95, ry * 1.05), c + QPointF(x * 0.75, ry * 1.45 - std::abs(x) * 0.3));
        }
        f.stroke(strands, grey(s.hair - 90), 1.1);
        // The mouth shows as a dark gap in the beard.
        QPainterPath gap;
        gap.moveTo(c + QPointF(-rx * 0.18, ry * 0.6));
        gap.quadTo(c + QPointF(0, ry * 0.66), c + QPointF(rx * 0.18, ry * 0.6));
        f.stroke(gap, grey(50), 2.4);
    }
    // A walrus moustache is wider and hangs lower at its ends: with rx 24 and ry 29 it spans w =
    // 13.2 and drops 5.8 units, against 10.8 and 2.9 otherwise.
    if (s.moustache || s.beard) {
        const double w = s.walrus ? rx * 0.55 : rx * 0.45;
        const double drop = s.walrus ? ry * 0.2 : ry * 0.1;
        const QPointF m = c + QPointF(0, ry * 0.48);
        QPainterPath mo;
        mo.moveTo(m + QPointF(0, -ry * 0.06));
        mo.cubicTo(m + QPointF(-w * 0.5, -ry * 0.12), m + QPointF(-w * 0.95, -ry * 0.04), m + QPointF(-w * 1.05, drop));
        mo.quadTo(m + QPointF(-w * 0.6, ry * 0.06), m + QPointF(0, ry * 0.05));
        mo.quadTo(m + QPointF(w * 0.6, ry * 0.06), m + QPointF(w * 1.05, drop));
        mo.cubicTo(m + QPointF(w * 0.95, -ry * 0.04), m + QPointF(w * 0.5, -ry * 0.12), m + QPointF(0, -ry * 0.06));
        mo.closeSubpath();
        f.fill(mo, modelled(m, w, s.hair - 10, s.hair - 90), 1.8);
        QPainterPath hairs;
        // Seven hairs whose lower ends are spaced 0.3 w apart against 0.22 w at the top, so they
        // fan outward.
        for (int i = -3; i <= 3; ++i) {
            hairs.moveTo(m + QPointF(i * w * 0.22, -ry * 0.04));
            hairs.lineTo(m + QPointF(i * w * 0.3, ry * 0.04 + std::abs(i) * ry * 0.012));
        }
        f.stroke(hairs, grey(s.hair - 100), 1.0);
    }
    // If both flags are set, the wire sizes and widths win because wireGlasses is tested first.
    // The rims sit on the eyes, the bridge bows up between the inner rims, and the arms run out to
    // the ears at 0.98 rx.
    if (s.wireGlasses || s.roundGlasses) {
        QPainterPath g;
        const double gw = s.wireGlasses ? rx * 0.25 : rx * 0.28;
        const double gh = s.wireGlasses ? ry * 0.13 : ry * 0.16;
        for (int sgn : {-1, 1})
            g.addEllipse(c + QPointF(sgn * rx * 0.4, eyeY + ry * 0.01), gw, gh);
        QPainterPath bridge;
        bridge.moveTo(c + QPointF(-rx * 0.4 + gw, eyeY - ry * 0.01));
        bridge.quadTo(c + QPointF(0, eyeY - ry * 0.06), c + QPointF(rx * 0.4 - gw, eyeY - ry * 0.01));
        bridge.moveTo(c + QPointF(-rx * 0.4 - gw, eyeY - ry * 0.01));
        bridge.lineTo(c + QPointF(-rx * 0.98, eyeY - ry * 0.04));
        bridge.moveTo(c + QPointF(rx * 0.4 + gw, eyeY - ry * 0.01));
        bridge.lineTo(c + QPointF(rx * 0.98, eyeY - ry * 0.04));
        // White at alpha 40 tints the eyes through the lenses without hiding them.
        f.fill(g, QColor(255, 255, 255, 40), s.wireGlasses ? 2.0 : 2.8, grey(30));
        f.stroke(bridge, grey(30), s.wireGlasses ? 2.0 : 2.6);
    }
}

// Photograph finish: vignette and fine grain over the picture area.
void photoFinish(QPainter& p, const QRectF& area, quint32 seed, double vignette)
{
    // Works directly in picture pixels on the given area, outside any PortraitFrame, so its save
    // and clip are its own.
    p.save();
    p.setClipRect(area);
    // Fully transparent out to 55% of the gradient's radius, which is 0.72 of the area's longer
    // side, then darkening to alpha 255·vignette at the rim; vignette 0.3 ends at alpha 76.
    QRadialGradient g(area.center(), std::max(area.width(), area.height()) * 0.72);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, int(255 * vignette)));
    p.fillRect(area, g);
    Random rnd(seed);
    // One speck per 60 square pixels: a 300 x 400 area gets 2000 specks of 1.5 px.
    const int n = int(area.width() * area.height() / 60);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const QPointF q(rnd.uniform(area.left(), area.right()), rnd.uniform(area.top(), area.bottom()));
        // Each speck is either white or black, chosen at random, with a low alpha so it only
        // speckles the picture.
        const int v = rnd.range(0, 1) ? 255 : 0;
        p.setBrush(QColor(v, v, v, rnd.range(6, 20)));
        p.drawRect(QRectF(q, QSizeF(1.5, 1.5)));
    }
    p.restore();
}

// A portrait's clothes are symmetric about its middle line, x = 50.

// A closed shape given by its left half's corners, and its mirror image on the right.
QPainterPath mirroredPair(std::initializer_list<QPointF> leftCorners)
{
    // The right half is the left mirrored as x → 100 − x, so a corner at x 38 lands at 62. Both
    // halves are separate closed subpaths, giving two shapes such as lapels, collar wings or the
    // halves of a bow.
    QPolygonF left(leftCorners), right;
    for (const QPointF& c : left)
        right << QPointF(100 - c.x(), c.y());
    QPainterPath path;
    for (const QPolygonF& shape : {left, right}) {
        path.addPolygon(shape);
        path.closeSubpath();
    }
    return path;
}

// A trapezoid centred on the middle line: its top and bottom edges and their widths.
QPainterPath centredTrapezoid(double top, double topWidth, double bottom, double bottomWidth)
{
    // Example: (top, 22, H + 2, 12) runs from x 39 to 61 at the top and narrows to 44 to 56 at the
    // bottom.
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(50 - topWidth / 2, top), QPointF(50 + topWidth / 2, top),
                               QPointF(50 + bottomWidth / 2, bottom), QPointF(50 - bottomWidth / 2, bottom)}));
    path.closeSubpath();
    return path;
}

void shoulders(const PortraitFrame& f, double top, double width, int tone)
{
    const double H = f.height();
    QPainterPath body;
    body.moveTo(50 - width * 0.18, top);
    body.cubicTo(50 - width * 0.42, top + 2, 50 - width * 0.5, top + 10, 50 - width * 0.52, H + 2);
    body.lineTo(50 + width * 0.52, H + 2);
    body.cubicTo(50 + width * 0.5, top + 10, 50 + width * 0.42, top + 2, 50 + width * 0.18, top);
    body.closeSubpath();
    QLinearGradient g(QPointF(0, top), QPointF(100, H));
    g.setColorAt(0, grey(tone + 25));
    // tone + 25 at the upper left shading to tone − 20 at the lower right, floored at 0.
    g.setColorAt(1, grey(std::max(0, tone - 20)));
    f.fill(body, g);
}

}  // namespace

// The save and restore wrap the whole portrait, so the pens, brushes and antialiasing set here
// never reach the caller.
void drawPortrait(QPainter& p, QRectF frame, PortraitKind kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The photograph: a cream-white card border, a thin dark line, then the picture.
    const double border = std::max(8.0, frame.width() * 0.045);
    QRectF card = frame;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is drawn first and offset (5, 6), so the card covers all of it but a strip at the
    // lower right.
    p.drawRect(card.translated(5, 6));
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(242, 238, 228));
    p.drawRect(card);
    const QRectF area = card.adjusted(border, border, -border, -border);

    switch (kind) {
    // The flat grey is filled in picture pixels before the frame exists; the halo over it is then
    // drawn in frame units.
    case PortraitKind::BaldWithGlassesAndMoustache: {
        // A grey poster-like drawing: flat pale background, bold forms.
        p.fillRect(area, grey(200));
        {
            PortraitFrame f(p, area);
            const double H = f.height();
            QRadialGradient halo(QPointF(50, H * 0.4), 60);
            halo.setColorAt(0, grey(222));
            halo.setColorAt(1, grey(180));
            p.fillRect(QRectF(0, 0, 100, H), halo);
            FaceSpec s;
            s.c = QPointF(50, H * 0.39);
            s.rx = 25;
            s.ry = 31;
            s.bald = true;
            s.wireGlasses = true;
            s.moustache = true;
            s.skinLight = 228;
            s.skinDark = 160;
            s.hair = 215;
            // With a 300 x 400 area, H = 133.3, the head centre sits at 52, and neckTop = 52 +
            // 21.7 = 73.7.
            const double neckTop = s.c.y() + s.ry * 0.7;
            // Neck, dark coat, wing collar, bow tie.
            f.fill(rectPath(QRectF(41, neckTop, 18, 14)), grey(185));
            shoulders(f, neckTop + 10, 96, 70);
            f.fill(centredTrapezoid(neckTop + 10, 22, H + 2, 12), grey(240));  // the shirt
            f.fill(mirroredPair({{38, neckTop + 10}, {47, H + 2}, {30, H + 2}, {26, neckTop + 16}}), grey(55));  // lapels
            // The upright collar and its turned-down wings.
            QPainterPath collar = rectPath(QRectF(40, neckTop + 2, 20, 10), 1);
            f.fill(collar, grey(245));
            f.fill(mirroredPair({{49, neckTop + 9}, {41, neckTop + 12}, {43, neckTop + 16}}), grey(250), 1.8);
            // Two triangles meeting at x = 50 make the bow, and the dark knot is drawn over their
            // tips.
            f.fill(mirroredPair({{50, neckTop + 13}, {42, neckTop + 9.5}, {42, neckTop + 17}}), grey(30), 1.5);  // bow
            f.fill(ellipsePath(QPointF(50, neckTop + 13), 2, 2.4), grey(20), 1.2);
            // Drawn last, so the chin, which reaches 0.3 ry below neckTop, covers the neck and the
            // top of the collar.
            portraitHead(f, s);
        }
        // Called after the frame's scope has closed, so it draws in picture pixels over the whole
        // area.
        photoFinish(p, area, 11, 0.25);
        break;
    }
    case PortraitKind::BeardedWithGlasses: {
        {
            PortraitFrame f(p, area);
            const double H = f.height();
            QLinearGradient bg(QPointF(0, 0), QPointF(100, H));
            bg.setColorAt(0, grey(150));
            bg.setColorAt(1, grey(95));
            p.fillRect(QRectF(0, 0, 100, H), bg);
            FaceSpec s;
            s.c = QPointF(50, H * 0.36);
            s.rx = 24;
            s.ry = 29;
            s.beard = true;
            s.roundGlasses = true;
            s.hairline = 0.8;
            s.skinLight = 215;
            s.skinDark = 140;
            s.hair = 200;
            // No neck is drawn here: the beard reaches 1.65 ry below the head centre, well past
            // neckTop, and hides where the neck would be.
            const double neckTop = s.c.y() + s.ry * 0.8;
            shoulders(f, neckTop + 6, 100, 45);
            f.fill(centredTrapezoid(neckTop + 6, 20, H + 2, 8), grey(225));  // the shirt
            portraitHead(f, s);
        }
        photoFinish(p, area, 23, 0.35);
        break;
    }
    case PortraitKind::MoustacheSuitBrickWall: {
        {
            PortraitFrame f(p, area);
            const double H = f.height();
            // Brick wall behind: courses of grey bricks with light mortar.
            p.fillRect(QRectF(0, 0, 100, H), grey(175));
            const double bh = 7.5, bw = 17;
            Random rnd(5);
            // Rows continue until one starts at or below H. Every other row is shifted by half a
            // brick, and each row starts one brick left of 0 so the picture's left edge is always
            // covered.
            for (int row = 0; row * bh < H; ++row) {
                const double off = (row % 2) ? bw / 2 : 0;
                for (double x = -bw + off; x < 100; x += bw) {
                    const int v = rnd.range(95, 130);
                    // Each brick is inset by 0.7 units on every side, so the 1.4-unit gaps show
                    // the lighter grey fill as mortar.
                    QPainterPath b = rectPath(QRectF(x + 0.7, row * bh + 0.7, bw - 1.4, bh - 1.4), 0.6);
                    f.fill(b, grey(v), 0);
                }
            }
            FaceSpec s;
            s.c = QPointF(50, H * 0.37);
            s.rx = 24;
            s.ry = 29;
            s.moustache = true;
            s.walrus = true;
            s.hairline = 0.86;
            s.skinLight = 220;
            s.skinDark = 145;
            s.hair = 175;
            const double neckTop = s.c.y() + s.ry * 0.72;
            f.fill(rectPath(QRectF(41, neckTop, 18, 12)), grey(175));
            shoulders(f, neckTop + 9, 104, 60);
            // Shirt, tie, waistcoat, jacket lapels.
            f.fill(centredTrapezoid(neckTop + 7, 20, H + 2, 14), grey(235));  // the shirt
            // The tie widens from 4 units under the knot to 8 at the bottom; the knot follows,
            // then the collar over both.
            f.fill(centredTrapezoid(neckTop + 12, 4, H + 2, 8), grey(70), 1.6);  // the tie
            f.fill(rectPath(QRectF(47.5, neckTop + 10, 5, 4), 1), grey(60), 1.4);
            f.fill(mirroredPair({{50, neckTop + 12}, {40, neckTop + 6}, {42, neckTop + 15}}), grey(245), 1.6);  // collar
            f.fill(mirroredPair({{41, neckTop + 16}, {49, neckTop + 32}, {49, H + 2}, {34, H + 2}, {34, neckTop + 18}}),
                   grey(95), 1.6);  // waistcoat
            QPainterPath buttons;
            // Three buttons 6 units apart just left of the middle line, on the left half of the
            // waistcoat.
            for (int i = 0; i < 3; ++i)
                buttons.addEllipse(QPointF(47.2, neckTop + 36 + i * 6), 0.9, 0.9);
            f.fill(buttons, grey(200), 0.8);
            // The lapels go on after the waistcoat and overlap its outer edges.
            f.fill(mirroredPair({{38, neckTop + 8}, {40, H + 2}, {24, H + 2}, {26, neckTop + 14}}), grey(50), 1.6);  // lapels
            portraitHead(f, s);
        }
        photoFinish(p, area, 37, 0.3);
        break;
    }
    }
    // The dark line round the picture is drawn after the finish, so the vignette and grain never
    // cover it; restore then undoes the save from the start of the function.
    p.setPen(QPen(grey(40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    p.restore();
}

}  // namespace art
