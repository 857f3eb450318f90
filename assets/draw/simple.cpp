// Pictures of the simple group: the ten question pictures of the simple level.
#include "kit.h"
#include "person.h"
#include "picture.h"
#include "portraits.h"
#include "props.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

using art::Bubble;
using art::Ground;
using art::Person;

// The colours this group keeps using.
const QColor red(205, 25, 30);
// Module-level colours shared by several pictures below; the functions that need other shades
// declare their own locally.
const QColor darkRed(150, 15, 25);
const QColor darkBlue(20, 40, 140);
const QColor magenta(200, 20, 150);
const QColor darkGreen(20, 120, 40);
const QColor outlineDark(40, 30, 30);


// ---------------------------------------------------------------------------------------------
// Question 1: "как это назвать?" over a poster of Planck; a man with a pipe wrench names him.

void drawPlanckQuestion(QPainter& p, QSize size)
{
    // The picture is 710 by 662 (see pictures() at the end), and every coordinate in this file is
    // written for that size.
    art::fillGround(p, art::wholePicture(size), QColor(236, 222, 196), Ground::Linen, 5);

    // The frame covers x 448..694 and y 330..646, inside the 710 x 662 picture. Its top edge is
    // reused below as the target of the big bubble's tail.
    const QRectF portrait(448, 330, 246, 316);
    art::drawPortrait(p, portrait, art::PortraitKind::BaldWithGlassesAndMoustache);

    // The man stands left of the portrait and faces right, so his speech bubble can sit in the gap
    // between him and the frame.
    Person man;
    man.feet = {125, 648};
    man.height = 318;
    man.facing = art::Facing::Right;
    man.hair = art::HairStyle::LongCurly;
    man.hairColor = QColor(95, 55, 25);
    man.expression = art::Expression::Smile;
    man.top = art::Top::Shirt;
    man.topColor = QColor(120, 55, 160);
    man.bottomColor = QColor(105, 110, 45);
    man.held = art::Held::PipeWrench;
    art::drawPerson(p, man);

    // The big question: one red line, then the four answers of the question in dark red bold.
    const QRectF big(24, 14, 662, 274);
    // The bubble gets no text lines ({}) because its five lines are drawn separately below in two
    // fonts. Its tail aims at (560, 336), just inside the portrait's top edge, so the question
    // seems to come from the poster.
    Bubble ask = art::speechBubble(big, darkRed, darkRed, {}, QPointF(560, portrait.top() + 6));
    // Set after speechBubble returns, so it replaces whatever tail base that helper chose.
    ask.tailBase = 60;
    art::drawBubble(p, ask);
    const QStringList answers = {QStringLiteral("фотоэффект?"), QStringLiteral("фотон?"),
                                 QStringLiteral("спектр?"), QStringLiteral("квант?")};
    // Layout: top = 14 + 20 = 34. The heading fills 34..82 and answer i fills 34 + 48·(i+1), so
    // the four answers start at 82, 130, 178 and 226. The last ends at 274, 14 px above the box
    // bottom at 288.
    const double pitch = 48;
    const double top = big.top() + 20;
    art::drawTextCentered(p, QRectF(big.left(), top, big.width(), pitch),
                          QStringLiteral("как это назвать?"), art::serif(42, false), red);
    for (int i = 0; i < answers.size(); ++i)
        art::drawTextCentered(p, QRectF(big.left(), top + pitch * (i + 1), big.width(), pitch),
                              answers[i], art::serif(40), darkRed);

    // The box spans x 232..428, which ends 20 px left of the portrait at 448, so the man's bubble
    // does not cover the frame.
    Bubble name = art::speechBubble(QRectF(232, 346, 196, 118), red, red,
                         {QStringLiteral("Это"), QStringLiteral("Планк!")}, art::headPoint(man), 40);
    name.tailBase = 36;
    art::drawBubble(p, name);
}

// ---------------------------------------------------------------------------------------------
// Question 2: a workman's drill knocks electrons out of a blue slab.

