// Pictures of the medium group: the question pictures of the medium level (questions 1 to 10).
#include "kit.h"
#include "person.h"
#include "picture.h"
#include "portraits.h"
#include "props.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace {

using art::Arm;
using art::Bubble;
using art::BubbleShape;
using art::Facing;
using art::Ground;
using art::Held;
using art::Person;
using art::Pose;

// Shared default outline colour: fillOutlined uses it unless told otherwise, and the metal plate,
// lamp stand, electroscope rod and several outlines stroke with it, so changing it recolours all
// of these together.
const QColor ink(35, 30, 30);

// A speech bubble whose outline and text share the speaker's colour.
Bubble speech(const QRectF& box, const QColor& color, const QStringList& lines, QPointF tail,
              int pixelSize = 40, BubbleShape shape = BubbleShape::Rounded)
{
    // The same colour goes in as both the outline and the text colour, which is how speaker and
    // words match. The shape is overwritten after construction, so fitBubble is called on the
    // final shape rather than on whatever speechBubble chose.
    Bubble b = art::speechBubble(box, color, color, lines, tail, pixelSize);
    b.shape = shape;
    art::fitBubble(b, 30);
    return b;
}

// A flat outlined shape in the house stroke.
void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill,
                  const QColor& outline = ink, double width = 3.5)
{
    // Round caps and joins keep the corners of closed paths such as the electroscope foot and the
    // lamp shade from turning into mitred spikes at this stroke width.
    p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// A dark metal plate with a light top edge.
void drawMetalPlate(QPainter& p, const QRectF& plate)
{
    // The gradient runs from the plate's top edge to its bottom edge, so the lightest stop sits on
    // the top edge. For a 20-pixel plate, the fade into mid grey is done within the first 7
    // pixels, which reads as a lit rim.
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(120, 128, 140));
    g.setColorAt(0.35, QColor(70, 76, 88));
    g.setColorAt(1, QColor(40, 44, 52));
    p.setPen(QPen(ink, 3.5));
    p.setBrush(g);
    p.drawRoundedRect(plate, 3, 3);
}

// Electrons sitting on a plate and two more leaving it (one straight up, one up to the left),
// each escaping electron led by a pink arrow; light arrives as lilac arrows from lightFrom.
struct PhotoEffect {
    // Besides being drawn, the plate locates the three resting electrons, which are spaced along
    // its top edge.
    QRectF plate;
    std::vector<std::pair<QPointF, QPointF>> rays;  // lilac arrows (from, to)
    QPointF upElectron;                              // the electron leaving straight up
    QPointF leftElectron;                            // the electron leaving up to the left
    // These defaults are used as they stand by question 3, which sets neither field; question 2
    // overrides both for its smaller sketch.
    double radius = 17;
    double arrowLength = 80;                         // length of the pink arrows
};

// Paints in a fixed order: plate, resting electrons, lilac rays, pink arrows, and the two escaping
// electrons last. Because they come last, the escaping electrons lie over any ray that crosses
// them.
void drawPhotoEffect(QPainter& p, const PhotoEffect& fx)
{
    const QColor lilac(170, 110, 220);
    const QColor pink(240, 90, 160);
    drawMetalPlate(p, fx.plate);
    const double r = fx.radius;
    for (int i = 0; i < 3; ++i) {
        // The resting electrons sit at 20%, 50% and 80% of the plate width. For the question 2
        // plate (left 75, width 160), that gives x = 107, 155 and 203.
        const double x = fx.plate.left() + fx.plate.width() * (0.2 + 0.3 * i);
        // The centre is placed r − 1 above the plate top, so each ball overlaps the plate by one
        // pixel and seems to rest on it instead of floating.
        art::drawElectron(p, QPointF(x, fx.plate.top() - r + 1), r);
    }
    for (const auto& [from, to] : fx.rays)
        art::drawArrow(p, from, to, {.width = 6, .color = lilac, .outline = QColor(90, 50, 130),
                                     .outlineWidth = 2});
    const art::ArrowStyle escape{.width = 6, .color = pink, .outline = QColor(140, 30, 80),
                                 .outlineWidth = 2};
    // The arrow starts r + 6 above the electron's centre, leaving a 6-pixel gap above the ball,
    // and runs arrowLength further up. With r 16, length 44 and the electron at (178, 78), it goes
    // from (178, 56) to (178, 12).
    art::drawArrow(p, fx.upElectron - QPointF(0, r + 6), fx.upElectron - QPointF(0, r + 6 + fx.arrowLength), escape);
    // Both components are about −1/√2, so diag is a unit vector pointing up and left. The diagonal
    // arrow therefore has the same length and gap as the vertical one.
    const QPointF diag(-0.7071, -0.7071);
    art::drawArrow(p, fx.leftElectron + diag * (r + 6), fx.leftElectron + diag * (r + 6 + fx.arrowLength), escape);
    art::drawElectron(p, fx.upElectron, r);
    art::drawElectron(p, fx.leftElectron, r);
}

