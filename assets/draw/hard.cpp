// Pictures of the hard group: the ten question pictures of the hard level (questions 1 to 10).
#include "kit.h"
#include "person.h"
#include "picture.h"
#include "portraits.h"
#include "props.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using art::Bubble;
using art::Person;

// Used only by drawWaveRight, where a full sine period is 2·pi over one wave period in pixels.
constexpr double pi = 3.14159265358979323846;

// The colours the descriptions name, darkened where they must carry text.
const QColor red(205, 20, 25);
// darkRed frames and fills the bubble text of questions 6 and 7, where plain red on white would
// read too bright.
const QColor darkRed(140, 15, 25);
const QColor purple(115, 30, 150);
const QColor magenta(210, 20, 160);
const QColor darkBlue(20, 40, 135);
const QColor green(20, 115, 40);
// darkGreen outlines the decay chart's frame and its title, and it fills the band that carries the
// step numbers under the plot.
const QColor darkGreen(20, 85, 40);

// A speech bubble with the house outline, its text fitted to the box (pixelSize at most).
void speak(QPainter& p, const QRectF& box, const QStringList& lines, const QColor& outline,
           const QColor& text, QPointF tail, const QColor& fill = Qt::white, int pixelSize = 40)
{
    // art::speechBubble is not given the fill colour, so the fill is set on the returned Bubble
    // afterwards; it has to be set before drawBubble, or the bubble is drawn with whatever fill
    // speechBubble chose.
    Bubble b = art::speechBubble(box, outline, text, lines, tail, pixelSize);
    b.fill = fill;
    art::drawBubble(p, b);
}

// The same bubble spoken by a person: the tail ends on the edge of the head facing the bubble.
void speak(QPainter& p, const QRectF& box, const QStringList& lines, const QColor& outline,
           const QColor& text, const Person& speaker, const QColor& fill = Qt::white,
           int pixelSize = 40)
{
    // The tail is aimed from the head centre toward the nearest point of the box. For a head at
    // (500, 300) and the box (410, 25, 285, 140), the nearest point is (500, 165), so the
    // direction is straight up.
    const art::PersonPoints pts = art::personPoints(speaker);
    const QPointF head = pts.headCentre;
    // Clamping each coordinate into the box gives the point of the box closest to the head centre.
    // When the head lies inside the box, that point is the head itself.
    const QPointF near(std::clamp(head.x(), box.left(), box.right()),
                       std::clamp(head.y(), box.top(), box.bottom()));
    QPointF d = near - head;
    const double len = std::hypot(d.x(), d.y());
    // A zero length means the head centre is inside the box. Dividing would then fail, so the tail
    // falls back to pointing straight up.
    d = len > 0 ? d / len : QPointF(0, -1);
    // Going 1.2 head radii out puts the tail tip just past the head outline rather than on the
    // face. With the head at (500, 300), the tip lands at (500, 300 − 1.2·radius).
    speak(p, box, lines, outline, text, head + d * pts.headRadius * 1.2, fill, pixelSize);
}

// A board in a wooden frame: frame rect outside, the board face inside; returns the face.
QRectF drawFramedBoard(QPainter& p, const QRectF& outer, const QColor& face, double frame = 18)
{
    // Saving and restoring here stops this function's pen and brush from leaking into the pictures
    // that call it.
    p.save();
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0, QColor(170, 110, 55));
    wood.setColorAt(0.5, QColor(140, 85, 40));
    wood.setColorAt(1, QColor(115, 68, 30));
    p.setPen(QPen(QColor(70, 40, 15), 3.5));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 6, 6);
    // a few grain lines along the frame
    p.setPen(QPen(QColor(95, 55, 22, 120), 2));
    // Two inset outlines at one third and two thirds of the frame width suggest grain. With the
    // default frame of 18, they sit 6 and 12 px inside the outer edge.
    for (int i = 1; i <= 2; ++i) {
        const double d = frame * i / 3.0;
        p.drawRect(outer.adjusted(d, d, -d, -d));
    }
    // The face is the outer rectangle shrunk by `frame` on every side. For question 6, the outer
    // rect (8, 186, 572, 468) with a frame of 16 gives the face (24, 202, 540, 436). Callers lay
    // their content out in this rectangle.
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    p.setPen(QPen(QColor(70, 40, 15), 3));
    p.setBrush(face);
    p.drawRect(inner);
    p.restore();
    return inner;
}

// ---------------------------------------------------------------------------------------------
// Question 1: the energy of radiation of wavelength 1 am

// A sine wave of `crests` whole periods from x0 to x1 around centre line y, the first crest a
// quarter period in; ends in an arrow pointing right. Returns the x of every crest.
std::vector<double> drawWaveRight(QPainter& p, double x0, double x1, double y, double amplitude,
                                  int crests, const QColor& color, double width)
{
    // `crests` must be positive, because it divides the span. In question 1, 30 to 390 with 4
    // crests gives a period of 90 px.
    const double period = (x1 - x0) / crests;
    QPainterPath wave;
    // Each period is drawn with 48 straight segments, which is fine enough for the curve to look
    // smooth at these widths.
    const int steps = crests * 48;
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        // The sine is subtracted because screen y grows downward. At a quarter period the sine is
        // 1, so the path reaches y − amplitude there, which is the highest point: a crest.
        const double yy = y - amplitude * std::sin(2 * pi * (x - x0) / period);
        if (i == 0)
            wave.moveTo(x, yy);
        else
            wave.lineTo(x, yy);
    }
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
    art::ArrowStyle head;
    head.width = width;
    head.color = color;
    // The arrow starts 2 px left of x1 so that its shaft overlaps the wave's rounded end with no
    // gap. It then runs 34 px to the right of the wave.
    art::drawArrow(p, QPointF(x1 - 2, y), QPointF(x1 + 34, y), head);
    std::vector<double> crestX;
    for (int k = 0; k < crests; ++k)
        crestX.push_back(x0 + period * (k + 0.25));
    return crestX;
}

