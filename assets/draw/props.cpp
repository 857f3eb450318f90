/*
 * Draws props such as tools, lab glassware, school and office furniture and stationery with a
 * QPainter. Most functions open a PropFrame at an anchor point; it saves the painter state and
 * translates, rotates and scales it, so that shapes can be given in nominal units about 100 long.
 * Its destructor restores the state when the function returns. Outline widths are given in pixels
 * and divided by the scale, so ink lines keep the same thickness at any prop size. Shapes are
 * painted in order, each over the last, so the order of calls inside a function sets what covers
 * what. drawLongSheet and the extinguisher hose skip the frame and work in picture pixels.
 */
#include "props.h"

#include "ink.h"
#include "kit.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace art {

namespace {

// A prop's own frame: origin at the anchor, rotated, scaled so that the prop is drawn in its
// nominal units; the outline keeps its pixel width.
class PropFrame {
public:
    // The transform is applied in the order scale, then rotate, then translate. With scale 0.5 and
    // angle 90, the point (100, 0) becomes (50, 0), then turns to (0, 50), which is 50 pixels
    // below the origin on screen. Mirroring negates only the x scale, so the prop flips about the
    // vertical axis through its anchor before rotation.
    PropFrame(QPainter& p, QPointF origin, double scale, double angleDeg = 0, bool mirrored = false)
        : p_(p), k_(scale)
    {
        // This save pairs with the restore in the destructor. Frames must therefore end in reverse
        // order of creation, and drawOfficeDesk uses a block to close one frame before it opens
        // the next.
        p_.save();
        p_.translate(origin);
        p_.rotate(angleDeg);
        p_.scale(mirrored ? -scale : scale, scale);
    }
    // Restoring also drops the pen and brush that fill and stroke left on the painter.
    ~PropFrame() { p_.restore(); }
    // Converts a pixel width to prop units. With scale 0.5, a 2-pixel line is 4 units wide.
    double line(double px = kLine) const { return px / k_; }
    void fill(const QPainterPath& path, const QColor& c, double px = kLine) const
    {
        // A width of 0 or less draws no outline; drawFlask and drawSack use this for liquid and
        // lettering. With scale 2 and px 3, the pen is 1.5 units, which the transform turns back
        // into 3 pixels.
        p_.setPen(px > 0 ? inkPen(px / k_) : Qt::NoPen);
        p_.setBrush(c);
        p_.drawPath(path);
    }
    // Draws only a line, with no brush, using round caps and joins so short strokes end softly.
    void stroke(const QPainterPath& path, const QColor& c, double px) const
    {
        QPen pen(c, px / k_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    // A thick limb-like bar with an ink outline (width in prop units).
    void bar(const QPainterPath& path, double width, const QColor& c, Qt::PenCapStyle cap = Qt::RoundCap) const
    {
        fill(strokeShape(path, width, cap), c);
    }
    QPainter& painter() const { return p_; }

private:
    // Held by reference, so the painter must outlive the frame.
    QPainter& p_;
    // This is the unsigned scale, kept even when mirrored, so pen widths never go negative.
    double k_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Props. Each is drawn in its own nominal units (about 100 for its main length).

void drawPipeWrench(QPainter& p, QPointF grip, double length, double angleDeg)
{
    // Along +x from the grip: red handle, steel frame with a fixed heel jaw, a sliding hook jaw
    // on a shank, and the knurled adjusting nut. The jaws open toward -y.
    PropFrame f(p, grip, length / 100.0, angleDeg);
    // The handle spans x -22 to 62. With length 200 the scale is 2, and the tip of the hook jaw at
    // x 108 lands 216 pixels from the grip.
    const QColor steel(175, 182, 195), red(205, 45, 40);
    f.fill(rectPath(QRectF(-22, -6, 84, 12), 6), red);
    // Shank of the hook jaw, then the frame over it.
    f.fill(rectPath(QRectF(60, -4.5, 44, 9), 1.5), tint(steel, 0.2));
    // The frame runs from x 54 to 82, and its heel jaw rises to y -26 between x 70 and 80. It is
    // drawn after the shank, so it covers the shank's start.
    QPainterPath frame;
    frame.moveTo(54, -8);
    frame.lineTo(70, -8);
    frame.lineTo(70, -26);
    frame.lineTo(80, -26);
    frame.lineTo(82, -8);
    frame.lineTo(82, 8);
    frame.lineTo(54, 8);
    frame.closeSubpath();
    f.fill(frame, steel);
    // Hook jaw at the end of the shank, its teeth facing the heel jaw.
    QPainterPath hook;
    // The zigzag between x 94 and 97, from y -24 down to -9, forms the hook jaw's teeth. They face
    // -x toward the heel jaw.
    hook.moveTo(100, 4.5);
    hook.lineTo(108, 4.5);
    hook.lineTo(108, -22);
    hook.quadTo(106, -30, 98, -30);
    hook.lineTo(94, -30);
    hook.lineTo(94, -24);
    hook.lineTo(97, -21);
    hook.lineTo(94, -17);
    hook.lineTo(97, -13);
    hook.lineTo(94, -9);
    hook.lineTo(100, -4.5);
    hook.closeSubpath();
    f.fill(hook, steel);
    QPainterPath teeth;
    // These matching teeth are stroked along the heel jaw's right edge, which lies between x 80
    // and 83.
    teeth.moveTo(80, -24);
    teeth.lineTo(83, -21);
    teeth.lineTo(80.6, -18);
    teeth.lineTo(83, -15);
    teeth.lineTo(81, -12);
    f.stroke(teeth, kInk, kThin);
    // Knurled nut on the shank.
    f.fill(rectPath(QRectF(84, -11, 11, 22), 3), shade(steel, 0.18));
    QPainterPath knurl;
    for (int i = 0; i < 2; ++i) {
        // This draws two grooves, at x 87.5 and 91.5.
        knurl.moveTo(87.5 + i * 4, -9);
        knurl.lineTo(87.5 + i * 4, 9);
    }
    f.stroke(knurl, kInk, kThin);
}

void drawPneumaticDrill(QPainter& p, QPointF bitTip, double height)
{
    // The bit tip is the origin, and everything extends upward in -y to about -100, so height is
    // close to the drill's true pixel height.
    PropFrame f(p, bitTip, height / 100.0);
    const QColor yellow(245, 190, 40), steel(170, 178, 190), dark(70, 70, 78);
    // Bit.
    QPainterPath bit;
    bit.moveTo(-3, -32);
    bit.lineTo(3, -32);
    bit.lineTo(3, -8);
    bit.lineTo(0, 0);
    bit.lineTo(-3, -8);
    bit.closeSubpath();
    f.fill(bit, steel);
    // Body.
    f.fill(rectPath(QRectF(-8, -40, 16, 10), 2), dark);
    f.fill(rectPath(QRectF(-12, -82, 24, 44), 5), yellow);
    QPainterPath ribs;
    for (int i = 0; i < 3; ++i) {
        // The ribs cross the yellow body at y -72, -62 and -52.
        ribs.moveTo(-12, -72 + i * 10);
        ribs.lineTo(12, -72 + i * 10);
    }
    f.stroke(ribs, kInk, kThin);
    // T handle.
    f.fill(rectPath(QRectF(-4, -94, 8, 14), 1), dark);
    f.fill(rectPath(QRectF(-30, -100, 60, 9), 4.5), dark);
    // The darker end grips are painted over the ends of the full handle bar.
    f.fill(rectPath(QRectF(-30, -100, 14, 9), 4.5), QColor(40, 40, 45));
    f.fill(rectPath(QRectF(16, -100, 14, 9), 4.5), QColor(40, 40, 45));
}

// Returns the eyepiece position in picture pixels, using the same scale and the same left/right
// sign flip as drawMicroscope. With height 50, facing left, the result is baseCentre + (-9.5,
// -50).
QPointF microscopeEyepiece(QPointF baseCentre, double height, bool facingLeft)
{
    const double k = height / 100.0;
    return baseCentre + QPointF((facingLeft ? -19 : 19) * k, -100 * k);
}

void drawMicroscope(QPainter& p, QPointF baseCentre, double height, bool facingLeft)
{
    // Drawn with the eyepiece leaning to the left; mirrored for a user on the right.
    PropFrame f(p, baseCentre, height / 100.0, 0, !facingLeft);
    const QColor body(60, 64, 80), light(200, 205, 215), steel(160, 168, 180);
    // Foot.
    QPainterPath foot;
    foot.moveTo(-30, 0);
    foot.lineTo(34, 0);
    foot.lineTo(28, -10);
    foot.lineTo(-24, -10);
    foot.closeSubpath();
    f.fill(foot, body);
    // The C-shaped arm.
    QPainterPath arm;
    // The arm rises from the foot at (20, -10) and curls back over the stage to (8, -78).
    arm.moveTo(20, -10);
    arm.cubicTo(30, -35, 30, -60, 8, -78);
    f.bar(arm, 12, body);
    // Stage.
    f.fill(rectPath(QRectF(-26, -40, 44, 6), 2), light);
    // Tube leaning left, eyepiece on top.
    QPainterPath tube;
    tube.moveTo(-2, -46);
    // The tube climbs 46 units while moving 16 to the left, so it leans about 19 degrees from
    // vertical.
    tube.lineTo(-18, -92);
    f.bar(tube, 13, light, Qt::FlatCap);
    f.fill(rectPath(QRectF(-8, -52, 10, 10), 2), steel);  // objective
    // In Qt, A * B applies A first. The eyepiece box is therefore tilted by -19 degrees about its
    // own centre, to match the tube, and only then moved to the tube's top end at (-19, -96).
    QTransform t = QTransform().rotate(-19) * QTransform::fromTranslate(-19, -96);
    f.fill(t.map(rectPath(QRectF(-7, -6, 14, 10), 2)), QColor(40, 40, 45));
    // Focus knob.
    f.fill(ellipsePath(QPointF(20, -52), 7, 7), steel);
}

void drawTestTubeRack(QPainter& p, QPointF baseCentre, double width)
{
    // The four tubes stand at x -33, -11, 11 and 33. The back rail is painted first, so the tubes
    // appear in front of it.
    PropFrame f(p, baseCentre, width / 100.0);
    const QColor wood(190, 130, 70);
    const QColor liquids[] = {QColor(240, 90, 90), QColor(90, 200, 110), QColor(80, 140, 240), QColor(250, 200, 50)};
    // Back rail, tubes, front rail.
    f.fill(rectPath(QRectF(-48, -40, 96, 8), 2), shade(wood, 0.1));
    for (int i = 0; i < 4; ++i) {
        const double x = -33 + i * 22;
        QPainterPath tube;
        tube.moveTo(x - 7, -58);
        tube.lineTo(x - 7, -12);
        // The arc starts at the left point (x-7, -12) and sweeps 180 degrees through the bottom to
        // the right. This gives each tube a round end at y -5.
        tube.arcTo(QRectF(x - 7, -19, 14, 14), 180, 180);
        tube.lineTo(x + 7, -58);
        // The open outline is copied and closed so it can be filled and clipped against.
        QPainterPath glass = tube;
        glass.closeSubpath();
        f.fill(glass, QColor(235, 245, 250));
        // The clip rectangle starts at y -40 for even i and at y -32 for odd i, so the liquid
        // levels alternate.
        QPainterPath liquid = glass.intersected(rectPath(QRectF(x - 10, -40 + (i % 2) * 8, 20, 40)));
        f.fill(liquid, liquids[i], kThin);
        f.fill(rectPath(QRectF(x - 8.5, -61, 17, 4), 1.5), QColor(235, 245, 250), kThin);
    }
    // The front rails and end posts come after the tubes, so they hide the tube bottoms.
    f.fill(rectPath(QRectF(-50, -22, 100, 9), 2), wood);
    f.fill(rectPath(QRectF(-50, -4, 100, 6), 2), wood);
    f.fill(rectPath(QRectF(-50, -22, 6, 24), 1), shade(wood, 0.1));
    f.fill(rectPath(QRectF(44, -22, 6, 24), 1), shade(wood, 0.1));
}

void drawPaintBrush(QPainter& p, QPointF grip, double length, double angleDeg, const QColor& paint)
{
    // Along +x: wooden handle from the grip, ferrule, bristles dipped in paint.
    PropFrame f(p, grip, length / 100.0, angleDeg);
    // The handle runs from x -20 to 40, and the ferrule (38 to 56) overlaps its end.
    f.fill(rectPath(QRectF(-20, -5, 60, 10), 5), QColor(175, 110, 55));
    f.fill(rectPath(QRectF(38, -8, 18, 16), 2), QColor(190, 196, 205));
    QPainterPath bristles;
    bristles.moveTo(55, -8);
    bristles.lineTo(72, -9);
    bristles.quadTo(84, -4, 86, 0);
    bristles.quadTo(84, 4, 72, 9);
    bristles.lineTo(55, 8);
    bristles.closeSubpath();
    f.fill(bristles, QColor(230, 200, 140));
    // Only the bristle area beyond x 68 takes the paint colour, giving a dipped tip.
    QPainterPath wet = bristles.intersected(rectPath(QRectF(68, -12, 30, 24)));
    f.fill(wet, paint, kThin);
}

void drawPaintTin(QPainter& p, QPointF baseCentre, double height, const QColor& paint)
{
    PropFrame f(p, baseCentre, height / 100.0);
    // Handle arc.
    QPainterPath handle;
    // Both control points sit at y -150, so the arc peaks at about y -132.5, which is
    // 0.125·(-80)·2 + 0.375·(-150)·2. It is stroked first, so the tin body covers its ends.
    handle.moveTo(-46, -80);
    handle.cubicTo(-46, -150, 46, -150, 46, -80);
    f.stroke(handle, kInk, 4.5);
    QPainterPath tin;
    tin.moveTo(-48, -88);
    tin.lineTo(-48, -6);
    tin.quadTo(0, 8, 48, -6);
    tin.lineTo(48, -88);
    tin.closeSubpath();
    f.fill(tin, QColor(200, 206, 215));
    // The ellipse at the rim shows the paint surface, 96 by 24 units.
    f.fill(ellipsePath(QPointF(0, -88), 48, 12), shade(paint, 0.1));
    // Label band and a drip.
    QPainterPath band;
    band.moveTo(-48, -62);
    band.quadTo(0, -50, 48, -62);
    band.lineTo(48, -30);
    band.quadTo(0, -18, -48, -30);
    band.closeSubpath();
    f.fill(band, paint, kThin);
    QPainterPath drip;
    drip.moveTo(20, -84);
    drip.lineTo(20, -64);
    // The arc goes from (26, -64) clockwise through the bottom to (14, -64), so the drip ends in a
    // rounded tip at y -58.
    drip.arcTo(QRectF(14, -70, 12, 12), 0, -180);
    drip.lineTo(14, -84);
    drip.closeSubpath();
    f.fill(drip, paint, kThin);
}

void drawBriefcase(QPainter& p, QPointF handle, double width, const QColor& color)
{
    // The anchor is the top of the handle. The arch reaches up to y -4, and its feet at y 16 sit
    // under the body's top edge at y 12.
    PropFrame f(p, handle, width / 100.0);
    QPainterPath h;
    h.moveTo(-18, 16);
    h.lineTo(-18, 2);
    h.quadTo(-18, -4, -12, -4);
    h.lineTo(12, -4);
    h.quadTo(18, -4, 18, 2);
    h.lineTo(18, 16);
    f.bar(h, 6, shade(color, 0.2), Qt::FlatCap);
    f.fill(rectPath(QRectF(-50, 12, 100, 66), 8), color);
    QPainterPath flap;
    flap.moveTo(-50, 34);
    flap.lineTo(50, 34);
    f.stroke(flap, kInk, kThin);
    // The clasp spans y 28 to 40 and straddles the flap line at y 34.
    f.fill(rectPath(QRectF(-8, 28, 16, 12), 2), QColor(240, 200, 80), kThin);
}

void drawHammer(QPainter& p, QPointF grip, double length, double angleDeg)
{
    // Along +x: wooden handle from the grip, steel head across the end.
    PropFrame f(p, grip, length / 100.0, angleDeg);
    // The handle runs from x -28 to 88 and passes under the head, which spans x 82 to 104.
    f.fill(rectPath(QRectF(-28, -6, 116, 12), 6), QColor(180, 115, 55));
    QPainterPath head;
    head.moveTo(82, -30);
    head.lineTo(104, -30);
    head.lineTo(104, 18);
    // The claw curves down and back to (88, 42) below the handle.
    head.quadTo(100, 34, 88, 42);
    head.lineTo(92, 18);
    head.lineTo(82, 18);
    head.closeSubpath();
    f.fill(head, QColor(150, 158, 170));
    f.fill(rectPath(QRectF(80, -36, 26, 8), 2), QColor(120, 128, 140));
}

void drawClipboard(QPainter& p, QPointF centre, double height, double angleDeg)
{
    PropFrame f(p, centre, height / 100.0, angleDeg);
    f.fill(rectPath(QRectF(-38, -50, 76, 100), 5), QColor(170, 115, 60));
    f.fill(rectPath(QRectF(-31, -40, 62, 84)), Qt::white, kThin);
    QPainterPath lines;
    for (int i = 0; i < 6; ++i) {
        lines.moveTo(-24, -26 + i * 11);
        // Six lines sit at y -26 to 29, and the last stops at x 4 instead of 22, like a short
        // final line of text.
        lines.lineTo(i == 5 ? 4 : 22, -26 + i * 11);
    }
    f.stroke(lines, QColor(110, 130, 170), 2.0);
    // The clip is painted last and overlaps the board's top edge at y -50.
    f.fill(rectPath(QRectF(-16, -56, 32, 14), 3), QColor(190, 196, 205));
}

void drawPaper(QPainter& p, QPointF centre, double width, double height, double angleDeg)
{
    // Scale 1 keeps width, height and pen widths in plain picture pixels. Only the rotation and
    // position change.
    PropFrame f(p, centre, 1.0, angleDeg);
    const QRectF r(-width / 2, -height / 2, width, height);
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    // The top-right corner is cut back by 18% of the width to make a folded-over dog-ear.
    sheet.lineTo(r.right() - width * 0.18, r.top());
    sheet.lineTo(r.right(), r.top() + width * 0.18);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    f.fill(sheet, Qt::white);
    QPainterPath corner;
    corner.moveTo(r.right() - width * 0.18, r.top());
    corner.lineTo(r.right() - width * 0.18, r.top() + width * 0.18);
    corner.lineTo(r.right(), r.top() + width * 0.18);
    f.stroke(corner, kInk, kThin);
    QPainterPath lines;
    // With height 60, int(6.67) gives 6 lines, spaced 60·0.62/6 = 6.2 pixels apart and starting
    // 16.8 pixels below the top. A height below 27 still gets 3 lines.
    const int n = std::max(3, int(height / 9));
    for (int i = 0; i < n; ++i) {
        const double y = r.top() + height * 0.28 + i * (height * 0.62 / n);
        lines.moveTo(r.left() + width * 0.16, y);
        // The last line stops at 45% of the width from the right edge, so it reads as a short
        // closing line.
        lines.lineTo(r.right() - width * (i == n - 1 ? 0.45 : 0.16), y);
    }
    f.stroke(lines, QColor(120, 130, 160), 2.0);
}

void drawLongSheet(QPainter& p, QPointF leftHand, QPointF rightHand, double height)
{
    // A wide white sheet between the hands; beyond each hand it rolls over into a curl.
    p.save();
    const double h = height;
    const double curl = h * 0.28;
    // Each edge sits 5% of the height outside its hand, so the hands overlap the sheet.
    const QPointF a = leftHand + QPointF(-h * 0.05, 0);
    const QPointF b = rightHand + QPointF(h * 0.05, 0);
    QPainterPath sheet;
    sheet.moveTo(a + QPointF(0, -h * 0.55));
    // Both the top and bottom control points lie above their edges, so the whole sheet bows
    // slightly upward in the middle.
    sheet.quadTo((a + b) / 2 + QPointF(0, -h * 0.66), b + QPointF(0, -h * 0.55));
    sheet.lineTo(b + QPointF(0, h * 0.45));
    sheet.quadTo((a + b) / 2 + QPointF(0, h * 0.36), a + QPointF(0, h * 0.45));
    sheet.closeSubpath();
    fillPath(p, sheet, QColor(252, 252, 248));
    // Curled ends: rolls of paper standing upright at both sides.
    for (int sgn : {-1, 1}) {
        // The roll's centre is moved outward by 0.7·curl and the roll is 1.4·curl wide, so its
        // inner edge lands exactly on the sheet's edge. With height 100, the curl is 28 and the
        // left roll spans from a.x - 39.2 to a.x.
        const QPointF c = (sgn < 0 ? a : b) + QPointF(sgn * curl * 0.7, -h * 0.05);
        QPainterPath roll;
        roll.addRoundedRect(QRectF(c.x() - curl * 0.7, c.y() - h * 0.58, curl * 1.4, h * 1.08), curl * 0.7, curl * 0.5);
        fillPath(p, roll, QColor(238, 236, 228));
        QPainterPath spiral;
        // The ellipse near the top of the roll shows its rolled-up end.
        spiral.addEllipse(QPointF(c.x(), c.y() - h * 0.4), curl * 0.42, curl * 0.3);
        QPen pen = inkPen(kThin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(spiral);
    }
    // Faint drawing lines on the sheet.
    QPainterPath lines;
    const double w = b.x() - a.x();
    for (int i = 0; i < 3; ++i) {
        // The lines sit at -0.25h, -0.03h and 0.19h around the middle height of the two hands, and
        // the third one stops halfway across.
        const double y = (a.y() + b.y()) / 2 - h * 0.25 + i * h * 0.22;
        lines.moveTo(a.x() + w * 0.12, y);
        lines.lineTo(a.x() + w * (i == 2 ? 0.5 : 0.88), y);
    }
    QPen lp(QColor(150, 165, 200), 2.0);
    p.setPen(lp);
    p.drawPath(lines);
    p.restore();
}

void drawFolder(QPainter& p, QPointF centre, double height, double angleDeg, const QColor& color)
{
    PropFrame f(p, centre, height / 100.0, angleDeg);
    QPainterPath back;
    // The back panel's top edge rises into a tab between x -2 and 24. It is painted first, so the
    // sheet and the front cover lie over it.
    back.moveTo(-40, -46);
    back.lineTo(-8, -46);
    back.lineTo(-2, -54);
    back.lineTo(24, -54);
    back.lineTo(30, -46);
    back.lineTo(40, -46);
    back.lineTo(40, 50);
    back.lineTo(-40, 50);
    back.closeSubpath();
    f.fill(back, shade(color, 0.12));
    // The white sheet runs from y -44 to -24, but the front cover starts at y -34, so only a strip
    // of it shows.
    f.fill(rectPath(QRectF(-34, -44, 66, 20)), Qt::white, kThin);
    f.fill(rectPath(QRectF(-40, -34, 80, 84), 3), color);
    f.fill(rectPath(QRectF(-20, -12, 40, 14), 2), tint(color, 0.6), kThin);
}

void drawFlask(QPainter& p, QPointF baseCentre, double height, const QColor& liquid)
{
    PropFrame f(p, baseCentre, height / 100.0);
    QPainterPath glass;
    glass.moveTo(-12, -100);
    glass.lineTo(12, -100);
    glass.lineTo(12, -62);
    glass.lineTo(44, -8);
    glass.quadTo(48, 0, 38, 0);
    glass.lineTo(-38, 0);
    glass.quadTo(-48, 0, -44, -8);
    glass.lineTo(-12, -62);
    glass.closeSubpath();
    f.fill(glass, QColor(225, 240, 248));
    // Clipping the glass shape at y -42 keeps the liquid inside the walls. It is drawn without an
    // outline because the glass outline is redrawn afterward.
    QPainterPath liquidPath = glass.intersected(rectPath(QRectF(-60, -42, 120, 50)));
    f.fill(liquidPath, liquid, 0);
    QPainterPath surface;
    surface.moveTo(-25, -42);
    // At y -42 the walls are at about ±23.9 (12 + 32·20/54), so this ±25 line runs just past them.
    // The outline painted next covers the overshoot.
    surface.lineTo(25, -42);
    f.stroke(surface, shade(liquid, 0.3), kThin);
    // The glass outline again over the liquid, the rim and a highlight.
    f.fill(glass, Qt::transparent);
    f.fill(rectPath(QRectF(-15, -104, 30, 7), 3), QColor(225, 240, 248));
    QPainterPath hl;
    hl.moveTo(-30, -12);
    hl.lineTo(-8, -50);
    f.stroke(hl, QColor(255, 255, 255, 210), 2.4);
    // Bubbles inside and rising out of the neck.
    const QPointF bubbles[] = {{-14, -18}, {10, -28}, {20, -12}, {-2, -34}, {4, -72}, {-4, -86},
                               {2, -114}, {-10, -128}, {6, -142}};
    const double sizes[] = {5, 4, 3.5, 3, 3, 4, 5, 4, 6};
    // The first four bubbles lie below the surface at y -42 and take a paler tint of the liquid.
    // The others sit in the neck and above the rim at y -104, in translucent white.
    for (int i = 0; i < 9; ++i) {
        QPainterPath b = ellipsePath(bubbles[i], sizes[i], sizes[i]);
        if (i < 4)
            f.fill(b, tint(liquid, 0.55), 1.6);
        else
            f.fill(b, QColor(255, 255, 255, 140), 1.8);
    }
}

void drawFireExtinguisher(QPainter& p, QPointF baseCentre, double height, QPointF nozzleTip)
{
    const double k = height / 100.0;
    // The hose first, in picture pixels, from the valve to the nozzle.
    const QPointF valve = baseCentre + QPointF(6 * k, -100 * k);
    QPainterPath hose;
    hose.moveTo(valve);
    // The second control point lies 40·k below nozzleTip, so the hose arrives at the nozzle from
    // below. nozzleTip is an absolute picture position, not relative to the base.
    hose.cubicTo(valve + QPointF(24 * k, -6 * k), nozzleTip + QPointF(0, 40 * k), nozzleTip);
    // The save and restore keep the pen and brush set by fillPath from carrying over.
    p.save();
    // The hose is 6·k + 1 pixels wide, so even a tiny extinguisher still gets a visible hose.
    fillPath(p, strokeShape(hose, 6 * k + 1), QColor(40, 40, 45));
    p.restore();
    PropFrame f(p, baseCentre, k);
    const QColor red(215, 35, 35);
    QPainterPath body;
    body.moveTo(-20, 0);
    body.lineTo(-20, -70);
    body.cubicTo(-20, -86, 20, -86, 20, -70);
    body.lineTo(20, 0);
    body.closeSubpath();
    f.fill(body, red);
    f.fill(rectPath(QRectF(-20, -52, 40, 22)), Qt::white, kThin);
    QPainterPath shine;
    shine.moveTo(-12, -68);
    shine.lineTo(-12, -8);
    f.stroke(shine, QColor(255, 160, 150), 3.0);
    f.fill(rectPath(QRectF(-7, -92, 14, 12), 2), QColor(50, 50, 55));
    QPainterPath lever;
    lever.moveTo(-4, -94);
    lever.lineTo(-24, -100);
    // The lever is a bar angled up and back from the valve collar toward (-24, -100).
    f.bar(lever, 5, QColor(50, 50, 55));
    f.fill(rectPath(QRectF(-2, -104, 12, 10), 2), QColor(50, 50, 55));
}

void drawSack(QPainter& p, QPointF centre, double height, const QString& label)
{
    PropFrame f(p, centre, height / 100.0);
    const QColor burlap(215, 190, 140);
    QPainterPath sack;
    sack.moveTo(-24, -42);
    sack.quadTo(-8, -36, 0, -40);
    sack.quadTo(10, -36, 24, -42);
    sack.quadTo(36, -10, 36, 28);
    sack.quadTo(36, 50, 0, 50);
    sack.quadTo(-36, 50, -36, 28);
    sack.quadTo(-36, -10, -24, -42);
    sack.closeSubpath();
    f.fill(sack, burlap);
    // Tied neck.
    QPainterPath top;
    top.moveTo(-20, -42);
    top.lineTo(-26, -56);
    top.quadTo(0, -48, 26, -56);
    top.lineTo(20, -42);
    top.closeSubpath();
    f.fill(top, shade(burlap, 0.08));
    f.fill(rectPath(QRectF(-20, -46, 40, 7), 3), QColor(150, 100, 50), kThin);
    // Label: two lines of bold sans letters.
    const QStringList words = label.split(QLatin1Char(' '));
    QFont font = sans(20);
    double y = -4;
    // Each space-separated word gets its own line, 24 units below the previous one and starting at
    // y -4. A label with no space falls back to the whole label on one line.
    for (const QString& w : words.size() > 1 ? words : QStringList{label}) {
        const double tw = textWidth(w, font);
        QFont ft = font;
        // A word wider than 60 units is shrunk to fit. At width 80, the size becomes int(1200 /
        // 80) = 15 pixels.
        if (tw > 60)
            ft.setPixelSize(int(20 * 60 / tw));
        // The word is measured again at its final size so that it is centred on x 0.
        const double wd = textWidth(w, ft);
        QPainterPath tp = textPath(w, ft, QPointF(-wd / 2, y));
        f.fill(tp, QColor(40, 100, 40), 0);
        y += 24;
    }
}

void drawLectern(QPainter& p, QPointF baseCentre, double height, bool microphone)
{
    PropFrame f(p, baseCentre, height / 100.0);
    const QColor wood(160, 100, 50);
    // Foot, column, slanted top.
    f.fill(rectPath(QRectF(-40, -10, 80, 10), 3), shade(wood, 0.15));
    QPainterPath column;
    column.moveTo(-28, -10);
    column.lineTo(28, -10);
    // The column widens from 56 units at the foot to 68 at the top.
    column.lineTo(34, -92);
    column.lineTo(-34, -92);
    column.closeSubpath();
    f.fill(column, wood);
    QPainterPath panel = rectPath(QRectF(-18, -78, 36, 56), 3);
    f.fill(panel, shade(wood, 0.1), kThin);
    QPainterPath topBoard;
    topBoard.moveTo(-42, -92);
    topBoard.lineTo(42, -92);
    topBoard.lineTo(38, -104);
    topBoard.lineTo(-38, -104);
    topBoard.closeSubpath();
    f.fill(topBoard, tint(wood, 0.15));
    if (microphone) {
        QPainterPath neck;
        neck.moveTo(22, -104);
        // The gooseneck rises from the right of the top board and bends back to (6, -117).
        neck.cubicTo(24, -112, 16, -116, 6, -117);
        f.bar(neck, 3, QColor(60, 60, 66));
        // The head is tilted by -20 degrees about its own centre, then placed at the neck's end.
        QTransform t = QTransform().rotate(-20) * QTransform::fromTranslate(2, -118);
        f.fill(t.map(rectPath(QRectF(-9, -5, 14, 10), 5)), QColor(45, 45, 50));
    }
}

void drawSchoolDesk(QPainter& p, QPointF floorCentre, double width)
{
    // An old-fashioned wooden desk seen from the front: slanted lid, deep front panel, iron legs.
    const double k = width / 100.0;
    PropFrame f(p, floorCentre, k);
    const QColor wood(165, 105, 55), iron(60, 60, 66);
    // The legs are painted first, starting at y -40 under the front panel, so the panel hides
    // their tops.
    QPainterPath legs;
    legs.moveTo(-40, -40);
    legs.lineTo(-44, 0);
    legs.moveTo(40, -40);
    legs.lineTo(44, 0);
    f.bar(legs, 5, iron, Qt::FlatCap);
    f.fill(rectPath(QRectF(-50, -3, 20, 4), 2), iron, kThin);
    f.fill(rectPath(QRectF(30, -3, 20, 4), 2), iron, kThin);
    // The lid strip is wider at its lower edge (±53) than at its top (±50), so it reads as sloping
    // toward the viewer.
    QPainterPath lid;
    lid.moveTo(-50, -64);
    lid.lineTo(50, -64);
    lid.lineTo(53, -58);
    lid.lineTo(-53, -58);
    lid.closeSubpath();
    f.fill(lid, tint(wood, 0.2));
    f.fill(rectPath(QRectF(-50, -58, 100, 22), 2), wood);
    QPainterPath groove;
    groove.moveTo(-38, -61);
    groove.lineTo(38, -61);
    f.stroke(groove, shade(wood, 0.3), 2.0);
    f.fill(ellipsePath(QPointF(34, -61), 2.5, 1.3), QColor(40, 40, 60), 1.5);  // inkwell
}

void drawSchoolDeskSide(QPainter& p, QPointF floorCentre, double height, bool userOnLeft)
{
    // Drawn for a pupil on the left; mirrored for one on the right.
    PropFrame f(p, floorCentre, height / 100.0, 0, !userOnLeft);
    const QColor wood(165, 105, 55), iron(60, 60, 66);
    // Cast-iron side frame: two legs, a foot rail and a brace.
    QPainterPath frame;
    frame.moveTo(-34, -84);
    frame.lineTo(-40, -2);
    frame.moveTo(36, -84);
    frame.lineTo(42, -2);
    frame.moveTo(-37, -40);
    frame.lineTo(39, -40);
    f.bar(frame, 6, iron, Qt::FlatCap);
    f.fill(rectPath(QRectF(-50, -5, 100, 6), 3), iron);
    // Book shelf box under the lid.
    QPainterPath box;
    box.moveTo(-40, -96);
    box.lineTo(44, -104);
    box.lineTo(44, -80);
    box.lineTo(-34, -80);
    box.closeSubpath();
    f.fill(box, shade(wood, 0.12));
    // The sloping lid and its flat back strip with an inkwell.
    QPainterPath lid;
    // The lid rises 10 units from the pupil's side to x 30, where the flat back strip begins.
    lid.moveTo(-50, -94);
    lid.lineTo(30, -104);
    lid.lineTo(30, -110);
    lid.lineTo(-50, -100);
    lid.closeSubpath();
    f.fill(lid, tint(wood, 0.15));
    f.fill(rectPath(QRectF(28, -112, 22, 7), 2), tint(wood, 0.1));
    f.fill(rectPath(QRectF(34, -118, 8, 7), 2), QColor(50, 50, 70), kThin);
}

void drawOfficeDesk(QPainter& p, QPointF floorCentre, double width, bool computer)
{
    // This overload keeps the screen on the left, which is the unmirrored layout.
    drawOfficeDesk(p, floorCentre, width, computer, true);
}

void drawOfficeDesk(QPainter& p, QPointF floorCentre, double width, bool computer, bool screenToLeft)
{
    const double k = width / 100.0;
    const QColor wood(150, 100, 60), beige(228, 214, 180);
    {
        PropFrame f(p, floorCentre, k);
        f.fill(rectPath(QRectF(-48, -60, 8, 60), 1), shade(wood, 0.1));
        f.fill(rectPath(QRectF(14, -60, 34, 60), 2), wood);
        for (int i = 0; i < 3; ++i) {
            f.fill(rectPath(QRectF(17, -56 + i * 19, 28, 16), 2), tint(wood, 0.1), kThin);
            f.fill(rectPath(QRectF(27, -50 + i * 19, 8, 3), 1), QColor(200, 190, 150), 1.5);
        }
        f.fill(rectPath(QRectF(-52, -66, 104, 7), 2), tint(wood, 0.15));
    }
    if (!computer)
        return;
    // A beige desktop computer: flat case, monitor turned toward the user, keyboard.
    PropFrame f(p, floorCentre + QPointF(0, -66 * k * 0.2), k * 0.8, 0, !screenToLeft);
    f.fill(rectPath(QRectF(-8, -80, 52, 14), 2), beige);
    f.fill(rectPath(QRectF(28, -76, 10, 3), 1), shade(beige, 0.25), 1.5);
    QPainterPath monitor;
    monitor.moveTo(-2, -134);
    monitor.lineTo(40, -128);
    monitor.lineTo(40, -84);
    monitor.lineTo(-2, -82);
    monitor.closeSubpath();
    // The monitor face is painted first, and the back and side shapes then cover its edges.
    f.fill(monitor, beige);
    QPainterPath side;
    side.moveTo(-2, -134);
    side.lineTo(-12, -128);
    side.lineTo(-12, -86);
    side.lineTo(-2, -82);
    side.closeSubpath();
    QPainterPath back;
    back.moveTo(40, -128);
    back.lineTo(54, -120);
    back.lineTo(54, -92);
    back.lineTo(40, -84);
    back.closeSubpath();
    f.fill(back, shade(beige, 0.1));
    f.fill(side, shade(beige, 0.05));
    // The screen on the monitor face, slightly skewed toward the user.
    QPainterPath glass;
    // The screen's corners follow the monitor face's slant, so it looks turned toward the user.
    glass.moveTo(4, -126);
    glass.lineTo(34, -122);
    glass.lineTo(34, -90);
    glass.lineTo(4, -89);
    glass.closeSubpath();
    f.fill(glass, QColor(70, 110, 150), kThin);
    QPainterPath glint;
    glint.moveTo(8, -118);
    glint.lineTo(16, -117);
    f.stroke(glint, QColor(200, 230, 255), 2.0);
    // Keyboard.
    QPainterPath kb;
    kb.moveTo(-40, -68);
    kb.lineTo(-10, -68);
    kb.lineTo(-12, -72);
    kb.lineTo(-38, -72);
    kb.closeSubpath();
    f.fill(kb, beige, kThin);
}

void drawPencil(QPainter& p, QPointF tip, double length, double angleDeg)
{
    // From the tip along +x: sharpened point, yellow body, pink eraser.
    PropFrame f(p, tip, length / 100.0, angleDeg);
    QPainterPath point;
    // The point spans x 0 to 18, the body 18 to 86 and the eraser 86 to 100, so length is the
    // pencil's full pixel length from tip to eraser end.
    point.moveTo(0, 0);
    point.lineTo(18, -7);
    point.lineTo(18, 7);
    point.closeSubpath();
    f.fill(point, QColor(240, 210, 160));
    f.fill(rectPath(QRectF(18, -7, 68, 14)), QColor(250, 200, 40));
    f.fill(rectPath(QRectF(86, -7, 14, 14), 3), QColor(240, 140, 150));
}

}  // namespace art