// ---------------------------------------------------------------------------------------------
// Question 1: E = hν painted by a painter.

void drawImage15(QPainter& p, QSize size)
{
    // As in every picture here, the number after the ground kind equals the picture's own number.
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(240, 228, 200), Ground::Paper, 15);

    const QColor red(200, 20, 30);
    // The formula gets a full-width band 140 high at the top. The constant line below uses a
    // baseline of 238, so it starts under that band.
    const QRectF formula(0, 12, all.width(), 140);
    art::drawRichTextIn(p, formula, QStringLiteral("E=hν"), art::serif(130), red);

    // "h=6.63·10" with the exponent "-34" raised after it, then "Дж·с".
    const QFont constant = art::serif(66);
    const QFont exponent = art::serif(42);
    const QString head = QStringLiteral("h=6.63·10");
    const QString power = QStringLiteral("-34");
    const QString unit = QStringLiteral(" Дж·с");
    // The total width adds up the three text pieces plus the two 2-pixel gaps added at each x step
    // below. Centring x on this sum centres the whole composed line, not just its first part.
    const double w = art::textWidth(head, constant) + art::textWidth(power, exponent) + 4 +
                     art::textWidth(unit, constant);
    const double baseline = 238;
    double x = (all.width() - w) / 2;
    // The texts are filled as glyph paths with no pen, so they come out solid red without an
    // outline.
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(art::textPath(head, constant, QPointF(x, baseline)));
    x += art::textWidth(head, constant) + 2;
    // Lifting the exponent's baseline 30 pixels and using the smaller 42 font makes "-34" read as
    // a superscript of the "10" before it.
    p.drawPath(art::textPath(power, exponent, QPointF(x, baseline - 30)));
    x += art::textWidth(power, exponent) + 2;
    p.drawPath(art::textPath(unit, constant, QPointF(x, baseline)));

    Person painter;
    painter.feet = QPointF(165, 648);
    painter.height = 390;
    painter.facing = Facing::Front;
    painter.pose = Pose::Standing;
    painter.nearArm = Arm::Reach;
    painter.farArm = Arm::HoldAtSide;
    // The reaching near arm is aimed at this point, which lies to the painter's right and below
    // the written constant. The brush then appears to be working on the lettering.
    painter.target = QPointF(322, 272);
    painter.expression = art::Expression::TongueOut;
    painter.hair = art::HairStyle::Short;
    painter.hairColor = QColor(120, 70, 30);
    painter.top = art::Top::Shirt;
    painter.topColor = QColor(245, 140, 40);
    painter.bottomColor = QColor(130, 130, 135);
    painter.held = Held::PaintBrush;
    painter.farHeld = Held::PaintTin;
    painter.heldColor = red;
    // The bubble goes first, so that its tail runs behind the raised arm up to the head.
    const QColor blue(30, 70, 180);
    // headPoint is derived from the Person's settings, so every painter field must be filled in
    // before this call, or the tail will point at the wrong place.
    art::drawBubble(p, speech(QRectF(355, 318, 340, 236), blue,
                         {QStringLiteral("«…этот"), QStringLiteral("коэффициент"),
                          QStringLiteral("называется…»")},
                         art::headPoint(painter)));
    art::drawPerson(p, painter);
}

// ---------------------------------------------------------------------------------------------
// Question 2: Stoletov and his photoelectric experiment.