void drawQuestion1(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(214, 214, 218), art::Ground::HexTiles, 25, 0.6);

    // The wave and its wavelength, between the second and the third crest.
    const double waveY = 205, amplitude = 46;
    // With these arguments, crests[1] is 142.5 and crests[2] is 232.5, so the marked span is
    // exactly one period, 90 px.
    const std::vector<double> crests =
        drawWaveRight(p, 30, 390, waveY, amplitude, 4, magenta, 6);
    // The wave peaks at 205 − 46 = 159. The span is drawn 34 px higher, at y 125, so its tick
    // marks clear the crests.
    const double crestTop = waveY - amplitude;
    const double spanY = crestTop - 34;
    p.save();
    p.setPen(QPen(QColor(30, 140, 50), 4, Qt::SolidLine, Qt::RoundCap));
    // The tick marks are 36 px tall and stand at the two chosen crests. They bound the double
    // arrow drawn between them.
    for (int k : {1, 2})
        p.drawLine(QPointF(crests[k], spanY - 18), QPointF(crests[k], spanY + 18));
    p.restore();
    art::ArrowStyle span;
    span.width = 4;
    span.color = QColor(30, 70, 210);
    // The arrow ends are pulled in 3 px so that the arrow heads stop short of the tick strokes.
    art::drawDoubleArrow(p, QPointF(crests[1] + 3, spanY), QPointF(crests[2] - 3, spanY), span);
    const double mid = (crests[1] + crests[2]) / 2;
    // The label box is 220 px wide and centred on the midpoint of the span, x 187.5. It runs from
    // y 43 to 99, above the arrow.
    art::drawTextCentered(p, QRectF(mid - 110, spanY - 82, 220, 56), QStringLiteral("1 ам"),
                          art::sans(50), QColor(20, 120, 40));

    art::drawTextCentered(p, QRectF(20, 290, 360, 150), QStringLiteral("E-?"), art::sans(130),
                          purple);

    // The worried boy at his desk, a pencil and another sheet beside him.
    Person boy;
    boy.feet = QPointF(530, 655);
    boy.height = 400;
    boy.child = true;
    boy.facing = art::Facing::Front;
    boy.pose = art::Pose::SittingAtDesk;
    boy.desk = art::Desk::School;
    boy.expression = art::Expression::Worried;
    boy.topColor = QColor(250, 210, 40);
    boy.bottomColor = QColor(60, 70, 120);
    boy.held = art::Held::Paper;
    art::drawPerson(p, boy);
    const art::PersonPoints pts = art::personPoints(boy);
    // personPoints can return an empty deskTop, and the guard skips the props in that case. With
    // the SittingAtDesk pose, the paper and pencil are placed on the desk surface.
    if (!pts.deskTop.isEmpty()) {
        const QRectF top = pts.deskTop;
        // Both props are offset from the desk's top-left corner. Their y is a few pixels above the
        // top edge, so they rest on the surface instead of inside it.
        art::drawPaper(p, QPointF(top.left() + 40, top.top() - 4), 62, 36, -8);
        art::drawPencil(p, QPointF(top.left() + 100, top.top() - 3), 80, 10);
    }

    // The Person overload is used, so the tail is computed toward the boy's head. The bubble sits
    // to the right of the wave and above him.
    speak(p, QRectF(410, 25, 285, 140), {QStringLiteral("«…энергия"), QStringLiteral("равна...»")},
          purple, purple, boy, Qt::white, 44);
}

// ---------------------------------------------------------------------------------------------
// Question 2: how solar batteries work

// A satellite: a box-shaped body, a small dish on an arm, and two wings of three flat solar
// panels joined into one lattice through the body. `scale` 1 is about 330 px across.
void drawSatellite(QPainter& p, QPointF centre, double scale, double angleDeg)
{
    // The order is translate, then rotate, then scale. Everything below is therefore in local
    // units around the centre, turned by angleDeg and scaled as a whole. At scale 1 the boom spans
    // −165 to 165.
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    const QColor edge(30, 30, 40);
    const QColor panel(120, 105, 155);
    const QColor panelLight(160, 145, 195);

    // the boom the panels hang on
    p.setPen(QPen(edge, 3));
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(-165, -4, 330, 8));

    // The panels are drawn before the body, so the foil body covers the middle of the boom.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            // The cells on the left sit at x −94, −130 and −166, and those on the right at 58, 94
            // and 130. Each wing starts 10 px from the body's edge at ±48 and ends near ±166.
            const double x = side < 0 ? -58 - (i + 1) * 36 : 58 + i * 36;
            const QRectF cell(x, -38, 36, 76);
            QLinearGradient g(cell.topLeft(), cell.bottomRight());
            g.setColorAt(0, panelLight);
            g.setColorAt(1, panel);
            p.setPen(QPen(edge, 3));
            p.setBrush(g);
            p.drawRect(cell);
            p.setPen(QPen(QColor(60, 50, 90), 1.6));
            // Three horizontal lines at 19, 38 and 57 split the 76 px cell into four rows.
            // Together with the centre line drawn next, this makes eight sub-cells.
            for (int r = 1; r < 4; ++r)
                p.drawLine(QPointF(cell.left(), cell.top() + r * 19), QPointF(cell.right(), cell.top() + r * 19));
            p.drawLine(QPointF(cell.center().x(), cell.top()), QPointF(cell.center().x(), cell.bottom()));
        }
    }

    // the body, wrapped in gold foil
    const QRectF body(-48, -42, 96, 84);
    QLinearGradient foil(body.topLeft(), body.bottomRight());
    foil.setColorAt(0, QColor(250, 215, 110));
    foil.setColorAt(0.5, QColor(215, 165, 50));
    foil.setColorAt(1, QColor(170, 120, 30));
    p.setPen(QPen(edge, 3.5));
    p.setBrush(foil);
    p.drawRect(body);
    p.setPen(QPen(QColor(140, 95, 25), 2));
    p.drawLine(QPointF(-48, 0), QPointF(48, 0));
    p.drawLine(QPointF(0, -42), QPointF(0, 42));

    // the dish on its arm
    p.setPen(QPen(edge, 4, Qt::SolidLine, Qt::RoundCap));
    // The arm runs from the top of the body (y −42) to y −80. The dish is then built 12 px higher
    // still, in its own rotated frame.
    p.drawLine(QPointF(0, -42), QPointF(0, -80));
    p.save();
    p.translate(0, -92);
    p.rotate(-25);
    p.setPen(QPen(edge, 3));
    p.setBrush(QColor(235, 235, 240));
    QPainterPath dish;
    // The quadratic has its control point 30 below the rim, so the curve dips 15 px at the middle.
    // The straight closing line makes the dish a bowl that opens toward the rotated top.
    dish.moveTo(-34, 0);
    dish.quadTo(0, 30, 34, 0);
    dish.closeSubpath();
    p.drawPath(dish);
    p.drawLine(QPointF(0, 10), QPointF(0, -14));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QPointF(0, -16), 4, 4);
    p.restore();
    // This second restore matches the first save and undoes the satellite's translate, rotate and
    // scale. The inner pair only covers the dish.
    p.restore();
}