void drawStones(QPainter& p, QPointF centre, quint32 seed)
{
    // Every random value comes from rnd in a fixed order: radius, corner count, then an angle and
    // a radius per corner, then the shade. Adding or reordering a draw reshapes every stone after
    // it.
    art::Random rnd(seed);
    // save/restore keeps the pen and brush set here from leaking into the caller's later drawing.
    p.save();
    p.setPen(QPen(QColor(20, 50, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The offsets are relative to centre and all have y ≤ 0, so the five stones scatter beside and
    // above the strike point.
    const std::array<QPointF, 5> offsets = {QPointF(-62, -4), QPointF(-34, -16), QPointF(40, -12),
                                            QPointF(70, -2), QPointF(14, -30)};
    for (const QPointF& off : offsets) {
        const double r = rnd.uniform(9, 17);
        QPolygonF stone;
        const int corners = rnd.range(5, 7);
        // Each corner sits at an evenly spaced angle plus up to ±0.3 rad of jitter, at 0.7..1.15
        // of the stone's radius. For corners = 5 the base step is 72°. The 0.8 on y flattens the
        // stones.
        for (int k = 0; k < corners; ++k) {
            const double a = 2 * M_PI * k / corners + rnd.uniform(-0.3, 0.3);
            const double rr = r * rnd.uniform(0.7, 1.15);
            stone << centre + off + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
        }
        // Shade: a blend from the strong blue toward the pale blue, with the fraction between 0.1
        // and 0.6, so no two stones share a colour.
        p.setBrush(art::mix(QColor(40, 130, 235), QColor(170, 200, 230), rnd.uniform(0.1, 0.6)));
        p.drawPolygon(stone);
    }
    p.restore();
}

void drawPhotoeffectWork(QPainter& p, QSize size)
{
    // The slab is drawn first, before the worker, so he stands on its top face.
    const QRectF all = art::wholePicture(size);
    art::fillGround(p, all, QColor(214, 224, 212), Ground::Mottled, 11);

    // The substance: a wide slab seen a little from above.
    const double topY = 512, frontY = 552;
    // The top face is a parallelogram from the front-left corner (-10, 552) up to (40, 512) and
    // across to x 720. x -10 and 720 lie past the 710-px picture, so the outline's side edges are
    // never seen.
    QPolygonF topFace;
    topFace << QPointF(-10, frontY) << QPointF(40, topY) << QPointF(720, topY) << QPointF(720, frontY);
    p.setPen(QPen(QColor(15, 50, 120), 4));
    p.setBrush(QColor(80, 165, 250));
    p.drawPolygon(topFace);
    // The front face shades from the lighter blue at frontY to the darker blue at the picture's
    // bottom edge.
    QLinearGradient front(0, frontY, 0, all.bottom());
    front.setColorAt(0, QColor(25, 110, 230));
    front.setColorAt(1, QColor(15, 75, 185));
    p.setBrush(front);
    // The rectangle overshoots by 10 px left, right and below, so only its top edge shows as an
    // outline.
    p.drawRect(QRectF(-10, frontY, 740, all.bottom() - frontY + 10));

    Person worker;
    // Feet at y 530 lie between topY 512 and frontY 552, on the slab's top face.
    worker.feet = {150, 530};
    worker.height = 330;
    worker.facing = art::Facing::Right;
    worker.pose = art::Pose::BentOver;
    worker.earDefenders = true;
    worker.top = art::Top::Jacket;
    worker.topColor = QColor(240, 140, 30);
    worker.bottomColor = QColor(60, 70, 100);
    worker.expression = art::Expression::Neutral;
    worker.held = art::Held::PneumaticDrill;
    // The bit's tip is read from the person's layout before drawing. The cracks, arrows and stones
    // can then be placed at it, and the cracks go under the body.
    const QPointF strike = art::personPoints(worker).tool;

    // Cracks under the bit.
    p.setPen(QPen(QColor(15, 50, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(strike, strike + QPointF(-26, 40));
    p.drawLine(strike + QPointF(-14, 20), strike + QPointF(-40, 26));
    p.drawLine(strike, strike + QPointF(30, 54));
    // The person is drawn after the cracks and before the stones, so the stones lie over the drill
    // bit.
    art::drawPerson(p, worker);
    drawStones(p, strike, 21);

    // Electrons knocked out of the substance.
    const std::array<QPointF, 3> electrons = {QPointF(400, 262), QPointF(530, 326), QPointF(630, 432)};
    art::ArrowStyle arrow;
    arrow.width = 6;
    arrow.color = magenta;
    for (const QPointF& e : electrons) {
        // Every arrow leaves from the same point, 14 px right of and 14 px above the bit.
        const QPointF from = strike + QPointF(14, -14);
        const QPointF d = e - from;
        const double len = std::hypot(d.x(), d.y());
        // Each arrow is cut 36 px short of its electron's centre, so the head stops clear of the
        // 28-size electron drawn next. The division needs from ≠ e, which the three fixed points
        // keep.
        art::drawArrow(p, from, from + d * ((len - 36) / len), arrow);
        art::drawElectron(p, e, 28);
    }

    Bubble say = art::speechBubble(QRectF(322, 22, 368, 136), darkBlue, darkBlue,
                        {QStringLiteral("«…вырывание"), QStringLiteral("электронов…»")},
                        art::headPoint(worker), 42);
    art::drawBubble(p, say);
}

// ---------------------------------------------------------------------------------------------
// Question 3: a workman holds a drawing with the equation of the photoelectric effect.

void drawFormulaSheet(QPainter& p, QSize size)
{
    // The formula picture: the worker is drawn first, then his bubble, then the callout, whose
    // tail aims at the sheet he holds.
    art::fillGround(p, art::wholePicture(size), QColor(222, 222, 222), Ground::Paper, 17);

    Person worker;
    worker.feet = {190, 650};
    worker.height = 390;
    worker.facing = art::Facing::Front;
    // Pose Holding with Held::LongSheet gives personPoints(worker).heldRect, which the callout
    // tail uses below.
    worker.pose = art::Pose::Holding;
    worker.headwear = art::Headwear::HardHat;
    worker.hatColor = QColor(250, 205, 20);
    worker.hair = art::HairStyle::Short;
    worker.top = art::Top::Jacket;
    worker.topColor = QColor(150, 150, 150);
    worker.sleeveColor = QColor(60, 60, 65);
    worker.bottomColor = QColor(60, 65, 80);
    worker.expression = art::Expression::Puzzled;
    worker.held = art::Held::LongSheet;
    art::drawPerson(p, worker);

    Bubble say = art::speechBubble(QRectF(16, 16, 420, 136), darkRed, darkRed,
                        {QStringLiteral("«…что за формула"), QStringLiteral("такая?»")},
                        art::headPoint(worker), 42);
    art::drawBubble(p, say);

    // The callout with the formula, its tail down to the sheet.
    const QFont formula = art::serif(86);
    // The callout's width is measured from the text, so the box's right edge stays at 690 whatever
    // the formula: x = 690 − width − 56, box width = width + 56.
    const double width = art::richTextWidth(QStringLiteral("hν=A+E_к"), formula);
    const QRectF box(QPointF(690 - width - 56, 196), QSizeF(width + 56, 136));
    Bubble callout;
    callout.box = box;
    callout.shape = art::BubbleShape::Callout;
    callout.outline = red;
    callout.outlineWidth = 4;
    const QRectF sheet = art::personPoints(worker).heldRect;
    // The tail aims at a point 80% of the way across and 35% of the way down the held sheet's
    // rectangle.
    callout.tail = QPointF(sheet.right() - sheet.width() * 0.2, sheet.top() + sheet.height() * 0.35);
    callout.tailBase = 50;
    art::drawBubble(p, callout);
    // The formula goes into the same box after the bubble is drawn, so it lies on top of the
    // callout.
    art::drawRichTextIn(p, box, QStringLiteral("hν=A+E_к"), formula, red);
}

// ---------------------------------------------------------------------------------------------
// Question 4: who proposed the planetary model of the atom?

void drawAtomThinker(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(240, 234, 248), Ground::Plain);

    Person doctor;
    doctor.feet = {170, 650};
    doctor.height = 350;
    doctor.facing = art::Facing::Right;
    doctor.pose = art::Pose::HandOnHipAndChin;
    doctor.hair = art::HairStyle::Balding;
    doctor.hairColor = QColor(110, 90, 70);
    doctor.eyewear = art::Eyewear::Glasses;
    doctor.expression = art::Expression::Thinking;
    doctor.top = art::Top::WhiteCoat;
    doctor.topColor = QColor(250, 250, 250);
    doctor.shirtColor = QColor(150, 190, 230);
    doctor.bottomColor = QColor(70, 75, 95);
    doctor.stethoscope = true;
    art::drawPerson(p, doctor);

    const QRectF box(22, 18, 350, 262);
    Bubble thought;
    thought.box = box;
    thought.shape = art::BubbleShape::Callout;
    thought.outline = magenta;
    thought.outlineWidth = 4;
    // The tail ends 10 px below the top of the head, so it just touches the head rather than
    // stopping above it.
    thought.tail = art::headTopPoint(doctor) + QPointF(0, 10);
    thought.tailBase = 46;
    art::drawBubble(p, thought);
    const QColor blueGreen(10, 90, 100);
    // The atom is centred in the box at (197, 149), with size 120.
    art::drawAtomSymbol(p, box.center(), 120, blueGreen, QColor(40, 40, 50), blueGreen, 4);

    const QStringList names = {QStringLiteral("Резерфорд?"), QStringLiteral("Томсон?"),
                               QStringLiteral("Бор?"), QStringLiteral("Столетов?")};
    const QRectF column(360, 330, 324, 300);
    // pitch = 300 / 4 = 75, so the four names sit in rows starting at 330, 405, 480 and 555. They
    // are right-aligned against x 684.
    const double pitch = column.height() / double(names.size());
    for (int i = 0; i < names.size(); ++i)
        art::drawTextCentered(p, QRectF(column.left(), column.top() + pitch * i, column.width(), pitch),
                              names[i], art::serif(52), red, Qt::transparent, 0, 1.1,
                              Qt::AlignRight | Qt::AlignVCenter);
}

// ---------------------------------------------------------------------------------------------
// Question 5: the atom passes from the lower level E0 up to E1.

void drawLevelTransition(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(200, 226, 246), Ground::Canvas, 23);

    const QColor levelBlue(25, 70, 200);
    const QFont label = art::sans(54);
    // The levels run from x 130 to 680, leaving 24..124 for the E labels on their left. E1 is the
    // upper line.
    const double left = 130, right = 680;
    const double upper = 96, lower = 246;
    p.setPen(QPen(levelBlue, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, upper), QPointF(right, upper));
    p.drawLine(QPointF(left, lower), QPointF(right, lower));
    art::drawRichTextIn(p, QRectF(24, upper - 40, 100, 80), QStringLiteral("E_1"), label, levelBlue,
                        Qt::AlignLeft | Qt::AlignVCenter);
    art::drawRichTextIn(p, QRectF(24, lower - 40, 100, 80), QStringLiteral("E_0"), label, levelBlue,
                        Qt::AlignLeft | Qt::AlignVCenter);

    const double r = 26;
    const QColor pink(250, 135, 190);
    // The ball centres sit r + 3 above each line. With the 6-px pen the line's top edge is 3 px
    // above its centre, so each ball's bottom (243 and 93) rests exactly on its line.
    const QPointF from(205, lower - r - 3), to(500, upper - r - 3);
    art::ArrowStyle arrow;
    arrow.width = 7;
    arrow.color = QColor(20, 160, 50);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // d = (295, −150), so len ≈ 331. The arrow starts 32 px from the lower ball's centre and ends
    // 34 px before the upper one's. This leaves about 265 px of shaft clear of both balls.
    art::drawArrow(p, from + d * ((r + 6) / len), from + d * ((len - r - 8) / len), arrow);
    art::drawBall(p, from, r, pink);
    art::drawBall(p, to, r, pink);

    art::drawRichTextIn(p, QRectF(360, 280, 320, 80), QStringLiteral("E_1 > E_0"), label, levelBlue);

    Person scientist;
    scientist.feet = {330, 650};
    scientist.height = 330;
    scientist.facing = art::Facing::Left;
    scientist.pose = art::Pose::Standing;
    scientist.hair = art::HairStyle::Short;
    scientist.hairColor = QColor(60, 40, 25);
    scientist.top = art::Top::Coat;
    scientist.topColor = QColor(50, 100, 205);
    scientist.bottomColor = QColor(50, 55, 75);
    scientist.expression = art::Expression::Neutral;

    // The laboratory bench; the microscope's eyepiece comes up to the scientist's eye.
    const double bench = 520;
    // The head points are taken before nearArm and target are set below.
    const art::PersonPoints head = art::personPoints(scientist);
    // The eye is 0.55 head radii to the left of the head centre and slightly above it, on the side
    // the person faces.
    const QPointF eye = head.headCentre + QPointF(-head.headRadius * 0.55, -head.headRadius * 0.05);
    // The microscope's height is solved so that 0.99·scope spans from the bench top up to the eye.
    // For example, an eye at y 380 gives scope = 140 / 0.99 ≈ 141.4. If the microscope's
    // proportions change, the 0.99 and 0.19 factors here must change with them.
    const double scope = (bench - eye.y()) / 0.99;
    // The base is set left of the eye by 0.19·scope plus another 0.55 head radii, which leaves the
    // eyepiece leaning right toward the scientist.
    const QPointF scopeBase(eye.x() - 0.19 * scope - head.headRadius * 0.55, bench);
    scientist.nearArm = art::Arm::Reach;
    // The reaching hand aims 20% of the microscope's height to the right of its base and 52% of it
    // up.
    scientist.target = scopeBase + QPointF(0.2 * scope, -0.52 * scope);

    p.setPen(QPen(outlineDark, 3.5));
    p.setBrush(QColor(170, 120, 70));
    // The bench top runs from x 16 to 60 px past the microscope's base. Its two 112-px legs reach
    // y 652, just above the bottom edge at 662.
    p.drawRect(QRectF(16, bench, scopeBase.x() + 60 - 16, 20));
    p.drawRect(QRectF(32, bench + 20, 18, 112));
    p.drawRect(QRectF(scopeBase.x() + 30, bench + 20, 18, 112));
    // facingLeft is false, so the eyepiece leans right, toward the scientist, who stands to the
    // right of it.
    art::drawMicroscope(p, scopeBase, scope, false);
    art::drawTestTubeRack(p, QPointF(scopeBase.x() - 0.55 * scope - 50, bench), 110);
    // The person is drawn after the bench and microscope, so the reaching arm lies over them.
    art::drawPerson(p, scientist);

    Bubble say = art::speechBubble(QRectF(420, 400, 272, 140), red, darkBlue,
                        {QStringLiteral("«…при этом"), QStringLiteral("переходе…»")},
                        art::headPoint(scientist), 40);
    art::drawBubble(p, say);
}

// ---------------------------------------------------------------------------------------------
// Question 6: a balance with two free protons and two free neutrons against a helium nucleus.

// A shallow brass pan hanging on three cords from `hook`; `rim` is the centre of its rim.
void drawHangingPan(QPainter& p, QPointF hook, QPointF rim, double halfWidth)
{
    const QColor cord(110, 80, 30);
    p.setPen(QPen(cord, 3));
    // The two cords run from the hook to the two ends of the rim.
    p.drawLine(hook, rim + QPointF(-halfWidth, 0));
    p.drawLine(hook, rim + QPointF(halfWidth, 0));
    QPainterPath pan;
    pan.moveTo(rim + QPointF(-halfWidth, 0));
    // Both control points are 46 px below the rim, so the bowl's deepest point (t = 0.5) is 0.75 ·
    // 46 = 34.5 px below the rim.
    pan.cubicTo(rim + QPointF(-halfWidth * 0.7, 46), rim + QPointF(halfWidth * 0.7, 46),
                rim + QPointF(halfWidth, 0));
    // Closing the path adds the straight rim line across the top of the bowl.
    pan.closeSubpath();
    QLinearGradient brass(rim.x() - halfWidth, 0, rim.x() + halfWidth, 0);
    brass.setColorAt(0, QColor(170, 120, 30));
    brass.setColorAt(0.4, QColor(245, 205, 100));
    brass.setColorAt(1, QColor(160, 110, 25));
    p.setPen(QPen(QColor(100, 65, 10), 3.5));
    p.setBrush(brass);
    p.drawPath(pan);
    p.setBrush(QColor(200, 150, 50));
    // The hook's knob is drawn last so it covers where the cords meet.
    p.drawEllipse(hook, 7, 7);
}

void drawNucleonBalance(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(202, 228, 246), Ground::Canvas, 29);

    art::drawTextCentered(p, QRectF(10, 8, 690, 112),
                          QStringLiteral("Сравните массы частиц: по\nотдельности и в составе ядра"),
                          art::serif(40), darkBlue);

    const QColor brassLight(240, 200, 95), brassDark(100, 65, 10);
    // Pivot (355, 262) with beamHalf 226 puts the hooks at x 129 and 581. With panHalf 116 the
    // pans span x 13..245 and 465..697, inside the 710-px picture.
    const QPointF pivot(355, 262);
    const double beamHalf = 226;
    const double rimY = 540, panHalf = 116;

    // Pillar and foot.
    p.setPen(QPen(brassDark, 3.5));
    QLinearGradient pillarFill(pivot.x() - 14, 0, pivot.x() + 14, 0);
    pillarFill.setColorAt(0, QColor(175, 125, 35));
    pillarFill.setColorAt(0.45, brassLight);
    pillarFill.setColorAt(1, QColor(165, 115, 30));
    p.setBrush(pillarFill);
    // The pillar runs from the pivot down to y 600, and the foot's trapezoid (598..640) overlaps
    // its bottom by 2 px.
    p.drawRect(QRectF(pivot.x() - 13, pivot.y(), 26, 600 - pivot.y()));
    QPolygonF foot;
    foot << QPointF(pivot.x() - 40, 598) << QPointF(pivot.x() + 40, 598) << QPointF(pivot.x() + 100, 640)
         << QPointF(pivot.x() - 100, 640);
    p.setBrush(QColor(200, 150, 50));
    p.drawPolygon(foot);

    // The upright pointer over a small scale.
    p.setPen(QPen(brassDark, 3));
    p.setBrush(QColor(250, 240, 205));
    QPainterPath scale;
    // The scale's band lies 88..132 px above the pivot, and the 118-px pointer drawn next ends
    // inside it.
    scale.moveTo(pivot + QPointF(-46, -110));
    scale.quadTo(pivot + QPointF(0, -132), pivot + QPointF(46, -110));
    scale.lineTo(pivot + QPointF(30, -88));
    scale.quadTo(pivot + QPointF(0, -100), pivot + QPointF(-30, -88));
    scale.closeSubpath();
    p.drawPath(scale);
    p.setPen(QPen(QColor(180, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, pivot + QPointF(0, -118));

    // The beam, level.
    p.setPen(QPen(brassDark, 3.5));
    QLinearGradient beamFill(0, pivot.y() - 9, 0, pivot.y() + 9);
    beamFill.setColorAt(0, brassLight);
    beamFill.setColorAt(1, QColor(170, 120, 30));
    p.setBrush(beamFill);
    // The beam reaches 12 px past each hook and is 18 px thick, centred on the pivot.
    p.drawRoundedRect(QRectF(pivot.x() - beamHalf - 12, pivot.y() - 9, 2 * beamHalf + 24, 18), 8, 8);
    p.setBrush(QColor(200, 150, 50));
    p.drawEllipse(pivot, 15, 15);

    const QPointF leftHook = pivot + QPointF(-beamHalf, 0), rightHook = pivot + QPointF(beamHalf, 0);
    const QPointF leftRim(leftHook.x(), rimY), rightRim(rightHook.x(), rimY);

    const double r = 31;
    const QColor protonPink(250, 135, 190), neutronBlue(120, 200, 245), letter(255, 230, 40);
    // Left pan: four free nucleons, the protons resting above the neutrons.
    const double dx = r + 4;
    for (int side : {-1, 1}) {
        // With r = 31 each neutron's centre is at y 540 + 6 − 31 = 515, so its bottom (546) dips 6
        // px below the rim. Each proton sits 2r + 2 = 64 px higher, at 451. dx = 35 leaves an 8-px
        // gap between the two columns.
        art::drawBall(p, leftRim + QPointF(side * dx, 6 - r - 2 * r - 2), r, protonPink, QStringLiteral("p"), letter);
        art::drawBall(p, leftRim + QPointF(side * dx, 6 - r), r, neutronBlue, QStringLiteral("n"), letter);
    }
    // Right pan: the same four bound into a nucleus inside a thin yellow ring.
    const double ring = r * std::sqrt(2.0) + r + 5;
    // The core sits 4 − ring ≈ −75.8 below the rim, at y ≈ 464.2, so the ring's bottom is 4 px
    // below the rim line.
    const QPointF core = rightRim + QPointF(0, 4 - ring);
    // The protons take one diagonal and the neutrons the other, so like particles never touch side
    // by side.
    const std::array<std::pair<QPointF, bool>, 4> packed = {
        std::pair{QPointF(-r, -r), true}, std::pair{QPointF(r, r), true},
        std::pair{QPointF(r, -r), false}, std::pair{QPointF(-r, r), false}};
    // The offsets are scaled by 0.97 so neighbouring balls overlap slightly: centres 2·31·0.97 ≈
    // 60 px apart against a 62-px diameter.
    for (const auto& [off, proton] : packed)
        art::drawBall(p, core + off * 0.97, r, proton ? protonPink : neutronBlue,
                      proton ? QStringLiteral("p") : QStringLiteral("n"), letter);
    p.setPen(QPen(QColor(250, 215, 20), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(core, ring, ring);

    // The pans are drawn after the balls, so each bowl covers the parts of the balls that dip
    // below the rim, and they seem to rest inside.
    drawHangingPan(p, leftHook, leftRim, panHalf);
    drawHangingPan(p, rightHook, rightRim, panHalf);
}

// ---------------------------------------------------------------------------------------------
// Question 7: what force holds the nucleons together?

void drawNuclearForce(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(236, 224, 198), Ground::CrumpledPaper, 31);

    Person jumper;
    // Feet at y 490, well above the 662-px bottom edge, leave the arms-raised figure in mid-air.
    jumper.feet = {175, 490};
    jumper.height = 330;
    jumper.facing = art::Facing::Front;
    jumper.pose = art::Pose::ArmsRaised;
    jumper.expression = art::Expression::Laugh;
    jumper.top = art::Top::Shirt;
    jumper.topColor = QColor(60, 170, 70);
    jumper.bottomColor = QColor(60, 70, 110);
    jumper.hairColor = QColor(150, 85, 35);
    art::drawPerson(p, jumper);

    Bubble say = art::speechBubble(QRectF(330, 16, 362, 96), red, red, {QStringLiteral("«…какая сила?»")},
                        art::headPoint(jumper), 42);
    art::drawBubble(p, say);

    // The nucleus: two protons and two neutrons held by the nuclear force.
    const QPointF centre(500, 470);
    const double r = 62;
    const QColor pink(250, 140, 195), green(120, 215, 110), letters(20, 30, 110);
    struct Nucleon { QPointF offset; bool proton; };
    const std::array<Nucleon, 4> nucleons = {Nucleon{{-r, -r}, true}, Nucleon{{r, -r}, false},
                                             Nucleon{{-r, r}, false}, Nucleon{{r, r}, true}};
    p.setPen(QPen(QColor(30, 80, 200), 3.5));
    p.setBrush(Qt::NoBrush);
    // ring = 62·√2 + 62 + 10 ≈ 159.7. Around centre (500, 470) the circle spans x 340..660 and y
    // 310..630.
    const double ring = r * std::sqrt(2.0) + r + 10;
    p.drawEllipse(centre, ring, ring);
    // The 0.98 scale puts neighbouring centres about 121.5 px apart, under the 124-px diameter, so
    // the four nucleons overlap by about 2.5 px.
    for (const Nucleon& n : nucleons)
        art::drawBall(p, centre + n.offset * 0.98, r, n.proton ? pink : green,
                      n.proton ? QStringLiteral("p") : QStringLiteral("n"), letters);

    art::ArrowStyle force;
    force.width = 9;
    force.color = QColor(255, 215, 20);
    force.outline = QColor(110, 80, 0);
    force.outlineWidth = 2.5;
    // reach ≈ 89.9 px, so both double arrows end just past the gaps between nucleons on each side.
    const double reach = r * 1.45;
    art::drawDoubleArrow(p, centre + QPointF(-reach, 0), centre + QPointF(reach, 0), force);
    art::drawDoubleArrow(p, centre + QPointF(0, -reach), centre + QPointF(0, reach), force);

    // The "?" fills the lower-left corner below the jumper's feet, and the curved pointer leaves
    // from its right side.
    art::drawTextCentered(p, QRectF(10, 470, 160, 190), QStringLiteral("?"), art::serif(210), magenta);
    art::ArrowStyle pointer;
    pointer.width = 8;
    pointer.color = magenta;
    // Into the notch between the two left nucleons, where the crossed arrows end.
    art::drawCurvedArrow(p, QPointF(160, 560), QPointF(290, 455), centre + QPointF(-r * 1.55, 0), pointer);
}

// ---------------------------------------------------------------------------------------------
// Question 8: radioactive rays in a magnetic field; a creature wonders whether decay is random.

void drawRandomDecay(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(150, 150, 150), Ground::Granite, 37);

    art::drawRaysInMagneticField(p, QRectF(214, 12, 420, 340));

    // The creature starts from the factory's defaults, and only the pose, flask, flask colour and
    // facing are overridden after it.
    Person creature = art::alienCreature({125, 650}, 300);
    creature.pose = art::Pose::HoldingUp;
    creature.held = art::Held::Flask;
    creature.heldColor = QColor(245, 120, 190);
    creature.facing = art::Facing::Left;
    art::drawPerson(p, creature);

    Bubble say = art::speechBubble(QRectF(322, 446, 370, 140), darkGreen, darkGreen,
                        {QStringLiteral("«…случайно"), QStringLiteral("или нет?...»")},
                        art::headPoint(creature), 42);
    art::drawBubble(p, say);
}

// ---------------------------------------------------------------------------------------------
// Question 9: the missing particle of 7Li + 2H -> 8Be + ?

void drawMissingParticle(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(170, 170, 172), Ground::Speckled, 41);

    using art::ReactionItem;
    // The items are laid out left to right in this order. The trailing text item is the unknown
    // product that the question asks for.
    const std::vector<ReactionItem> reaction = {
        ReactionItem::nuclide(QStringLiteral("Li"), QStringLiteral("7"), QStringLiteral("3")),
        ReactionItem::text(QStringLiteral("+")),
        ReactionItem::nuclide(QStringLiteral("H"), QStringLiteral("2"), QStringLiteral("1")),
        ReactionItem::arrow(),
        ReactionItem::nuclide(QStringLiteral("Be"), QStringLiteral("8"), QStringLiteral("4")),
        ReactionItem::text(QStringLiteral("+")),
        ReactionItem::text(QStringLiteral("?")),
    };
    art::drawReaction(p, QRectF(12, 18, 686, 160), reaction, art::sans(92), magenta);

    Person boss;
    boss.feet = {560, 650};
    boss.height = 420;
    boss.facing = art::Facing::Left;
    boss.pose = art::Pose::Standing;
    // nearArm HoldAtSide keeps the briefcase hanging down beside the boss while he stands.
    boss.nearArm = art::Arm::HoldAtSide;
    boss.expression = art::Expression::Shouting;
    boss.headwear = art::Headwear::Fedora;
    boss.hatColor = QColor(60, 60, 70);
    boss.eyewear = art::Eyewear::Sunglasses;
    boss.top = art::Top::SuitJacket;
    boss.topColor = QColor(130, 130, 135);
    boss.bottomColor = QColor(120, 120, 125);
    boss.neckwear = art::Neckwear::StripedTie;
    boss.held = art::Held::Briefcase;
    art::drawPerson(p, boss);

    const QColor blue(25, 60, 190);
    Bubble say = art::speechBubble(QRectF(18, 212, 370, 300), blue, blue,
                        {QStringLiteral("«…какой"), QStringLiteral("элемент"), QStringLiteral("получится"),
                         QStringLiteral("после ядерной"), QStringLiteral("реакции?!»")},
                        art::headPoint(boss), 40);
    art::drawBubble(p, say);
}

// ---------------------------------------------------------------------------------------------
// Question 10: the periodic table; where does an element move in alpha decay?

struct GroupColour {
    // The text shown beside a swatch in the legend.
    const char* legend;
    // The fill of the swatch, also used by columnColour for table cells.
    QColor colour;
};

// The legend's eight swatches, one for each column colour (the white one repeats "Group VII").
const std::array<GroupColour, 8> groupColours = {{
    {"Group I", QColor(240, 70, 60)},
    {"Group II", QColor(250, 160, 50)},
    {"Group III", QColor(250, 235, 80)},
    {"Group IV", QColor(110, 210, 90)},
    {"Group V", QColor(100, 230, 190)},
    {"Group VI", QColor(60, 215, 235)},
    {"Group VII", QColor(185, 240, 245)},
    {"Group VII", QColor(255, 255, 255)},
}};

// Column colour: columns 1-7 and 11-17 by their group, 8-10 and 18 white; the f-block yellow.
QColor columnColour(const art::Element& e)
{
    // f-block elements other than Z 57 and 89 take the Group III yellow. Those two fall through to
    // the column rules below.
    if (e.fBlock && e.z != 57 && e.z != 89)
        return groupColours[2].colour;
    // column must be 1..18. Smaller values would index before the start of the array, and the
    // legend's eight entries cover only the cases below.
    const int c = e.column;
    if (c <= 7)
        return groupColours[std::size_t(c - 1)].colour;
    // Columns 11..17 reuse the same seven colours: column 11 gives red and column 17 the pale one.
    if (c >= 11 && c <= 17)
        return groupColours[std::size_t(c - 11)].colour;
    // Columns 8, 9, 10 and 18 all come here and get the white swatch.
    return groupColours[7].colour;
}

void drawAlphaShiftTable(QPainter& p, QSize size)
{
    art::fillGround(p, art::wholePicture(size), QColor(222, 238, 248), Ground::Plain);

    // A grey panel covers nearly the whole picture, and the heading, drop-down box and table are
    // laid out inside it.
    const QRectF panel(8, 8, 694, 646);
    art::drawPanel(p, panel, QColor(200, 200, 203), QColor(110, 110, 115), 3, 6);

    art::drawTextCentered(p, QRectF(panel.left(), 12, panel.width(), 44),
                          QStringLiteral("Periodic table of the elements"), art::serif(34, true, true),
                          Qt::black);

    // The drop-down box.
    const QRectF combo(panel.left() + 16, 62, 190, 36);
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.setBrush(Qt::white);
    p.drawRect(combo);
    art::drawTextCentered(p, combo.adjusted(10, 0, -40, 0), QStringLiteral("Groups"), art::sans(24, false),
                          Qt::black, Qt::transparent, 0, 1.1, Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF button(combo.right() - 34, combo.top() + 2, 32, combo.height() - 4);
    p.setBrush(QColor(215, 215, 220));
    p.drawRect(button);
    QPolygonF down;
    down << button.center() + QPointF(-8, -4) << button.center() + QPointF(8, -4)
         << button.center() + QPointF(0, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(down);

    art::PeriodicTableStyle style;
    // maxZ limits the table to elements 1..112.
    style.maxZ = 112;
    style.provisionalSymbols = true;
    // columnColour supplies the cell colours for drawPeriodicTable.
    style.color = columnColour;
    // There are 18 headings, one per column, and columns 9 and 10 get empty strings.
    style.groupHeadings = {QStringLiteral("Ia"),   QStringLiteral("IIa"),  QStringLiteral("IIIb"),
                           QStringLiteral("IVb"),  QStringLiteral("Vb"),   QStringLiteral("VIb"),
                           QStringLiteral("VIIb"), QStringLiteral("VIIIb"), QString(),
                           QString(),              QStringLiteral("Ib"),   QStringLiteral("IIb"),
                           QStringLiteral("IIIa"), QStringLiteral("IVa"),  QStringLiteral("Va"),
                           QStringLiteral("VIa"),  QStringLiteral("VIIa"), QStringLiteral("VIIIa")};
    const QRectF table(panel.left() + 10, 104, panel.width() - 20, 402);
    art::drawPeriodicTable(p, table, style);

    // The legend, in two columns in the empty corner of the table over the transition metals.
    const QRectF gapLeft = art::periodicCell(table, style, 21);   // Sc, column 3 of period 4
    const QRectF gapRight = art::periodicCell(table, style, 30);  // Zn, column 12
    const double headingRow = gapLeft.height() * 0.6;              // the row of group headings
    const QRectF legend(gapLeft.left() + 6, table.top() + 2, gapRight.right() - gapLeft.left() - 12,
                        gapLeft.top() - headingRow - table.top() - 6);
    // Four rows: entries 0..3 fill the left half and 4..7 the right half, with row i % 4 in each.
    const double rowH = legend.height() / 4;
    for (std::size_t i = 0; i < groupColours.size(); ++i) {
        const double x = legend.left() + (i < 4 ? 0 : legend.width() / 2);
        const double y = legend.top() + rowH * double(i % 4);
        // Each swatch is 1.2 row heights wide and 0.7 high, centred vertically in its row.
        const QRectF swatch(x, y + rowH * 0.15, rowH * 1.2, rowH * 0.7);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(groupColours[i].colour);
        p.drawRect(swatch);
        // The label takes the rest of its half-width after the swatch and an 8-px gap. The font
        // size is 72% of the row height, truncated to an integer.
        art::drawTextCentered(p, QRectF(swatch.right() + 8, y, legend.width() / 2 - swatch.width() - 8, rowH),
                              QString::fromLatin1(groupColours[i].legend), art::sans(int(rowH * 0.72)),
                              Qt::black, Qt::transparent, 0, 1.1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Across period 6, from lanthanum to iridium.
    const QRectF la = art::periodicCell(table, style, 57), ir = art::periodicCell(table, style, 77);
    art::ArrowStyle shift;
    shift.width = 6;
    shift.color = magenta;
    shift.outline = Qt::white;
    shift.outlineWidth = 2;
    const double arrowY = la.top() + la.height() * 0.42;
    art::drawDoubleArrow(p, QPointF(la.center().x(), arrowY), QPointF(ir.center().x(), arrowY), shift);

    Person man;
    man.feet = {560, 655};
    man.height = 300;
    // The man faces away from the viewer toward the table. The hammer goes in the far hand, since
    // the near arm is busy scratching his head.
    man.facing = art::Facing::Back;
    man.pose = art::Pose::ScratchingHead;
    man.farHeld = art::Held::Hammer;
    man.top = art::Top::Shirt;
    man.topColor = QColor(200, 70, 50);
    man.bottomColor = QColor(50, 70, 120);
    art::drawPerson(p, man);

    Bubble say = art::speechBubble(QRectF(14, 524, 316, 130), red, red,
                        {QStringLiteral("«…куда"), QStringLiteral("сместится"), QStringLiteral("элемент?»")},
                        art::headPoint(man), 36);
    art::drawBubble(p, say);
}

}  // namespace

const std::vector<art::Picture>& art::pictures()
{
    // The vector is built once, on the first call, and returned by reference after that. The
    // list's order is the order in which render_main writes the files. Each name becomes the
    // output file name, and every size is the 710 x 662 that the drawing code's fixed coordinates
    // assume.
    static const std::vector<Picture> all = {
        {"Image5", {710, 662}, drawPlanckQuestion},
        {"Image6", {710, 662}, drawPhotoeffectWork},
        {"Image7", {710, 662}, drawFormulaSheet},
        {"Image8", {710, 662}, drawAtomThinker},
        {"Image9", {710, 662}, drawLevelTransition},
        {"Image10", {710, 662}, drawNucleonBalance},
        {"Image11", {710, 662}, drawNuclearForce},
        {"Image12", {710, 662}, drawRandomDecay},
        {"Image13", {710, 662}, drawMissingParticle},
        {"Image14", {710, 662}, drawAlphaShiftTable},
    };
    return all;
}