// The electroscope: a circular case on a foot, a vertical rod through it and a tilted pointer;
// the rod rises to the underside of the plate at plateY.
void drawElectroscope(QPainter& p, QPointF caseCentre, double radius, double plateY)
{
    // foot
    QPainterPath foot;
    // fy is the bottom of the case. The foot starts 4 pixels above it and is painted first, so the
    // ring drawn later hides the joint.
    const double fy = caseCentre.y() + radius;
    foot.moveTo(caseCentre.x() - 14, fy - 4);
    foot.lineTo(caseCentre.x() + 14, fy - 4);
    foot.lineTo(caseCentre.x() + 14, fy + 30);
    foot.lineTo(caseCentre.x() + 60, fy + 44);
    foot.lineTo(caseCentre.x() - 60, fy + 44);
    foot.lineTo(caseCentre.x() - 14, fy + 30);
    foot.closeSubpath();
    fillOutlined(p, foot, QColor(95, 80, 70));
    // the rod from the plate down into the case
    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(170, 150, 90));
    // The rod runs from plateY down to 0.55 of the radius below the case centre. With centre y
    // 250, radius 62 and plateY 170, that is 250 + 34.1 − 170 = 114.1 pixels tall. The translucent
    // glass painted next covers its lower part.
    p.drawRect(QRectF(caseCentre.x() - 5, plateY, 10, caseCentre.y() + radius * 0.55 - plateY));
    // the case: a metal ring round a glass window
    QRadialGradient glass(caseCentre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    glass.setColorAt(0, QColor(250, 252, 255, 235));
    glass.setColorAt(1, QColor(190, 210, 225, 235));
    p.setPen(QPen(QColor(70, 70, 80), 9));
    p.setBrush(glass);
    // The 9-wide ring pen extends 4.5 pixels beyond the radius. The thin ink circle at radius + 5
    // therefore traces the ring's outer edge.
    p.drawEllipse(caseCentre, radius, radius);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(caseCentre, radius + 5, radius + 5);
    // the rod seen through the glass, and the pointer tilted on its pivot
    p.setPen(QPen(QColor(150, 125, 60), 8, Qt::SolidLine, Qt::RoundCap));
    // The rod is stroked again after the glass so that it shows sharply inside the window. It runs
    // from 4 pixels under the ring's top to the same 0.55-radius depth as the rod rectangle.
    p.drawLine(caseCentre - QPointF(0, radius - 4), caseCentre + QPointF(0, radius * 0.55));
    const double a = qDegreesToRadians(32.0);
    // On a y-down canvas, (sin a, −cos a) points 32° clockwise from straight up, so the pointer
    // leans up to the right. It reaches 0.75 radius on that side and 0.7 on the other, and the red
    // pivot drawn last covers the crossing.
    const QPointF d(std::sin(a), -std::cos(a));
    p.setPen(QPen(QColor(40, 40, 45), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(caseCentre - d * radius * 0.7, caseCentre + d * radius * 0.75);
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(200, 60, 40));
    p.drawEllipse(caseCentre, 6, 6);
}

// A lamp on a stand, its shade open to the left; returns the centre of the light opening.
QPointF drawLamp(QPainter& p, QPointF base, double height)
{
    // The pole starts 20 below the top and is height − 30 tall, so it stops 10 above base, inside
    // the foot plate. With base (362, 330) and height 250, the pole spans y 100 to 320.
    const QPointF top = base - QPointF(0, height);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(base.x() - 44, base.y() - 14, 88, 16), 6, 6);
    fillOutlined(p, foot, QColor(70, 70, 80));
    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(140, 140, 150));
    p.drawRect(QRectF(base.x() - 5, top.y() + 20, 10, height - 30));
    // shade: a cone opening to the lower left
    QPainterPath shade;
    shade.moveTo(top + QPointF(22, -8));
    shade.lineTo(top + QPointF(22, 26));
    shade.lineTo(top + QPointF(-42, 52));
    shade.lineTo(top + QPointF(-30, -30));
    shade.closeSubpath();
    fillOutlined(p, shade, QColor(60, 110, 170));
    // The mouth is the midpoint of the shade's two left corners, (−42, 52) and (−30, −30). The
    // 12×42 glowing ellipse therefore fills the open end. Callers aim their light rays from the
    // returned point.
    const QPointF mouth = top + QPointF(-36, 11);
    QRadialGradient glow(mouth, 30);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(1, QColor(255, 230, 120));
    p.setPen(QPen(ink, 3));
    p.setBrush(glow);
    p.drawEllipse(mouth, 12, 42);
    return mouth;
}

void drawImage16(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(190, 222, 214), Ground::Mottled, 16);

    // The experiment, upper left.
    const QPointF caseCentre(150, 250);
    const QRectF plate(75, 150, 160, 20);
    // Passing the plate's bottom edge makes the rod start exactly at the plate's underside. The
    // plate, drawn later by drawPhotoEffect, covers the rod's top end.
    drawElectroscope(p, caseCentre, 62, plate.bottom());
    const QPointF mouth = drawLamp(p, QPointF(362, 330), 250);
    PhotoEffect fx;
    fx.plate = plate;
    // The ray starts are offsets from the returned lamp mouth, spread over the height of the
    // opening. Moving the lamp moves where the rays start but not where they end, near the plate's
    // right end.
    fx.rays = {{mouth + QPointF(-16, -20), QPointF(222, 108)},
               {mouth + QPointF(-16, 2), QPointF(236, 136)},
               {mouth + QPointF(-12, 24), QPointF(244, 154)}};
    fx.upElectron = QPointF(178, 78);
    fx.leftElectron = QPointF(70, 88);
    fx.radius = 15;
    fx.arrowLength = 44;
    fx.radius = 16;
    drawPhotoEffect(p, fx);

    // The portrait fills the upper right, clear of the experiment on the left and the bubble
    // below.
    art::drawPortrait(p, QRectF(440, 22, 250, 310), art::PortraitKind::BeardedWithGlasses);

    // No arm or target settings are given, so the man keeps the Person defaults for those.
    Person man;
    man.feet = QPointF(150, 652);
    man.height = 268;
    man.facing = Facing::Front;
    man.pose = Pose::Walking;
    man.expression = art::Expression::Laugh;
    man.topColor = QColor(60, 150, 80);
    man.bottomColor = QColor(60, 70, 110);
    const QColor blue(25, 45, 140);
    art::drawBubble(p, speech(QRectF(300, 380, 392, 250), blue,
                         {QStringLiteral("«…это же"), QStringLiteral("Столетов и его"),
                          QStringLiteral("фотоэффект…»")},
                         art::headPoint(man)));
    art::drawPerson(p, man);
}