void drawQuestion2(QPainter& p, QSize size)
{
    // The black fill goes down before the stars, and the satellite and astronaut go over both.
    p.fillRect(art::wholePicture(size), Qt::black);
    art::drawStars(p, art::wholePicture(size), 650, 26);

    drawSatellite(p, QPointF(520, 430), 0.95, -12);
    // art::astronaut returns a ready Person at the given feet and height. The same Person is then
    // used to aim the bubble tail.
    const Person man = art::astronaut(QPointF(300, 640), 330);
    art::drawPerson(p, man);

    // A light grey fill keeps the bubble readable against the black sky without a white patch.
    speak(p, QRectF(15, 15, 420, 215),
          {QStringLiteral("«…докладываю:"), QStringLiteral("батареи в порядке."),
           QStringLiteral("Кстати, как они"), QStringLiteral("работают?»")},
          red, red, man, QColor(222, 222, 226), 38);
}

// ---------------------------------------------------------------------------------------------
// Question 3: the red limit of the photoeffect for gold

// A gold ring seen from slightly above, a large faceted stone set on top of the band.
void drawGoldRing(QPainter& p, QPointF centre, double radius)
{
    p.save();
    const QColor edge(90, 60, 10);
    // The ring is an ellipse squashed to 0.62 of its width in height, which suggests a view from
    // above. With a radius of 100, the outer ellipse is 200 × 124 and the hole is inset by 20 px
    // horizontally and 16 px vertically.
    const double band = radius * 0.2;
    QRectF outer(centre.x() - radius, centre.y() - radius * 0.62, 2 * radius, 2 * radius * 0.62);
    QRectF inner = outer.adjusted(band, band * 0.8, -band, -band * 0.8);
    QPainterPath ring;
    ring.addEllipse(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // Subtracting the hole makes the middle truly empty, so the ground shows through instead of
    // being painted gold.
    ring = ring.subtracted(hole);
    QLinearGradient gold(outer.topLeft(), outer.bottomRight());
    gold.setColorAt(0, QColor(255, 235, 130));
    gold.setColorAt(0.45, QColor(235, 180, 40));
    gold.setColorAt(1, QColor(160, 105, 15));
    p.setPen(QPen(edge, 3.5));
    p.setBrush(gold);
    p.drawPath(ring);
    // highlight on the front of the band
    p.setPen(QPen(QColor(255, 250, 210), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counterclockwise from three o'clock.
    // Starting at 200° and sweeping 100° covers the lower front of the band.
    p.drawArc(outer.adjusted(band * 0.45, band * 0.4, -band * 0.45, -band * 0.4), 200 * 16, 100 * 16);

    // the setting and the stone on top
    const QPointF top(centre.x(), outer.top() + band * 0.3);
    // The stone is sized from s, which is 62 px for a radius of 100. All offsets below are
    // fractions of s, measured from the top of the band.
    const double s = radius * 0.62;
    p.setPen(QPen(edge, 3));
    p.setBrush(gold);
    // The setting is a trapezoid, 0.55s wide to each side at the band and 0.3s at its foot, 0.32s
    // lower. It is drawn first so that the stone's pavilion overlaps it.
    QPolygonF setting{top + QPointF(-s * 0.55, 0), top + QPointF(s * 0.55, 0),
                      top + QPointF(s * 0.3, s * 0.32), top + QPointF(-s * 0.3, s * 0.32)};
    p.drawPolygon(setting);

    // The girdle is the widest line of the stone, 0.25s above the band. The table sits higher at
    // 0.72s, and the culet point hangs 0.12s below the band, inside the setting.
    const QPointF girdleL = top + QPointF(-s * 0.75, -s * 0.25);
    const QPointF girdleR = top + QPointF(s * 0.75, -s * 0.25);
    const QPointF tableL = top + QPointF(-s * 0.42, -s * 0.72);
    const QPointF tableR = top + QPointF(s * 0.42, -s * 0.72);
    const QPointF culet = top + QPointF(0, s * 0.12);
    QPolygonF crown{girdleL, tableL, tableR, girdleR};
    QPolygonF pavilion{girdleL, girdleR, culet};
    QLinearGradient gem(tableL, culet);
    gem.setColorAt(0, QColor(225, 245, 255));
    gem.setColorAt(0.6, QColor(120, 190, 240));
    gem.setColorAt(1, QColor(60, 120, 200));
    p.setPen(QPen(QColor(30, 60, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gem);
    p.drawPolygon(crown);
    p.drawPolygon(pavilion);
    // facets
    p.setPen(QPen(QColor(40, 80, 150), 2));
    const QPointF midTop = (tableL + tableR) / 2;
    // Three lines run from the quarter, half and three-quarter points of the girdle down to the
    // culet. They form the pavilion facets.
    for (double t : {0.25, 0.5, 0.75}) {
        const QPointF g = girdleL + (girdleR - girdleL) * t;
        p.drawLine(g, culet);
    }
    // The matching crown facets climb from the same girdle points to 15%, 50% and 85% along the
    // table.
    p.drawLine(girdleL + (girdleR - girdleL) * 0.25, tableL + (tableR - tableL) * 0.15);
    p.drawLine(girdleL + (girdleR - girdleL) * 0.5, midTop);
    p.drawLine(girdleL + (girdleR - girdleL) * 0.75, tableL + (tableR - tableL) * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    // A small white ellipse near the left of the table acts as the glint. It is drawn last so that
    // it stays above the facet lines.
    p.drawEllipse(tableL + QPointF(s * 0.18, s * 0.14), s * 0.08, s * 0.05);
    p.restore();
}

void drawQuestion3(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(232, 214, 180), art::Ground::Canvas, 27);

    Person woman;
    woman.feet = QPointF(580, 652);
    woman.height = 450;
    woman.female = true;
    woman.facing = art::Facing::Left;
    woman.pose = art::Pose::HandOnChin;
    woman.hair = art::HairStyle::Long;
    woman.hairColor = QColor(45, 30, 25);
    woman.expression = art::Expression::Thinking;
    woman.top = art::Top::Blouse;
    woman.topColor = QColor(245, 150, 190);
    woman.bottom = art::Bottom::Skirt;
    woman.bottomColor = QColor(70, 60, 90);
    art::drawPerson(p, woman);

    // The ring, struck by ultraviolet light from the lower right; an electron leaves it.
    const QPointF ring(165, 500);
    // The ring centre (165, 500) is shared with the two arrows below, so moving the ring moves
    // them with it.
    drawGoldRing(p, ring, 100);
    art::ArrowStyle uv;
    uv.width = 9;
    uv.color = QColor(120, 40, 210);
    // The ultraviolet arrow ends at the ring centre plus (72, 40), which is (237, 540), on the
    // lower right of the band.
    art::drawArrow(p, QPointF(430, 570), ring + QPointF(72, 40), uv);
    art::drawTextCentered(p, QRectF(215, 582, 290, 76),
                          QStringLiteral("ультрафиолетовое\nизлучение"), art::serif(32),
                          QColor(150, 70, 190), Qt::transparent, 0, 1.0);

    art::ArrowStyle out;
    out.width = 8;
    out.color = magenta;
    // The electron leaves from above the ring at (115, 405) and heads to (40, 215).
    const QPointF from = ring + QPointF(-50, -95);
    const QPointF to(40, 215);
    art::drawArrow(p, from, to, out);
    // The electron is drawn after the arrow, 55% of the way along it, at (73.75, 300.5), so it
    // covers the shaft.
    art::drawElectron(p, from + (to - from) * 0.55, 21);

    speak(p, QRectF(15, 15, 680, 150),
          {QStringLiteral("«…работа выхода из"), QStringLiteral("золота равна 4,76 эВ…»")}, red,
          red, woman, Qt::white, 44);
}

// ---------------------------------------------------------------------------------------------
// Question 4: what Rutherford's model cannot explain

void drawQuestion4(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(200, 222, 240), art::Ground::Marble, 28);

    const QRectF photo(385, 30, 305, 470);
    art::drawPortrait(p, photo, art::PortraitKind::MoustacheSuitBrickWall);
    // The name is centred under the photo, 8 px below it, in a box 340 px wide.
    art::drawTextCentered(p, QRectF(photo.center().x() - 170, photo.bottom() + 8, 340, 84),
                          QStringLiteral("Резерфорд"), art::serif(62), red);

    // The planetary model of the atom in a yellow square.
    const QRectF square(35, 330, 290, 290);
    art::drawPanel(p, square, QColor(255, 230, 60), red, 4, 0);
    const QPointF nucleus = square.center();
    const double orbit = 105;
    p.save();
    p.setPen(QPen(QColor(40, 80, 210), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(nucleus, orbit, orbit);
    p.restore();
    art::drawBall(p, nucleus, 30, QColor(240, 120, 170), QStringLiteral("+"));
    // Adding (−orbit, −orbit)/√2 keeps the distance equal to the orbit radius, at 45° up and to
    // the left. With an orbit of 105, that offset is about (−74.2, −74.2).
    const QPointF electron = nucleus + QPointF(-orbit, -orbit) / std::sqrt(2.0);
    art::drawBall(p, electron, 18, QColor(185, 140, 225), QStringLiteral("−"));

    // The speaker is a portrait and not a Person, so the point overload is used. The tail ends a
    // quarter of the way across and a third of the way down the photo, at about (461, 187).
    speak(p, QRectF(15, 25, 345, 160), {QStringLiteral("«…не могу я"), QStringLiteral("объяснить…»")},
          red, red, QPointF(photo.left() + photo.width() * 0.25, photo.top() + photo.height() * 0.33), Qt::white, 44);
}

// ---------------------------------------------------------------------------------------------
// Question 5: stimulated emission

// An energy level: a long bar, a short dash and a long bar.
void drawEnergyLevel(QPainter& p, double x0, double x1, double y, const QColor& color)
{
    // The level is split into a 10% dash, two 5% gaps and two bars that share the remaining 80%.
    // For 170 to 540 (length 370), each bar is 148, the dash 37 and each gap 18.5. The pieces sit
    // at 170–318, 336.5–373.5 and 392–540.
    const double length = x1 - x0;
    const double dash = length * 0.1, gap = length * 0.05;
    const double bar = (length - dash - 2 * gap) / 2;
    p.save();
    // The outline is the fill colour made darker by darker(150), so one colour argument gives both
    // the fill and the edge.
    p.setPen(QPen(color.darker(150), 2.5));
    p.setBrush(color);
    const double h = 10;
    // Each piece is 10 px tall and centred on y, so y is the middle of the level line.
    p.drawRect(QRectF(x0, y - h / 2, bar, h));
    p.drawRect(QRectF(x0 + bar + gap, y - h / 2, dash, h));
    p.drawRect(QRectF(x1 - bar, y - h / 2, bar, h));
    p.restore();
}

void drawQuestion5(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(228, 222, 245), art::Ground::Plain, 29);

    // The scheme: the atom falls from the upper to the lower level, one photon in, two out.
    const double upper = 85, lower = 265, x0 = 170, x1 = 540;
    const QColor cyan(40, 200, 225);
    drawEnergyLevel(p, x0, x1, upper, cyan);
    drawEnergyLevel(p, x0, x1, lower, cyan);
    const QColor pink(245, 120, 175);
    const double ball = 22;
    // Each centre is raised by `ball` plus 5 above its level. The atom starts on the left of the
    // upper level and ends on the right of the lower one, showing the fall between them.
    art::drawBall(p, QPointF(x0 + 60, upper - 5 - ball), ball, pink);
    art::drawBall(p, QPointF(x1 - 60, lower - 5 - ball), ball, pink);
    const QColor wave(120, 40, 170);
    // The photon band sits halfway between the levels, at y 175. The incoming photon stops at 158,
    // just before the levels start at 170.
    const double mid = (upper + lower) / 2;
    art::drawPhoton(p, QPointF(15, mid), QPointF(158, mid), 2, 20, wave, 6);
    // The two outgoing photons run 45 px above and below the middle. They start at 552, just past
    // the levels' right end at 540.
    for (double y : {mid - 45, mid + 45})
        art::drawPhoton(p, QPointF(552, y), QPointF(695, y), 2, 20, wave, 6);

    Person boy;
    boy.feet = QPointF(560, 658);
    boy.height = 385;
    boy.child = true;
    boy.facing = art::Facing::Left;
    boy.pose = art::Pose::SittingAtDesk;
    boy.desk = art::Desk::School;
    boy.expression = art::Expression::Puzzled;
    boy.hairColor = QColor(40, 28, 20);
    boy.topColor = QColor(90, 140, 200);
    art::drawPerson(p, boy);

    // The bubble sits low on the left, under the scheme, and its tail points up and right to the
    // boy.
    speak(p, QRectF(20, 360, 370, 160), {QStringLiteral("«…где-то я"), QStringLiteral("это видел…»")},
          darkBlue, darkBlue, boy, Qt::white, 44);
}

// ---------------------------------------------------------------------------------------------
// Question 6: the most stable elements

void drawQuestion6(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(250, 222, 228), art::Ground::Plain, 30);

    // The board with the periodic table.
    const QRectF face = drawFramedBoard(p, QRectF(8, 186, 572, 468), QColor(252, 252, 248), 16);
    // The title row is a 40 px strip, 2 px below the top of the face. The table starts 2 px under
    // it.
    const QRectF titleRow(face.left(), face.top() + 2, face.width(), 40);
    art::drawTextCentered(p, titleRow, QStringLiteral("Periodic table of the elements"),
                          art::serif(31, true, true), Qt::black);

    const QColor metal(250, 165, 60), metalloid(110, 200, 110), nonmetal(245, 155, 190);
    art::PeriodicTableStyle table;
    // maxZ caps the table at element 113. provisionalSymbols is switched on for this table.
    table.maxZ = 113;
    table.provisionalSymbols = true;
    // One "VIIIb" over the middle of the triad of columns 8 to 10.
    table.groupHeadings = {"Ia", "IIa", "IIIb", "IVb", "Vb",   "VIb", "VIIb", "",     "VIIIb",
                           "",   "Ib",  "IIb",  "IIIa", "IVa", "Va",  "VIa",  "VIIa", "VIIIa"};
    // The lambda captures the three colours by value. The return after the switch gives metal for
    // any kind outside the three handled cases.
    table.color = [=](const art::Element& e) {
        switch (e.kind) {
        case art::ElementClass::Metal: return metal;
        case art::ElementClass::Metalloid: return metalloid;
        case art::ElementClass::Nonmetal: return nonmetal;
        }
        return metal;
    };
    table.gridWidth = 1;
    // The table is inset 4 px on the left and right. Its height subtracts 6, so it ends 4 px above
    // the bottom of the face.
    const QRectF tableRect(face.left() + 4, titleRow.bottom() + 2, face.width() - 8,
                           face.bottom() - titleRow.bottom() - 6);
    art::drawPeriodicTable(p, tableRect, table);

    // The selection box and the legend fill the gap over the transition metals.
    const QRectF sc = art::periodicCell(tableRect, table, 21), zn = art::periodicCell(tableRect, table, 30);
    const QRectF gap(QPointF(sc.left() + 4, art::periodicCell(tableRect, table, 1).top()),
                     QPointF(zn.right() - 4, sc.top() - sc.height() * 0.6 - 2));
    // The selection box takes the top 32 px of the gap, and the legend fills whatever height
    // remains under it.
    const QRectF select(gap.left(), gap.top(), gap.width(), 32);
    art::drawPanel(p, select, Qt::white, QColor(90, 90, 90), 2, 3);
    // The text box stops 28 px short of the right edge, which leaves room for the drop-down
    // triangle.
    art::drawTextCentered(p, select.adjusted(8, 0, -28, 0), QStringLiteral("Metallic properties"),
                          art::sans(22, false), Qt::black, Qt::transparent, 0, 1.1,
                          Qt::AlignLeft | Qt::AlignVCenter);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // The triangle points down. Its tip is 15 px from the right edge and 5 px below centre, and
    // its base is 10 px higher, so it is vertically centred.
    const QPointF v(select.right() - 15, select.center().y() + 5);
    p.drawPolygon(QPolygonF{v, v + QPointF(-8, -10), v + QPointF(8, -10)});
    p.restore();

    // The row field decides line breaks. The x position resets whenever row changes, so the
    // entries of one row must be listed together.
    struct Legend { const char* name; QColor color; int row; };
    const std::array<Legend, 3> legend{
        {{"metals", metal, 0}, {"metalloids", metalloid, 0}, {"nonmetals", nonmetal, 1}}};
    const QFont legendFont = art::sans(22, true);
    const double legendTop = select.bottom() + 4;
    // The height under the selection box is split into two equal rows, one per legend line.
    const double rowH = (gap.bottom() - legendTop) / 2;
    double lx = gap.left();
    int row = 0;
    for (const Legend& l : legend) {
        if (l.row != row) {
            row = l.row;
            lx = gap.left();
        }
        const double y = legendTop + row * rowH;
        // The 20 px swatch is centred vertically in its row.
        art::drawPanel(p, QRectF(lx, y + rowH / 2 - 10, 20, 20), l.color, QColor(60, 60, 60), 1.5, 0);
        const QString name = QString::fromLatin1(l.name);
        const double w = art::textWidth(name, legendFont);
        art::drawTextCentered(p, QRectF(lx + 25, y, w + 4, rowH), name, legendFont, Qt::black,
                              Qt::transparent, 0, 1.1, Qt::AlignLeft | Qt::AlignVCenter);
        // The cursor advances by the 20 px swatch and 5 px spacing, then the measured text width,
        // then an 18 px gap before the next entry.
        lx += 25 + w + 18;
    }

    // The scholar leans on the board's right edge.
    Person scholar;
    scholar.feet = QPointF(652, 655);
    scholar.height = 410;
    scholar.facing = art::Facing::Left;
    scholar.pose = art::Pose::Standing;
    scholar.nearArm = art::Arm::Reach;
    // The target (578, 430) lies at the board's right edge, since the outer frame ends at x 580.
    scholar.target = QPointF(578, 430);
    scholar.hair = art::HairStyle::Short;
    scholar.hairColor = QColor(110, 90, 70);
    scholar.eyewear = art::Eyewear::Glasses;
    scholar.expression = art::Expression::Smile;
    scholar.top = art::Top::Gown;
    scholar.topColor = QColor(30, 30, 35);
    scholar.bottomColor = QColor(30, 30, 35);
    scholar.headwear = art::Headwear::Mortarboard;
    scholar.hatColor = QColor(25, 25, 30);
    art::drawPerson(p, scholar);

    // The bubble ends at y 178, just above the board's top at 186.
    speak(p, QRectF(12, 10, 560, 168),
          {QStringLiteral("«…химические элементы"), QStringLiteral("с 50 по 60 номер –"),
           QStringLiteral("наиболее устойчивы…»")},
          darkRed, darkRed, scholar, Qt::white, 40);
}

// ---------------------------------------------------------------------------------------------
// Question 7: the binding energy of the oxygen nucleus

void drawQuestion7(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(222, 196, 150), art::Ground::Paper, 31);

    // With frame 16, the face is (36, 226, 358, 223), and its centre (215, 337.5) anchors the
    // nuclide.
    const QRectF face = drawFramedBoard(p, QRectF(20, 210, 390, 255), QColor(95, 120, 105), 16);
    const QFont nuclideFont = art::sans(120);
    // The measured width centres the nuclide horizontally. drawNuclide is given the left x and a
    // point 50 px below the face centre.
    const double w = art::nuclideWidth("O", "16", "8", nuclideFont);
    art::drawNuclide(p, QPointF(face.center().x() - w / 2, face.center().y() + 50), "O", "16", "8",
                     nuclideFont, QColor(240, 50, 50));

    Person teacher;
    teacher.feet = QPointF(560, 468);
    teacher.height = 360;
    teacher.female = true;
    teacher.facing = art::Facing::Left;
    teacher.pose = art::Pose::Pointing;
    // The pointing target is 30 px inside the face's right edge, at (364, 317.5), the side nearest
    // the teacher.
    teacher.target = QPointF(face.right() - 30, face.center().y() - 20);
    teacher.hair = art::HairStyle::Bob;
    teacher.hairColor = QColor(240, 205, 110);
    teacher.top = art::Top::SuitJacket;
    teacher.topColor = QColor(120, 50, 150);
    teacher.bottom = art::Bottom::Skirt;
    teacher.bottomColor = QColor(120, 50, 150);
    teacher.farArm = art::Arm::HoldFront;
    teacher.farHeld = art::Held::Folder;
    teacher.heldColor = QColor(245, 130, 180);
    art::drawPerson(p, teacher);

    speak(p, QRectF(15, 10, 300, 196),
          {QStringLiteral("«...энергия"), QStringLiteral("связи"), QStringLiteral("этого ядра"),
           QStringLiteral("равна…»")},
          darkRed, darkRed, teacher, QColor(255, 246, 232), 38);

    // The data the binding energy is computed from.
    const QFont data = art::serif(50, true);
    // The strings are UTF-8 and are converted with fromUtf8 below. drawRichTextIn receives the
    // underscore notation as written.
    const std::array<const char*, 3> lines{"M_я=15,99491 а.е.м.", "m_p=1,00728 а.е.м.",
                                           "m_n=1,00866 а.е.м."};
    // Boxes 56 px tall step 58 px apart, from y 485. The third box ends at 657, inside the 662 px
    // picture height.
    double y = 485;
    for (const char* line : lines) {
        art::drawRichTextIn(p, QRectF(0, y, size.width(), 56), QString::fromUtf8(line), data, red);
        y += 58;
    }
}

// ---------------------------------------------------------------------------------------------
// Question 8: the decay chart

// Catmull-Rom spline through the points as cubic Bézier pieces.
QPainterPath smoothCurve(const std::vector<QPointF>& pts)
{
    // pts.front() requires at least one point. The end points are repeated as p0 and p3, so the
    // curve starts and ends exactly on the first and last points.
    QPainterPath path(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        // The Catmull–Rom tangent (p2 − p0)/2, divided by 3 for a Bézier handle, gives the /6.
        // With only two points, p0 = p1 and p3 = p2, so both handles lie on the segment and the
        // curve is a straight line.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

void drawQuestion8(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(214, 238, 206), art::Ground::Plain, 32);

    // Each value is half the one before. The curve is drawn through all four of them.
    const std::array<int, 4> values{1000, 500, 250, 125};
    // The value axis runs from 0 to 1200 in steps of 200, which gives seven grid lines. All the
    // values must fit under axisMax to stay inside the plot.
    const int axisMax = 1200, axisStep = 200;

    const QRectF frame(15, 10, 680, 372);
    art::drawPanel(p, frame, QColor(235, 246, 232), darkGreen, 4, 6);
    art::drawTextCentered(p, QRectF(frame.left(), frame.top() + 6, frame.width(), 44),
                          QStringLiteral("график распада элемента"), art::sans(34), darkGreen);

    // The plot is (105, 70, 570, 256), with its bottom at 326. The 44 px band below it reaches y
    // 370, inside the frame's bottom at 382.
    const QRectF plot(frame.left() + 90, frame.top() + 60, frame.width() - 110, 256);
    const QRectF band(plot.left(), plot.bottom(), plot.width(), 44);
    p.save();
    p.setPen(QPen(darkGreen, 2));
    p.setBrush(Qt::white);
    p.drawRect(plot);
    p.setPen(Qt::NoPen);
    p.setBrush(darkGreen);
    p.drawRect(band);
    p.restore();

    // A value is mapped linearly from the bottom of the plot. For example, yOf(1000) is 326 −
    // 256·1000/1200, about 112.7.
    auto yOf = [&](double v) { return plot.bottom() - plot.height() * v / axisMax; };
    const double slot = plot.width() / static_cast<double>(values.size());
    // Each value gets a slot of 570/4 = 142.5 px, and its x is the slot's middle. xOf(0) is
    // 176.25.
    auto xOf = [&](size_t i) { return plot.left() + slot * (static_cast<double>(i) + 0.5); };

    // grid and value axis
    const QFont axisFont = art::sans(28);
    for (int v = 0; v <= axisMax; v += axisStep) {
        const double y = yOf(v);
        p.save();
        p.setPen(QPen(QColor(120, 190, 120), 2));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.restore();
        // The numbers are right-aligned in a box that runs from 4 px inside the frame to 8 px
        // before the plot. They are centred on their grid line.
        art::drawTextCentered(p, QRectF(frame.left() + 4, y - 18, plot.left() - frame.left() - 12, 36),
                              QString::number(v), axisFont, red, Qt::transparent, 0, 1.1,
                              Qt::AlignRight | Qt::AlignVCenter);
    }
    for (size_t i = 0; i < values.size(); ++i) {
        p.save();
        p.setPen(QPen(QColor(120, 190, 120), 2));
        p.drawLine(QPointF(xOf(i), plot.top()), QPointF(xOf(i), plot.bottom()));
        p.restore();
        // The step numbers count from 1, not 0, and are drawn in white inside the green band under
        // each column.
        art::drawTextCentered(p, QRectF(xOf(i) - 30, band.top(), 60, band.height()),
                              QString::number(i + 1), axisFont, Qt::white);
    }

    std::vector<QPointF> points;
    for (size_t i = 0; i < values.size(); ++i)
        points.emplace_back(xOf(i), yOf(values[i]));

    // dashed yellow-and-green drop lines
    for (const QPointF& pt : points) {
        const QLineF drop(pt, QPointF(pt.x(), plot.bottom()));
        p.save();
        p.setPen(QPen(QColor(40, 150, 50), 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(drop);
        QPen yellow(QColor(250, 220, 30), 4, Qt::CustomDashLine, Qt::FlatCap);
        yellow.setDashPattern({2.5, 2.5});
        p.setPen(yellow);
        p.drawLine(drop);
        p.restore();
    }

    p.save();
    p.setPen(QPen(red, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The curve is drawn after the drop lines so it lies over them. The markers come next so they
    // sit on the curve.
    p.drawPath(smoothCurve(points));
    p.setPen(QPen(QColor(120, 10, 10), 2));
    p.setBrush(red);
    for (const QPointF& pt : points) {
        // Each marker is a triangle with its apex 13 px above the point and its base 7.8 px below,
        // 11.7 px to either side.
        const double r = 13;
        p.drawPolygon(QPolygonF{pt + QPointF(0, -r), pt + QPointF(r * 0.9, r * 0.6),
                                pt + QPointF(-r * 0.9, r * 0.6)});
    }
    p.restore();

    const QFont valueFont = art::sans(40);
    for (size_t i = 0; i < values.size(); ++i) {
        const QString text = QString::number(values[i]);
        const double w = art::textWidth(text, valueFont);
        const QPointF pt = points[i];
        // Each label sits to the right of its point and 56 px higher. Its box width is the
        // measured text width plus 8.
        art::drawTextCentered(p, QRectF(pt.x() + 10, pt.y() - 56, w + 8, 46), text, valueFont, red,
                              Qt::white, 6, 1.1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The woman with a sack of grass seed points at the chart.
    Person woman;
    woman.feet = QPointF(170, 655);
    woman.height = 268;
    woman.female = true;
    woman.facing = art::Facing::Front;
    woman.pose = art::Pose::Standing;
    woman.farArm = art::Arm::Point;
    // She points to a spot 40 px left of the plot, near its top, which lies between her and the
    // chart.
    woman.target = QPointF(plot.left() - 40, plot.top() + 40);
    woman.hair = art::HairStyle::Long;
    woman.hairColor = QColor(150, 80, 40);
    woman.top = art::Top::Blouse;
    woman.topColor = QColor(230, 90, 70);
    woman.bottom = art::Bottom::Trousers;
    woman.bottomColor = QColor(60, 80, 130);
    woman.nearArm = art::Arm::CarryUnderArm;
    woman.held = art::Held::Sack;
    art::drawPerson(p, woman);

    // The defaults are used, a white fill and a 40 px text cap. The bubble fills the free space
    // right of her, below the chart.
    speak(p, QRectF(335, 430, 360, 140),
          {QStringLiteral("«…сколько через"), QStringLiteral("6 дней?»")}, green, green,
          woman);
}

// ---------------------------------------------------------------------------------------------
// Question 9: the kind and number of decays from uranium-238 to radium-230

void drawQuestion9(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(60, 150, 150), art::Ground::Mottled, 33);

    const QRectF top(20, 15, 670, 170);
    art::drawPanel(p, top, QColor(236, 248, 246), QColor(20, 90, 90), 3.5, 16);
    const QColor reactionRed(215, 20, 20);
    const QFont font = art::sans(110);
    // The whole line is the uranium width, a gap, the 150 px arrow, a gap and the radium width.
    // Subtracting half of that from the panel centre gives the starting x.
    const double arrow = 150, gap = 34;
    const double wU = art::nuclideWidth("U", "238", "92", font);
    const double wRa = art::nuclideWidth("Ra", "230", "88", font);
    double x = top.center().x() - (wU + gap + arrow + gap + wRa) / 2;
    // The symbols' baseline is 40 px below the panel centre, while the arrow runs along the centre
    // itself.
    const double baseline = top.center().y() + 40;
    // The width drawNuclide returns, not wU, moves x past the uranium symbol and its gap.
    x += art::drawNuclide(p, QPointF(x, baseline), "U", "238", "92", font, reactionRed) + gap;
    art::ArrowStyle thick;
    thick.width = 16;
    thick.color = QColor(30, 70, 210);
    thick.headLength = 44;
    thick.headWidth = 48;
    art::drawArrow(p, QPointF(x, top.center().y()), QPointF(x + arrow, top.center().y()), thick);
    x += arrow + gap;
    art::drawNuclide(p, QPointF(x, baseline), "Ra", "230", "88", font, reactionRed);

    Person man;
    man.feet = QPointF(325, 655);
    man.height = 330;
    man.facing = art::Facing::Right;
    man.pose = art::Pose::SittingAtDesk;
    man.nearArm = art::Arm::OnChin;
    man.desk = art::Desk::Office;
    man.expression = art::Expression::Neutral;
    man.hairColor = QColor(50, 40, 35);
    man.top = art::Top::SuitJacket;
    man.topColor = QColor(45, 50, 65);
    man.bottomColor = QColor(45, 50, 65);
    man.neckwear = art::Neckwear::Tie;
    art::drawPerson(p, man);

    // The outline is a brighter blue than the darkBlue text.
    speak(p, QRectF(120, 208, 470, 104), {QStringLiteral("«…вид распада?»")}, QColor(30, 70, 200),
          darkBlue, man, Qt::white, 44);
}

// ---------------------------------------------------------------------------------------------
// Question 10: the energy yield of deuterium and tritium fusion

void drawQuestion10(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(205, 228, 245), art::Ground::Waves, 34);

    // The order of the items is the order they are drawn. The "?" is plain text standing in the
    // second reactant's place.
    std::vector<art::ReactionItem> items{
        art::ReactionItem::nuclide("H", "2", "1"),  art::ReactionItem::text("+"),
        art::ReactionItem::text("?"),               art::ReactionItem::arrow(),
        art::ReactionItem::nuclide("He", "4", "2"), art::ReactionItem::text("+"),
        art::ReactionItem::nuclide("n", "1", "0"),
    };
    // All the items are laid out inside one 680 × 170 box, in the same 92 px font and colour.
    art::drawReaction(p, QRectF(15, 20, 680, 170), items, art::sans(92), QColor(200, 20, 150));

    Person man;
    man.feet = QPointF(170, 660);
    man.height = 420;
    man.facing = art::Facing::Front;
    man.pose = art::Pose::AtLectern;
    man.nearArm = art::Arm::OnDesk;  // the finger goes up on the far side, clear of the bubble
    man.farArm = art::Arm::FingerUp;
    man.hair = art::HairStyle::Short;
    man.hairColor = QColor(70, 50, 35);
    man.facialHair = art::FacialHair::Goatee;
    man.expression = art::Expression::Neutral;
    man.top = art::Top::SuitJacket;
    man.topColor = QColor(215, 190, 145);
    man.bottomColor = QColor(190, 165, 120);
    man.neckwear = art::Neckwear::Tie;
    art::drawPerson(p, man);

    // The bubble is tall and narrow, on the right. Its four short lines fit a box of 346 × 262.
    speak(p, QRectF(352, 285, 346, 262),
          {QStringLiteral("«…каков"), QStringLiteral("энергетический"), QStringLiteral("выход ядерной"),
           QStringLiteral("реакции?»")},
          red, red, man, Qt::white, 44);
}

}  // namespace

const std::vector<art::Picture>& art::pictures()
{
    // The static local is built once, on the first call, and every call returns a reference to the
    // same vector. The entries follow questions 1 to 10 in order. Each entry gets 710 × 662, the
    // extent the drawing functions lay out in.
    static const std::vector<Picture> all = {
        {"Image25", {710, 662}, drawQuestion1},
        {"Image26", {710, 662}, drawQuestion2},
        {"Image27", {710, 662}, drawQuestion3},
        {"Image28", {710, 662}, drawQuestion4},
        {"Image29", {710, 662}, drawQuestion5},
        {"Image30", {710, 662}, drawQuestion6},
        {"Image31", {710, 662}, drawQuestion7},
        {"Image32", {710, 662}, drawQuestion8},
        {"Image33", {710, 662}, drawQuestion9},
        {"Image34", {710, 662}, drawQuestion10},
    };
    return all;
}