// ---------------------------------------------------------------------------------------------
// Question 3: what the energy of the photoelectrons depends on.

void drawImage17(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(236, 222, 192), Ground::Linen, 17);

    Person man;
    // Facing left turns the man toward the bubble in the upper left, whose tail ends at his head.
    man.feet = QPointF(585, 482);
    man.height = 350;
    man.facing = Facing::Left;
    man.pose = Pose::Hurrying;
    man.held = Held::Briefcase;
    man.headwear = art::Headwear::Fedora;
    man.hatColor = QColor(90, 75, 60);
    man.expression = art::Expression::Worried;
    man.top = art::Top::SuitJacket;
    man.topColor = QColor(110, 120, 140);
    man.bottomColor = QColor(80, 85, 100);
    man.neckwear = art::Neckwear::Tie;

    const QColor slate(60, 80, 125);
    art::drawBubble(p, speech(QRectF(18, 18, 420, 230), slate,
                         {QStringLiteral("«…энергия"), QStringLiteral("фотоэлектронов"),
                          QStringLiteral("зависит от…»")},
                         art::headPoint(man)));
    // The paper is drawn before the man, so he is painted over it where the two overlap.
    art::drawPaper(p, QPointF(668, 300), 60, 80, 24);
    art::drawPerson(p, man);

    // The default radius 17 and arrow length 80 apply here. The vertical pink arrow from the
    // electron at (260, 500) therefore runs from y 477 up to 397.
    PhotoEffect fx;
    fx.plate = QRectF(130, 600, 320, 24);
    fx.rays = {{QPointF(560, 470), QPointF(370, 578)},
               {QPointF(620, 500), QPointF(408, 588)},
               {QPointF(680, 530), QPointF(440, 596)}};
    fx.upElectron = QPointF(260, 500);
    fx.leftElectron = QPointF(172, 508);
    drawPhotoEffect(p, fx);
    // The label sits just right of that vertical arrow, between its top and its tail.
    art::drawRichText(p, QPointF(282, 452), QStringLiteral("E_к"), art::sans(72),
                      QColor(200, 20, 150));
}

// ---------------------------------------------------------------------------------------------
// Question 4: who proved the planetary model.

// A small alpha particle: two protons and two neutrons in a tight square.
void drawAlpha(QPainter& p, QPointF c, double r)
{
    // Centres are 0.85r from the middle on each axis, so side neighbours are 1.7r apart and
    // overlap by 0.3r, making a tight cluster. Each colour occupies one diagonal.
    const QColor red(220, 40, 40);
    const QColor blue(50, 90, 200);
    art::drawBall(p, c + QPointF(-r * 0.85, -r * 0.85), r, red);
    art::drawBall(p, c + QPointF(r * 0.85, -r * 0.85), r, blue);
    art::drawBall(p, c + QPointF(-r * 0.85, r * 0.85), r, blue);
    art::drawBall(p, c + QPointF(r * 0.85, r * 0.85), r, red);
}

// The track of a particle: a stroked path with an arrowhead where it ends.
void drawTrack(QPainter& p, const QPainterPath& track, const QColor& color)
{
    p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
    // angleAtPercent gives degrees counter-clockwise with y pointing up, so the y component is
    // negated for the y-down canvas. The resulting dir is the path's direction at its end.
    const QPointF end = track.pointAtPercent(1);
    const double a = qDegreesToRadians(track.angleAtPercent(1));
    const QPointF dir(std::cos(a), -std::sin(a));
    // The arrow begins 24 pixels back along the track and ends 4 past the end point, so its head
    // covers the track's round cap.
    art::drawArrow(p, end - dir * 24, end + dir * 4,
                   {.width = 4, .color = color, .headLength = 20, .headWidth = 20});
}

void drawImage18(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(226, 200, 160), Ground::WoodGrain, 18);

    // A yellow disc behind the scientist.
    p.setPen(QPen(QColor(200, 150, 20), 4));
    p.setBrush(QColor(250, 215, 60));
    // The disc is centred on the scientist's x. Its bottom, at y 482, stays just above his feet at
    // 488.
    p.drawEllipse(QPointF(160, 350), 132, 132);

    Person scientist;
    scientist.feet = QPointF(160, 488);
    scientist.height = 282;
    scientist.pose = Pose::RubbingHands;
    scientist.expression = art::Expression::Smile;
    scientist.eyewear = art::Eyewear::Glasses;
    scientist.top = art::Top::WhiteCoat;
    scientist.topColor = QColor(250, 250, 250);
    scientist.neckwear = art::Neckwear::Tie;
    scientist.hair = art::HairStyle::Short;
    scientist.hairColor = QColor(70, 60, 55);

    art::drawBubble(p, speech(QRectF(140, 12, 470, 178), QColor(200, 20, 30),
                         {QStringLiteral("«…Резерфорд?"), QStringLiteral("Томсон? Бор?"),
                          QStringLiteral("Столетов?...»")},
                         art::headPoint(scientist), 42));
    art::drawPerson(p, scientist);

    // The planetary atom.
    art::drawAtomSymbol(p, QPointF(548, 338), 132, QColor(40, 90, 200), QColor(240, 120, 170),
                        QColor(60, 160, 240), 4.5);

    // The scattering sketch along the bottom: the upper alpha particle is bent upwards, the
    // middle one turns back, the lower one passes straight on.
    const QColor track(70, 45, 25);
    // Three track heights, top to bottom; the nucleus sits on the middle one, at x 432.
    const double ys[] = {522, 584, 640};
    const QPointF nucleus(432, ys[1]);
    QPainterPath upper(QPointF(92, ys[0]));
    upper.lineTo(340, ys[0]);
    // The upper track runs straight to x 340, then curves up to end 50 pixels higher at x 520.
    upper.quadTo(430, ys[0], 520, ys[0] - 50);
    QPainterPath middle(QPointF(92, ys[1]));
    middle.lineTo(372, ys[1]);
    // The control points at x 404 take the turn only to x 396 (at t = 0.5, 0.25·372 + 0.75·404).
    // The middle particle therefore turns back short of the nucleus, then runs left 34 pixels
    // higher.
    middle.cubicTo(404, ys[1], 404, ys[1] - 34, 372, ys[1] - 34);
    middle.lineTo(250, ys[1] - 34);
    QPainterPath lower(QPointF(92, ys[2]));
    lower.lineTo(690, ys[2]);
    // The tracks are drawn before the nucleus and the particles, so those lie on top. The alphas'
    // rightmost edge is about 56 + 0.85·8 + 8 ≈ 71, clear of the tracks' start at x 92.
    for (const QPainterPath* t : {&upper, &middle, &lower})
        drawTrack(p, *t, track);
    art::drawNucleus(p, nucleus, 9, 10, 11, 5);
    for (double y : ys)
        drawAlpha(p, QPointF(56, y), 8);
}

// ---------------------------------------------------------------------------------------------
// Question 5: the energy of a photon and two stationary states.

void drawImage19(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(200, 202, 206), Ground::Speckled, 19);

    const QColor blue(30, 70, 190);
    const QColor purple(120, 40, 160);
    const QColor pinkBall(240, 110, 170);
    const double upper = 100;
    const double lower = 270;
    const double x0 = 120;
    const double x1 = 360;
    p.setPen(QPen(blue, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x0, upper), QPointF(x1, upper));
    p.drawLine(QPointF(x0, lower), QPointF(x1, lower));
    const QFont label = art::sans(56);
    art::drawRichTextIn(p, QRectF(10, upper - 40, 100, 80), QStringLiteral("E_1"), label, blue);
    art::drawRichTextIn(p, QRectF(10, lower - 40, 100, 80), QStringLiteral("E_0"), label, blue);
    const double bx = 230;
    const double r = 16;
    // The arrow runs from just under the upper level down to lower − 2r − 6 = 232. It stops 6
    // pixels above the lower ball, which spans y 238 to 270.
    art::drawArrow(p, QPointF(bx, upper + 8), QPointF(bx, lower - 2 * r - 6),
                   {.width = 8, .color = QColor(40, 160, 60), .outline = QColor(20, 90, 30),
                    .outlineWidth = 2});
    // Each ball's centre is r above its level line, so the ball sits on the line.
    art::drawBall(p, QPointF(bx, upper - r), r, pinkBall);
    art::drawBall(p, QPointF(bx, lower - r), r, pinkBall);
    art::drawRichTextIn(p, QRectF(380, 100, 140, 80), QStringLiteral("hν"), art::serif(68), purple);
    // The photon wave runs at y 205, between the two levels, to the right of the level lines,
    // which end at x 360.
    art::drawPhoton(p, QPointF(375, 205), QPointF(540, 205), 3, 16, purple, 5);

    Person teacher;
    teacher.feet = QPointF(608, 648);
    teacher.height = 400;
    teacher.facing = Facing::Left;
    teacher.female = true;
    teacher.pose = Pose::Pointing;
    // The pointing arm aims at this point, to the teacher's left, toward the level diagram and the
    // photon.
    teacher.target = QPointF(380, 300);
    teacher.held = Held::Pointer;
    teacher.hair = art::HairStyle::Bob;
    teacher.hairColor = QColor(230, 190, 90);
    teacher.eyewear = art::Eyewear::Glasses;
    teacher.top = art::Top::Blouse;
    teacher.topColor = QColor(250, 210, 40);
    teacher.bottom = art::Bottom::Dress;
    teacher.bottomColor = QColor(250, 210, 40);
    teacher.shoeColor = QColor(120, 60, 30);
    art::drawBubble(p, speech(QRectF(28, 380, 400, 214), purple,
                         {QStringLiteral("«…энергия"), QStringLiteral("фотона"),
                          QStringLiteral("равна…»")},
                         art::headPoint(teacher), 42));
    art::drawPerson(p, teacher);
}

// ---------------------------------------------------------------------------------------------
// Question 6: the binding energy as a tug of war over a nucleus.

Person tugBoy(QPointF feet, Facing facing, QColor hair)
{
    // Every tug-of-war boy is identical except for feet, facing and hair colour, which the caller
    // supplies.
    Person boy;
    boy.feet = feet;
    boy.height = 300;
    boy.child = true;
    boy.facing = facing;
    boy.pose = Pose::PullingRope;
    boy.expression = art::Expression::Shouting;
    boy.hairColor = hair;
    boy.top = art::Top::TShirt;
    boy.topColor = QColor(50, 100, 200);
    boy.bottom = art::Bottom::Shorts;
    boy.bottomColor = QColor(210, 40, 40);
    return boy;
}

void drawImage20(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(214, 206, 190), Ground::Canvas, 20);

    // The boys stand 500 apart, and the nucleus centre x of 355 is their midpoint, so the nucleus
    // sits mid-rope.
    const Person left = tugBoy(QPointF(105, 640), Facing::Right, QColor(90, 55, 30));
    const Person right = tugBoy(QPointF(605, 640), Facing::Left, QColor(200, 150, 60));
    const QPointF centre(355, 470);

    // The rope runs from hand to hand behind the nucleus.
    const QPointF a = art::handPoint(left);
    const QPointF b = art::handPoint(right);
    p.setPen(QPen(QColor(120, 85, 40), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(200, 160, 90), 4, Qt::DashLine, Qt::FlatCap));
    p.drawLine(a, b);

    // The nucleus: a pink disc, a thin yellow ring round two protons and two neutrons.
    p.setPen(QPen(QColor(170, 60, 110), 4));
    p.setBrush(QColor(245, 160, 200));
    p.drawEllipse(centre, 100, 100);
    p.setPen(QPen(QColor(250, 215, 40), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 80, 80);
    const QColor yellow(255, 230, 50);
    const QColor pinkBall(235, 90, 150);
    const QColor blueBall(50, 90, 200);
    // Ball centres are offset by d on each axis, so neighbours are 64 apart and 60-wide balls
    // leave a 4-pixel gap. The outermost edge, √2·32 + 30 ≈ 75, stays inside the yellow ring of
    // radius 80.
    const double r = 30;
    const double d = 32;
    art::drawBall(p, centre + QPointF(-d, -d), r, pinkBall, QStringLiteral("p"), yellow);
    art::drawBall(p, centre + QPointF(d, -d), r, blueBall, QStringLiteral("n"), yellow);
    art::drawBall(p, centre + QPointF(-d, d), r, blueBall, QStringLiteral("n"), yellow);
    art::drawBall(p, centre + QPointF(d, d), r, pinkBall, QStringLiteral("p"), yellow);

    art::drawBubble(p, speech(QRectF(15, 20, 320, 175), QColor(200, 20, 30),
                         {QStringLiteral("«…крепкое"), QStringLiteral("ядро!!!»")},
                         art::headPoint(left), 42));
    art::drawBubble(p, speech(QRectF(380, 15, 315, 250), QColor(25, 50, 150),
                         {QStringLiteral("«…от чего"), QStringLiteral("энергия"),
                          QStringLiteral("связи"), QStringLiteral("зависит?»")},
                         art::headPoint(right), 42));
    art::drawPerson(p, left);
    art::drawPerson(p, right);
}

// ---------------------------------------------------------------------------------------------
// Question 7: three people talking of the three hydrogen nuclides.

void drawNuclideBubble(QPainter& p, const QRectF& box, const QColor& color, const QString& mass,
                       QPointF tail)
{
    // The bubble is built with no lines and drawn first. The nuclide symbol is then painted over
    // its centre.
    Bubble b = speech(box, color, {}, tail, 40, BubbleShape::Oval);
    art::drawBubble(p, b);
    const QFont font = art::sans(92);
    const double w = art::nuclideWidth(QStringLiteral("H"), mass, QStringLiteral("1"), font);
    // The cap height is estimated as 0.7 of the font's pixel size. The literal 92 must match the
    // size given to art::sans above.
    const double capHeight = 0.7 * 92;
    // The symbol is centred horizontally by its measured width. The baseline is lowered by half
    // the cap height so the capitals sit about mid-box. For the box (10, 70, 225, 170), the centre
    // is (122.5, 155) and the baseline y is about 187.
    const QPointF baseline(box.center().x() - w / 2, box.center().y() + capHeight / 2);
    art::drawNuclide(p, baseline, QStringLiteral("H"), mass, QStringLiteral("1"), font, color);
}

void drawImage21(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(212, 212, 210), Ground::PavingStones, 21);

    Person man;
    man.feet = QPointF(195, 650);
    man.height = 360;
    man.facing = Facing::Right;
    man.expression = art::Expression::Smile;
    man.facialHair = art::FacialHair::Moustache;
    man.top = art::Top::SuitJacket;
    man.topColor = QColor(50, 50, 60);
    man.bottomColor = QColor(50, 50, 60);
    man.hairColor = QColor(40, 30, 25);

    Person woman;
    woman.feet = QPointF(355, 650);
    woman.height = 345;
    woman.female = true;
    woman.facing = Facing::Front;
    woman.pose = Pose::Standing;
    woman.expression = art::Expression::Laugh;
    woman.hair = art::HairStyle::Long;
    woman.hairColor = QColor(110, 60, 30);
    woman.top = art::Top::SuitJacket;
    woman.topColor = QColor(240, 130, 180);
    woman.bottom = art::Bottom::Skirt;
    woman.bottomColor = QColor(240, 130, 180);

    Person bald;
    bald.feet = QPointF(515, 650);
    bald.height = 360;
    bald.facing = Facing::Left;
    bald.hair = art::HairStyle::Bald;
    bald.expression = art::Expression::Thinking;
    bald.top = art::Top::SuitJacket;
    bald.topColor = QColor(50, 90, 170);
    bald.bottomColor = QColor(50, 90, 170);
    bald.neckwear = art::Neckwear::Tie;
    bald.held = Held::Briefcase;

    // Each tail ends at the matching speaker's head, so the people's fields must be set before
    // these calls.
    drawNuclideBubble(p, QRectF(10, 70, 225, 170), QColor(30, 70, 190), QStringLiteral("1"),
                      art::headPoint(man));
    drawNuclideBubble(p, QRectF(242, 14, 225, 170), QColor(0, 125, 125), QStringLiteral("2"),
                      art::headPoint(woman));
    drawNuclideBubble(p, QRectF(475, 70, 225, 170), QColor(200, 25, 35), QStringLiteral("3"),
                      art::headPoint(bald));
    // The woman is drawn last, so the middle figure stands in front of both men where they
    // overlap.
    art::drawPerson(p, man);
    art::drawPerson(p, bald);
    art::drawPerson(p, woman);
}

// ---------------------------------------------------------------------------------------------
// Question 8: how much decays in a year at a half-life of two months.

void drawImage22(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(175, 178, 182), Ground::Speckled, 22);

    // The field sketch fills the lower left, below the bubble and clear of the worker on the
    // right.
    art::drawRaysInMagneticField(p, QRectF(14, 235, 390, 415));

    Person worker;
    worker.feet = QPointF(570, 650);
    worker.height = 400;
    worker.facing = Facing::Left;
    worker.pose = Pose::Holding;
    worker.held = Held::Clipboard;
    worker.headwear = art::Headwear::HardHat;
    worker.hatColor = QColor(250, 200, 30);
    worker.eyewear = art::Eyewear::Sunglasses;
    worker.expression = art::Expression::Neutral;
    worker.top = art::Top::Shirt;
    worker.topColor = QColor(205, 40, 40);
    worker.bottomColor = QColor(60, 90, 150);
    // The bubble spans most of the top and is drawn before the worker, so his figure covers its
    // tail.
    art::drawBubble(p, speech(QRectF(14, 12, 540, 200), QColor(200, 20, 30),
                         {QStringLiteral("«…если период"), QStringLiteral("полураспада элемента"),
                          QStringLiteral("2 месяца, то…»")},
                         art::headPoint(worker), 42));
    art::drawPerson(p, worker);
}

// ---------------------------------------------------------------------------------------------
// Question 9: the decay chain of uranium-238 and the four candidate results.

void drawImage23(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(204, 198, 220), Ground::HexTiles, 23, 0.5);

    const QColor red(200, 20, 30);
    const QColor blue(30, 70, 190);
    const QColor green(20, 140, 50);

    // Top row: U-238, two arrows, the question mark.
    const double baseline = 215;
    const QFont uFont = art::sans(130);
    art::drawNuclide(p, QPointF(18, baseline), QStringLiteral("U"), QStringLiteral("238"),
                     QStringLiteral("92"), uFont, red, 0.58);
    const art::ArrowStyle chain{.width = 10, .color = blue, .headLength = 30, .headWidth = 34};
    // The arrows run 45 pixels above the nuclide's baseline, roughly level with the middle of the
    // large letters.
    const double ay = baseline - 45;
    const QFont arrowLabel = art::sans(66);
    // The labels are UTF-8 literals containing α and β, which is why they pass through
    // QString::fromUtf8 before drawing.
    const struct { double x0, x1; const char* label; } arrows[] = {
        {262, 384, "2α"}, {402, 524, "3β"}};
    for (const auto& a : arrows) {
        art::drawArrow(p, QPointF(a.x0, ay), QPointF(a.x1, ay), chain);
        // Each label box sits above its arrow and is 16 narrower than the arrow's span, starting
        // at the arrow's left end.
        art::drawRichTextIn(p, QRectF(a.x0, ay - 95, a.x1 - a.x0 - 16, 70),
                            QString::fromUtf8(a.label), arrowLabel, blue);
    }
    const QRectF question(540, 40, 150, 200);
    art::drawTextCentered(p, question, QStringLiteral("?"), art::serif(190), red);

    // Bottom row: four numbered boxes, each with a green arrow up to the question mark.
    const struct { const char* number; const char* symbol; } boxes[] = {
        {"1", "Th"}, {"2", "Ac"}, {"3", "Pa"}, {"4", "U"}};
    const double bw = 146;
    // Five equal gaps: two margins and three spaces between boxes. With width 710, gap = (710 −
    // 584) / 5 = 25.2, so the boxes start at x 25.2, 196.4, 367.6 and 538.8.
    const double gap = (all.width() - 4 * bw) / 5;
    const QRectF row(0, 438, all.width(), 200);
    for (int i = 0; i < 4; ++i) {
        const QRectF box(gap + i * (bw + gap), row.top(), bw, row.height());
        const QPointF from(box.center().x(), box.top() - 8);
        // The arrow ends fan out 26 apart under the question mark. With its centre at x 615, they
        // land at x 573, 599, 625 and 651, 6 pixels below its box.
        const QPointF to(question.center().x() - 42 + 26 * i, question.bottom() + 6);
        // Each arrow starts 8 above its box and is drawn before the panel, so the box covers
        // nothing of it, but any later change to the order would.
        art::drawArrow(p, from, to, {.width = 6, .color = green, .headLength = 22, .headWidth = 22});
        art::drawPanel(p, box, QColor(255, 255, 255, 235), red, 5, 12);
        art::drawTextCentered(p, QRectF(box.left(), box.top() + 8, bw, 80),
                              QString::fromUtf8(boxes[i].number), art::sans(70), red);
        art::drawTextCentered(p, QRectF(box.left(), box.top() + 90, bw, 100),
                              QString::fromUtf8(boxes[i].symbol), art::sans(84), green);
    }
}

// ---------------------------------------------------------------------------------------------
// Question 10: the reaction N-14 + He-4 → O-17 + ? and a fireman in doubt.

void drawImage24(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(206, 232, 196), Ground::Leaves, 24, 0.6);

    const QColor magenta(190, 20, 140);
    using Item = art::ReactionItem;
    const std::vector<Item> reaction = {
        Item::nuclide(QStringLiteral("N"), QStringLiteral("14"), QStringLiteral("7")),
        Item::text(QStringLiteral("+")),
        Item::nuclide(QStringLiteral("He"), QStringLiteral("4"), QStringLiteral("2")),
        Item::arrow(),
        Item::nuclide(QStringLiteral("O"), QStringLiteral("17"), QStringLiteral("8")),
        Item::text(QStringLiteral("+")),
        Item::text(QStringLiteral("?")),
    };
    // The whole reaction, with its items in the order listed, is laid out in the one band across
    // the top.
    art::drawReaction(p, QRectF(8, 20, 694, 170), reaction, art::sans(86), magenta, 0.2);

    Person fireman;
    fireman.feet = QPointF(175, 650);
    fireman.height = 400;
    fireman.facing = Facing::Right;
    fireman.pose = Pose::Standing;
    fireman.nearArm = Arm::HoldFront;
    fireman.held = Held::ExtinguisherNozzle;
    fireman.headwear = art::Headwear::FireHelmet;
    fireman.hatColor = QColor(220, 40, 30);
    fireman.hair = art::HairStyle::None;
    fireman.expression = art::Expression::Puzzled;
    fireman.top = art::Top::Jacket;
    fireman.topColor = QColor(45, 50, 65);
    fireman.bottomColor = QColor(45, 50, 65);
    // The fireman carries his own extinguisher; the bubble's tail ends at the nozzle in his hand.
    art::drawBubble(p, speech(QRectF(282, 240, 418, 200), QColor(200, 20, 30),
                         {QStringLiteral("«…тушить –"), QStringLiteral("или не тушить?...»")},
                         art::handPoint(fireman) + QPointF(14, -4), 42));
    art::drawPerson(p, fireman);
}

}  // namespace

// pictures returns the same list on every call: each entry pairs a name, a 710×662 size and the
// function that paints it.
const std::vector<art::Picture>& art::pictures()
{
    // A function-local static is built once, on the first call; C++ makes that first
    // initialisation thread-safe. Later calls return a reference to the same vector.
    static const std::vector<Picture> all = {
        {"Image15", {710, 662}, drawImage15},
        {"Image16", {710, 662}, drawImage16},
        {"Image17", {710, 662}, drawImage17},
        {"Image18", {710, 662}, drawImage18},
        {"Image19", {710, 662}, drawImage19},
        {"Image20", {710, 662}, drawImage20},
        {"Image21", {710, 662}, drawImage21},
        {"Image22", {710, 662}, drawImage22},
        {"Image23", {710, 662}, drawImage23},
        {"Image24", {710, 662}, drawImage24},
    };
    return all;
}
