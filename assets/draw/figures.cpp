/*
 * Draws cartoon people, the props they hold or stand at, and greyscale photograph portraits with
 * QPainter. A Person goes through buildRig, which turns the description into a skeleton of joint
 * positions in local units where the standing height is 100. PersonPainter then paints legs, body,
 * head, arms, held objects and furniture back to front through the rig's transforms. points()
 * repeats the same drawing on a one-pixel scratch image to learn where held objects and tool tips
 * landed, and the public point helpers build on it. Props open a PropFrame at an anchor and draw
 * in nominal units, so their outlines keep a fixed pixel width; portraits use their own clipped
 * PortraitFrame and end with a vignette and grain.
 */
#include "figures.h"

#include "kit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art {

namespace {

// The hand of the set: one ink colour and one outline width for every figure and prop.
const QColor kInk(38, 30, 34);
constexpr double kLine = 3.5;   // outline width in picture pixels
constexpr double kThin = 2.2;   // inner detail lines
constexpr double kPi = 3.14159265358979323846;

double len(QPointF v) { return std::hypot(v.x(), v.y()); }
// Direction of v with length 1, e.g. (3,4) gives (0.6,0.8). A vector shorter than 1e-9 yields
// (1,0) instead, so callers never divide by zero when two points coincide, as when a hand target
// sits exactly on the shoulder.
QPointF unit(QPointF v)
{
    const double l = len(v);
    return l > 1e-9 ? v / l : QPointF(1, 0);
}
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
// Angle of a vector in degrees. Picture y grows downward, so positive angles turn clockwise on
// screen: (0,1), straight down, gives 90 and (0,-1), straight up, gives -90.
double angleOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180.0 / kPi; }
// Inverse of angleOf: a vector of the given length at deg degrees, e.g. polar(10, 90) is (0, 10),
// pointing down the picture, and polar(10, -90) points up.
QPointF polar(double length, double deg)
{
    const double r = deg * kPi / 180.0;
    return {length * std::cos(r), length * std::sin(r)};
}

// shade darkens and tint lightens by blending c with black or with white through mix, t being the
// blend amount handed to it; both are used with small t such as 0.08 for far limbs.
QColor shade(const QColor& c, double t) { return mix(c, QColor(0, 0, 0), t); }
QColor tint(const QColor& c, double t) { return mix(c, QColor(255, 255, 255), t); }
// An invalid, default-constructed QColor stands for "not set", so the optional colours of a Person
// such as sleeveColor or heldColor fall back to d.
QColor orDefault(const QColor& c, const QColor& d) { return c.isValid() ? c : d; }

// The shared outline pen: ink colour with round joins and round caps, so the corners of filled
// shapes and the ends of open detail lines finish softly instead of in spikes.
QPen inkPen(double width = kLine)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills a path (picture pixels) with an ink outline.
void fillPath(QPainter& p, const QPainterPath& path, const QColor& fill, double line = kLine)
{
    // A width of 0 or less draws the fill without any outline; callers pass 0 for shapes whose
    // edge must not show.
    p.setPen(line > 0 ? inkPen(line) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// The outline of a thick stroke along a path, as a fillable shape.
QPainterPath strokeShape(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(cap);
    st.setJoinStyle(Qt::RoundJoin);
    // createStroke returns the outline of the stroke, which overlaps itself at tight bends such as
    // a sharply bent elbow; simplified() merges those overlaps into one boundary, so the ink pen
    // drawn around it afterwards traces only the outer edge and no seams inside the limb.
    return st.createStroke(path).simplified();
}

// Open path through the points in order; an empty list gives an empty path and a single point
// gives only a moveTo, which draws nothing.
QPainterPath polyline(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (QPointF q : pts) {
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    return path;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// A radius above zero rounds both corner axes equally; zero or less gives a sharp rectangle.
QPainterPath rectPath(const QRectF& r, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

// A prop's own frame: origin at the anchor, rotated, scaled so that the prop is drawn in its
// nominal units; the outline keeps its pixel width.
class PropFrame {
public:
    // Saves the painter state, then translates, rotates and scales in that order, so the angle
    // turns the prop about its anchor and mirroring flips x inside the prop's already rotated
    // frame. The destructor restores the state, so each frame undoes exactly its own changes and
    // frames may be nested or opened one after another.
    PropFrame(QPainter& p, QPointF origin, double scale, double angleDeg = 0, bool mirrored = false)
        : p_(p), k_(scale)
    {
        p_.save();
        p_.translate(origin);
        p_.rotate(angleDeg);
        p_.scale(mirrored ? -scale : scale, scale);
    }
    ~PropFrame() { p_.restore(); }
    // Converts a pixel width into prop units. With scale 0.3, for example, kLine of 3.5 px becomes
    // about 11.7 units, which the scale turns back into 3.5 px on screen.
    double line(double px = kLine) const { return px / k_; }
    // Fills a path given in prop units and outlines it px picture pixels wide, the pen width being
    // divided by the scale for the reason above; px of 0 or less leaves the edge without outline.
    void fill(const QPainterPath& path, const QColor& c, double px = kLine) const
    {
        p_.setPen(px > 0 ? inkPen(px / k_) : Qt::NoPen);
        p_.setBrush(c);
        p_.drawPath(path);
    }
    // Strokes an open path in colour c, px picture pixels wide, with round caps and joins and no
    // fill.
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
        // The bar's own width is in prop units and grows with the prop, while its ink outline,
        // applied through fill(), stays kLine pixels wide.
        fill(strokeShape(path, width, cap), c);
    }
    QPainter& painter() const { return p_; }

private:
    QPainter& p_;
    // The scale given at construction; every pixel width passed to fill and stroke is divided by
    // it.
    double k_;
};

// ---------------------------------------------------------------------------------------------
// The person's skeleton. Units: a standing person is 100 units tall, feet at the origin, y up
// negative, x toward the side the person faces (Left is drawn mirrored).

struct ArmRig {
    // The arm's kind after Arm::Auto has been resolved; shoulder, elbow and hand are in the
    // person's local units, and the hand may have been pulled in by solveJoint.
    Arm kind = Arm::Down;
    QPointF shoulder, elbow, hand;
};

// A leg as hip, knee and ankle in local units; the knee is solved from the other two, except in
// the seated side view where buildRig places it directly.
struct LegRig {
    QPointF hip, knee, ankle;
    double footTilt = 0;   // degrees the shoe is turned (heel raised: negative toes-down)
};

// Everything needed to draw one person, computed once by buildRig and then only read by
// PersonPainter. Lengths are local units with the feet at the origin, y negative upward and x
// toward the facing side; s converts them to pixels.
struct Rig {
    // side is a Left or Right view, back a view from behind; mirror is -1 only for Left, flipping
    // x inside T so one set of coordinates serves both facing directions.
    bool side = false, back = false;
    int mirror = 1;
    // Pixels per local unit: the Person's height divided by 100.
    double s = 1;
    QTransform T;            // local units -> picture
    QTransform upper;        // upright upper-body units -> local units
    double R = 11.5;         // head radius
    QPointF head;            // head centre (local)
    double headTilt = 0;
    // Default adult proportions: shoulder and hip heights above the feet, then half shoulder width
    // and half hip width; buildRig overrides them for children, for women and for side views.
    double shoulderY = -72, hipY = -43, sw = 12.5, hw = 10.5;
    // Bone lengths that solveJoint uses for upper arm, forearm, thigh and shin.
    double upperArm = 15.5, foreArm = 14.5, thigh = 19.5, shin = 19.2;
    // Degrees the upper body turns about the hip; positive values tilt the top toward the facing
    // side, negative ones tilt it back.
    double lean = 0;
    ArmRig nearArm, farArm;
    LegRig nearLeg, farLeg;
    // hasDesk is set for the desk pose and lectern for the lectern pose; both share the desk
    // rectangle, which OnDesk hands aim at and drawDeskOrLectern sizes the furniture from.
    bool hasDesk = false;
    QRectF desk;             // local: the desk or lectern top surface line (y = top)
    Desk deskKind = Desk::None;
    bool lectern = false;
    bool drill = false;
    QPointF drillTip;        // local
};

// Places the middle joint, knee or elbow, of a two-bone chain from a to b with bone lengths l1 and
// l2. b is taken by reference because it may move: an end farther away than l1 + l2 - 0.4 is
// pulled back along the line from a, so the caller's stored hand or ankle changes too and a limb
// is never drawn fully straight.
QPointF solveJoint(QPointF a, QPointF& b, double l1, double l2, QPointF pref)
{
    QPointF d = b - a;
    double L = len(d);
    const double maxL = l1 + l2 - 0.4;
    if (L > maxL) {
        b = a + unit(d) * maxL;
        d = b - a;
        L = maxL;
    }
    // Ends closer than the bone difference cannot be reached; treating the distance as at least
    // |l1 - l2| + 0.5 keeps the square root below real and the division by L away from zero, even
    // when a and b coincide.
    L = std::max(L, std::fabs(l1 - l2) + 0.5);
    // x is how far along the line a-b the joint's foot lies, and y how far the joint sits off that
    // line. Worked example: a=(0,0), b=(20,0), l1=l2=15 gives x=(225-225+400)/40=10 and
    // y=sqrt(225-100)≈11.18.
    const double x = (l1 * l1 - l2 * l2 + L * L) / (2 * L);
    const double y = std::sqrt(std::max(0.0, l1 * l1 - x * x));
    const QPointF u = unit(d);
    const QPointF n(-u.y(), u.x());
    const QPointF e1 = a + u * x + n * y;
    const QPointF e2 = a + u * x - n * y;
    const QPointF mid = (a + b) / 2;
    // Of the two mirror candidates, keeps the one lying further along pref as seen from the
    // chain's midpoint. In the example the candidates are (10, 11.18) and (10, -11.18), and pref
    // (0,1) picks (10, 11.18), the one below the line; on a tie e1 wins.
    return dot(e1 - mid, pref) >= dot(e2 - mid, pref) ? e1 : e2;
}

// The arm kind each pose gives when the Person leaves an arm on Arm::Auto; near selects the arm on
// the viewer's side. Several poses give their gesture to the near arm only, e.g. Pointing points
// with it and keeps the far arm down.
Arm defaultArm(Pose pose, bool near)
{
    switch (pose) {
    case Pose::Standing: return Arm::Down;
    case Pose::ArmsRaised: return Arm::Raised;
    case Pose::Pointing: return near ? Arm::Point : Arm::Down;
    case Pose::HandOnChin: return near ? Arm::OnChin : Arm::Down;
    case Pose::HandOnHip: return near ? Arm::OnHip : Arm::Down;
    case Pose::HandOnHipAndChin: return near ? Arm::OnChin : Arm::OnHip;
    case Pose::Holding: return Arm::HoldFront;
    case Pose::HoldingUp: return near ? Arm::HoldUp : Arm::Down;
    case Pose::Walking: return Arm::Spread;
    case Pose::Hurrying: return near ? Arm::HoldAtSide : Arm::HoldHat;
    case Pose::BentOver: return Arm::Reach;
    case Pose::PullingRope: return Arm::Reach;
    case Pose::SittingAtDesk: return Arm::OnDesk;
    case Pose::ScratchingHead: return near ? Arm::OnHead : Arm::HoldAtSide;
    case Pose::AtLectern: return near ? Arm::FingerUp : Arm::OnDesk;
    case Pose::RubbingHands: return Arm::RubHands;
    case Pose::Floating: return Arm::Spread;
    }
    // Reached only for a pose value outside the cases above.
    return Arm::Down;
}

// Turns a Person into a Rig in order: proportions, upper-body posture, legs, furniture, then arms.
// The arms come last because their targets depend on the head, the desk rectangle and the drill
// tip placed before them.
Rig buildRig(const Person& P)
{
    Rig r;
    r.side = P.facing == Facing::Left || P.facing == Facing::Right;
    r.back = P.facing == Facing::Back;
    r.mirror = P.facing == Facing::Left ? -1 : 1;
    r.s = P.height / 100.0;
    // T maps local units to the picture: origin at the feet, scaled by height/100, x flipped for
    // Left. A person 160 px tall has s = 1.6, so the adult shoulder line at y = -72 lands 115.2 px
    // above the feet in an upright pose.
    r.T = QTransform().translate(P.feet.x(), P.feet.y()).scale(r.mirror * r.s, r.s);

    // Head centre height; with R = 11.5 and the skull 1.04 R tall, the top of the head sits near
    // -100, the full standing height.
    double headY = -88.3;
    if (P.child) {
        r.R = 13.6; headY = -86.2; r.shoulderY = -68; r.hipY = -39; r.sw = 11; r.hw = 9.5;
        r.upperArm = 13.8; r.foreArm = 13; r.thigh = 17.4; r.shin = 17.2;
    }
    if (P.female && !P.child) { r.sw = 11; r.hw = 10; }
    // A turned figure is seen edge-on, so shoulders and hips become narrow whatever the earlier
    // settings.
    if (r.side) { r.sw = 8.5; r.hw = 8.3; }

    // Posture: lean of the upper body about the hip, hip shift, lift off the ground.
    double dx = 0, dy = 0;
    // dx and dy shift the upper body after the lean; positive dy lowers it, so SittingAtDesk drops
    // the hips by 13 units (9 for a child) onto a seat height.
    switch (P.pose) {
    case Pose::ArmsRaised: dy = -9; break;
    case Pose::Hurrying: r.lean = 12; dy = 1; break;
    case Pose::BentOver: r.lean = 52; dx = -6; dy = 3; break;
    case Pose::PullingRope: r.lean = -20; dx = -3; dy = 2; break;
    case Pose::SittingAtDesk: dy = P.child ? 9 : 13; break;
    case Pose::Floating: r.lean = r.side ? -10 : 8; break;
    default: break;
    }
    // The Person's own lean is added only in side view, where a turn in the picture plane reads as
    // leaning forward or back.
    if (r.side)
        r.lean += P.lean;
    const QPointF hip(0, r.hipY);
    // Rotates about the hip point and then shifts by dx, dy. QTransform products apply left to
    // right, so a point first moves to hip-relative coordinates, turns by lean, and moves back
    // plus the shift.
    r.upper = QTransform::fromTranslate(-hip.x(), -hip.y()) * QTransform().rotate(r.lean) *
              QTransform::fromTranslate(hip.x() + dx, hip.y() + dy);
    // The head follows the upper body, so a leaning figure's head travels with its torso; in side
    // view it sits 1.2 units forward of the spine line.
    r.head = r.upper.map(QPointF(r.side ? 1.2 : 0, headY));
    // Head tilt follows the lean, by half in most poses and fully when floating, with fixed values
    // for bending over and pulling a rope; hand-on-chin poses, a puzzled front face and the
    // Person's own headTilt are added on top.
    r.headTilt = P.pose == Pose::BentOver ? 22 : P.pose == Pose::PullingRope ? -6
                 : P.pose == Pose::Floating ? r.lean : r.lean * 0.5;
    if (P.pose == Pose::HandOnChin || P.pose == Pose::HandOnHipAndChin)
        r.headTilt += r.side ? -6 : 6;
    if (P.expression == Expression::Puzzled && !r.side)
        r.headTilt += 7;
    r.headTilt += P.headTilt;

    // Legs.
    const double hipOff = r.side ? 0.8 : (P.female ? 4.8 : 5.3);
    // Hips are placed in upright units and mapped through upper so they move with the lean and the
    // seat drop, while the ankles below are given in local ground units so the feet stay planted.
    const QPointF hipN = r.upper.map(QPointF(r.side ? -0.8 : hipOff, r.hipY + 1));
    const QPointF hipF = r.upper.map(QPointF(r.side ? 0.8 : -hipOff, r.hipY + 1));
    // Standing ankle height: 3.6 units above the ground line, leaving room for the shoe drawn
    // around the ankle.
    const double ankleY = -3.6;
    QPointF ankN, ankF, prefN(0, 0), prefF(0, 0);
    double tiltN = 0, tiltF = 0;
    // prefN and prefF are the bend hints for solveJoint: in side view both knees bend toward the
    // facing side (+x); from the front the near knee bends to +x and the far one to -x, that is
    // outward.
    if (r.side) {
        prefN = prefF = QPointF(1, 0);
        switch (P.pose) {
        case Pose::Walking: ankN = {15, ankleY}; ankF = {-13, ankleY - 3}; tiltF = 18; break;
        case Pose::Hurrying: ankN = {21, ankleY}; ankF = {-23, -24}; tiltF = 40; break;
        case Pose::BentOver: ankN = {-2, ankleY}; ankF = {-13, ankleY}; break;
        case Pose::PullingRope: ankN = {17, ankleY}; ankF = {-9, ankleY}; tiltN = -12; break;
        case Pose::ArmsRaised: ankN = {4, -12}; ankF = {-8, -14}; tiltN = 10; tiltF = 25; break;
        case Pose::SittingAtDesk:
            ankN = {P.child ? 14.0 : 17.0, ankleY}; ankF = {P.child ? 10.0 : 13.0, ankleY}; break;
        case Pose::Floating: ankN = {7, -9}; ankF = {-9, -4}; tiltN = 20; tiltF = 10; break;
        default: ankN = {2.2, ankleY}; ankF = {-1.6, ankleY}; break;
        }
    } else {
        prefN = QPointF(1, 0);
        prefF = QPointF(-1, 0);
        switch (P.pose) {
        case Pose::ArmsRaised: ankN = {13, -10}; ankF = {-13, -10}; break;
        case Pose::Walking: ankN = {11, ankleY}; ankF = {-9, ankleY - 2}; break;
        case Pose::Floating: ankN = {10, -6}; ankF = {-12, -2}; break;
        case Pose::PullingRope: ankN = {12, ankleY}; ankF = {-12, ankleY}; break;
        case Pose::SittingAtDesk: ankN = {7.5, ankleY}; ankF = {-7.5, ankleY}; break;
        // Default front stance: each ankle a little outside its hip, e.g. at x = ±6.6 for an adult
        // man whose hips sit at ±5.3.
        default: ankN = {hipOff + 1.3, ankleY}; ankF = {-hipOff - 1.3, ankleY}; break;
        }
    }
    // Seated side view: the knee is placed directly at thigh length in front of the hip and level
    // with it, so the thigh lies flat; the shin is not held to its length here.
    if (P.pose == Pose::SittingAtDesk && r.side) {
        // Seated: the thigh runs forward level with the seat, the shin hangs down.
        const double seatY = hipN.y();
        r.nearLeg = {hipN, QPointF(hipN.x() + r.thigh, seatY), ankN, 0};
        r.farLeg = {hipF, QPointF(hipF.x() + r.thigh - 3, seatY - 0.5), ankF, 0};
    } else {
        // The ankle is stored in the rig before solveJoint is called on it, because solveJoint may
        // pull it in and writes the changed point back into the rig.
        r.nearLeg.hip = hipN; r.nearLeg.ankle = ankN;
        r.nearLeg.knee = solveJoint(hipN, r.nearLeg.ankle, r.thigh, r.shin, prefN);
        r.nearLeg.footTilt = tiltN;
        r.farLeg.hip = hipF; r.farLeg.ankle = ankF;
        r.farLeg.knee = solveJoint(hipF, r.farLeg.ankle, r.thigh, r.shin, prefF);
        r.farLeg.footTilt = tiltF;
    }

    // Desk, lectern and drill, which the hands go to.
    if (P.pose == Pose::SittingAtDesk && P.desk != Desk::None) {
        // A desk needs both the sitting pose and a desk kind. In side view its rectangle lies in
        // front of the figure, 38 units wide for a school desk and 70 for an office one; from the
        // front it is 72 units wide and centred.
        r.hasDesk = true;
        r.deskKind = P.desk;
        const double top = P.child ? -44 : -45;
        r.desk = r.side ? (P.desk == Desk::School ? QRectF(9, top, 38, 4) : QRectF(8, top, 70, 4))
                        : QRectF(-36, top, 72, 4);
    }
    // The lectern reuses the desk rectangle, so OnDesk hands rest on its top and drawDeskOrLectern
    // sizes it from there.
    if (P.pose == Pose::AtLectern) {
        r.lectern = true;
        r.desk = r.side ? QRectF(10, -60, 28, 4) : QRectF(-20, -58, 40, 4);
    }
    // The drill tip is set for every BentOver figure because the Reach hands are placed relative
    // to it; the drill itself is drawn only when the held item is PneumaticDrill.
    if (P.pose == Pose::BentOver) {
        r.drill = P.held == Held::PneumaticDrill;
        r.drillTip = QPointF(33, 0);
    }

    // Arms.
    auto arm = [&](bool near) {
        // Resolves one arm: its kind, shoulder, hand target and bend hint, then the elbow. While
        // inUpper is true the target is in upright upper-body units and is mapped through upper
        // later; otherwise it is already in local units.
        ArmRig a;
        a.kind = near ? P.nearArm : P.farArm;
        if (a.kind == Arm::Auto)
            a.kind = defaultArm(P.pose, near);
        // A big tool held by a standing figure is shown off diagonally in front of the body.
        if (near && (near ? P.nearArm : P.farArm) == Arm::Auto && P.pose == Pose::Standing &&
            (P.held == Held::PipeWrench || P.held == Held::Hammer))
            a.kind = Arm::HoldFront;
        const double sx = near ? 1 : -1;
        // Shoulder point in upright units, 3 units below the shoulder line; in a front view it is
        // inset 2.6 units from the torso edge, with sx +1 for the near arm and -1 for the far one.
        QPointF sh = r.side ? QPointF(near ? -0.8 : 1.8, r.shoulderY + 3)
                            : QPointF(sx * (r.sw - 2.6), r.shoulderY + 3);
        QPointF hand;
        QPointF pref;
        bool inUpper = true;
        const double sy = r.shoulderY;
        // Hand height for a hanging arm, 1.5 units short of full reach: an adult's hand hangs at
        // -72 + 15.5 + 14.5 - 1.5 = -43.5, near the hip line.
        const double handDown = sy + r.upperArm + r.foreArm - 1.5;
        // P.target is a picture point; the inverse of T brings it into local units for pointing
        // and reaching.
        const QTransform inv = r.T.inverted();
        const QPointF target = inv.map(P.target);
        // Front or back view: targets mirror through sx. Cases tied to the head or the desk set
        // inUpper false because r.head and r.desk are already in local units.
        if (!r.side) {
            switch (a.kind) {
            case Arm::Down: hand = {sx * (r.sw + 2), handDown}; pref = {sx, 0.3}; break;
            case Arm::Raised: hand = {sx * (r.sw + 12), sy - 25}; pref = {sx, 0.4}; break;
            case Arm::Spread: hand = {sx * (r.sw + 24), sy - 8}; pref = {0, 1}; break;
            // Chin: 1.12 R below the head centre and slightly toward the arm's own side.
            case Arm::OnChin: hand = r.head + QPointF(sx * r.R * 0.15, r.R * 1.12); inUpper = false;
                pref = {0, 1}; break;
            case Arm::OnHip: hand = {sx * (r.hw + 1), r.hipY - 3}; pref = {sx, -0.3}; break;
            case Arm::HoldFront:
                hand = P.held == Held::LongSheet ? QPointF(sx * 24, sy + 11) : QPointF(sx * 7, sy + 17);
                pref = {sx, 0.6}; break;
            case Arm::HoldUp: hand = {sx * (r.sw + 8), sy - 22}; pref = {sx, 0.6}; break;
            case Arm::OnHead: hand = {sx * 6, r.head.y() - r.R * 0.95}; pref = {sx, -0.4}; inUpper = false;
                hand = r.head + QPointF(sx * r.R * 0.55, -r.R * 0.95); break;
            case Arm::HoldHat: hand = r.head + QPointF(sx * r.R * 0.3, -r.R * 1.25); inUpper = false;
                pref = {sx, -0.2}; break;
            case Arm::RubHands: hand = {sx * 2.2, sy + 15}; pref = {sx, 1}; break;
            case Arm::FingerUp: hand = {sx * (r.sw + 5), sy - 9}; pref = {sx, 1}; break;
            case Arm::CarryUnderArm: hand = {sx * (r.sw + 4), sy + 22}; pref = {sx, 0}; break;
            case Arm::HoldAtSide: hand = {sx * (r.sw + 4), handDown}; pref = {sx, 0}; break;
            case Arm::OnDesk: inUpper = false; pref = {sx, 0.5};
                // Without a desk or lectern, OnDesk hands rest in front of the chest, 20 units
                // below the shoulder line.
                hand = r.hasDesk || r.lectern ? QPointF(sx * 11, r.desk.top() - 2) : QPointF(sx * 8, sy + 20);
                break;
            case Arm::Point: inUpper = false; break;
            case Arm::Reach: inUpper = false; break;
            case Arm::Auto: break;
            }
        } else {
            // Side view: fixed offsets per arm, negative x lying behind the body and positive x in
            // front of it.
            switch (a.kind) {
            case Arm::Down: hand = near ? QPointF(-2.5, handDown) : QPointF(3.5, handDown - 1); pref = {-1, 0}; break;
            case Arm::Raised: hand = near ? QPointF(2, sy - 27) : QPointF(9, sy - 26); pref = {-1, 0}; break;
            case Arm::Spread: hand = near ? QPointF(-20, sy + 18) : QPointF(22, sy + 14); pref = near ? QPointF(-0.2, 1) : QPointF(0.3, 1); break;
            case Arm::OnChin: hand = r.head + QPointF(r.R * 0.55, r.R * 0.95); inUpper = false; pref = {0.2, 1}; break;
            case Arm::OnHip: hand = {-5, r.hipY - 4}; pref = {-1, 0}; break;
            case Arm::HoldFront: hand = near ? QPointF(14, sy + 16) : QPointF(17, sy + 14); pref = {-0.3, 1}; break;
            case Arm::HoldUp: hand = {21, sy - 17}; pref = {0.3, 1}; break;
            case Arm::OnHead: hand = r.head + QPointF(-r.R * 0.2, -r.R * 1.0); inUpper = false; pref = {-0.6, -0.5}; break;
            case Arm::HoldHat: hand = r.head + QPointF(r.R * 0.1, -r.R * 1.3); inUpper = false; pref = {-1, -0.3}; break;
            case Arm::RubHands: hand = near ? QPointF(11, sy + 14) : QPointF(13, sy + 13); pref = {-0.4, 1}; break;
            case Arm::FingerUp: hand = {9, sy - 10}; pref = {-0.2, 1}; break;
            case Arm::CarryUnderArm: hand = {-5, sy + 23}; pref = {-1, 0.3}; break;
            case Arm::HoldAtSide: hand = near ? QPointF(-1, handDown) : QPointF(4, handDown); pref = {-1, 0}; break;
            case Arm::OnDesk: inUpper = false; pref = {-0.2, 1};
                hand = r.hasDesk || r.lectern ? QPointF(r.desk.left() + (near ? 10 : 15), r.desk.top() - 2)
                                              : QPointF(14, sy + 20);
                break;
            case Arm::Point: inUpper = false; break;
            case Arm::Reach: inUpper = false; break;
            case Arm::Auto: break;
            }
        }
        // The shoulder always moves with the upper body, whatever frame the hand uses.
        a.shoulder = r.upper.map(sh);
        // Point: the hand lies on the line from the shoulder toward the target, 1.2 units short of
        // full reach, so the arm reads as almost straight however far away the target is.
        if (a.kind == Arm::Point) {
            const QPointF dir = unit(target - a.shoulder);
            hand = a.shoulder + dir * (r.upperArm + r.foreArm - 1.2);
            pref = QPointF(0, 1);
        } else if (a.kind == Arm::Reach) {
            // Reach hands are in local units: at the top of the drill when bent over, on a rope
            // line near y = -55 when pulling, otherwise at the target itself; solveJoint pulls an
            // unreachable target back along the arm.
            if (P.pose == Pose::BentOver)
                hand = near ? QPointF(r.drillTip.x() - 9, -46) : QPointF(r.drillTip.x() + 7, -47);
            else if (P.pose == Pose::PullingRope)
                hand = r.side ? (near ? QPointF(16, -55) : QPointF(22, -56))
                              : QPointF(near ? 8 : -8, -56);
            else
                hand = target;
            // pref points mostly downward, so the elbow hangs below a reaching arm.
            pref = QPointF(r.side ? -0.3 : sx, 1);
        } else if (inUpper) {
            // Upright targets are mapped through upper; pref is a direction, so the image of the
            // origin is subtracted to keep only the rotation and drop the shift.
            hand = r.upper.map(hand);
            pref = r.upper.map(pref) - r.upper.map(QPointF(0, 0));
        }
        a.hand = hand;
        // May shorten a.hand to what the arm can reach, as for the legs.
        a.elbow = solveJoint(a.shoulder, a.hand, r.upperArm, r.foreArm, pref);
        return a;
    };
    // Near arm first; the two calls are independent since each reads only fields set above.
    r.nearArm = arm(true);
    r.farArm = arm(false);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Drawing the person

class PersonPainter {
public:
    // Builds the rig once at construction; the painter and the Person are kept by reference and
    // must outlive this object.
    PersonPainter(QPainter& p, const Person& P) : p_(p), P_(P), r_(buildRig(P)) {}

    void draw();
    PersonPoints points();

private:
    QPainter& p_;
    const Person& P_;
    Rig r_;
    // Picture-pixel bounds of everything held, filled in while drawing and read back by points().
    QRectF heldRect_;
    // Picture point of a held tool's working end; meaningful only when hasTool_ is true.
    QPointF tool_;
    bool hasTool_ = false;

    // M maps local units to picture pixels through the rig's T.
    QPointF M(QPointF q) const { return r_.T.map(q); }
    QPainterPath M(const QPainterPath& path) const { return r_.T.map(path); }
    // Local units to pixels, e.g. 9 units is 14.4 px for a figure 160 px tall.
    double px(double units) const { return units * r_.s; }
    // Head frame: origin at the head centre, turned by headTilt, then placed through T; face
    // features are written around (0,0) in local units and turn with the head.
    QTransform headT() const
    {
        return QTransform().rotate(r_.headTilt) * QTransform::fromTranslate(r_.head.x(), r_.head.y()) * r_.T;
    }
    QPointF H(double x, double y) const { return headT().map(QPointF(x, y)); }
    QPainterPath H(const QPainterPath& path) const { return headT().map(path); }
    // Both helpers map the shape first and outline it afterwards in picture space, so the ink line
    // stays kLine pixels wide at any figure size.
    void fillLocal(const QPainterPath& path, const QColor& c, double line = kLine) { fillPath(p_, M(path), c, line); }
    void fillHead(const QPainterPath& path, const QColor& c, double line = kLine) { fillPath(p_, H(path), c, line); }
    // A limb along local points, width in units, filled with an outline.
    void limb(const QPainterPath& localPath, double width, const QColor& c, Qt::PenCapStyle cap = Qt::RoundCap)
    {
        // The stroke is built after mapping, so the width is converted to pixels with px() and the
        // outline pen is never scaled.
        fillPath(p_, strokeShape(M(localPath), px(width), cap), c);
    }

    bool spaceSuit() const { return P_.top == Top::SpaceSuit; }
    // White coats and space suits force their own sleeve colour; otherwise an unset sleeveColor
    // falls back to the top colour.
    QColor sleeve() const
    {
        if (P_.top == Top::WhiteCoat) return QColor(250, 250, 250);
        if (spaceSuit()) return QColor(242, 242, 246);
        return orDefault(P_.sleeveColor, P_.topColor);
    }
    QColor topFill() const
    {
        if (P_.top == Top::WhiteCoat) return QColor(250, 250, 250);
        if (spaceSuit()) return QColor(242, 242, 246);
        return P_.topColor;
    }
    QColor handColor() const { return spaceSuit() ? QColor(170, 172, 182) : P_.skin; }
    // Legs show the suit, the trouser colour, or bare skin for every other bottom.
    QColor legColor() const
    {
        if (spaceSuit()) return QColor(242, 242, 246);
        if (P_.bottom == Bottom::Trousers) return P_.bottomColor;
        return P_.skin;
    }

    void drawLeg(const LegRig& leg, bool far);
    void drawShoe(const LegRig& leg, bool far);
    void drawTorso();
    void drawLowerGarment();
    void drawCollarAndTie();
    void drawNeck();
    void drawHeadBack();
    void drawHead();
    void drawFace();
    void drawHairBack();
    void drawHairFront();
    void drawHeadwear();
    void drawArmStroke(const ArmRig& a, bool far);
    void drawHand(const ArmRig& a, bool far);
    void drawHeld(Held held, const ArmRig& a, const ArmRig& other, bool twoHanded);
    void drawChair();
    void drawDeskOrLectern();
    // A long sheet always takes both hands; a paper, clipboard or folder does only when both arms
    // are set to HoldFront.
    bool twoHanded(Held h) const
    {
        return h == Held::LongSheet ||
               ((h == Held::Paper || h == Held::Clipboard || h == Held::Folder) &&
                r_.nearArm.kind == Arm::HoldFront && r_.farArm.kind == Arm::HoldFront);
    }
};

void PersonPainter::drawLeg(const LegRig& leg, bool far)
{
    // Far limbs are shaded slightly darker so they read as further away.
    const QColor c = far ? shade(legColor(), 0.12) : legColor();
    const QPainterPath path = polyline({leg.hip, leg.knee, leg.ankle});
    const double w = spaceSuit() ? 12 : (P_.child ? 8.6 : 9.0);
    // Shorts: a thin bare leg first, then a wider flat-ended tube in the shorts colour over the
    // top 80 % of the thigh, drawn on top of it.
    if (P_.bottom == Bottom::Shorts && !spaceSuit()) {
        const QColor skin = far ? shade(P_.skin, 0.08) : P_.skin;
        limb(path, 6.4, skin);
        const QPointF kneeUp = leg.hip + (leg.knee - leg.hip) * 0.8;
        limb(polyline({leg.hip, kneeUp}), 10.5, far ? shade(P_.bottomColor, 0.12) : P_.bottomColor,
             Qt::FlatCap);
        return;
    }
    // Every other bottom except trousers leaves a bare leg here; skirts and dresses are added over
    // it by drawLowerGarment.
    if (P_.bottom != Bottom::Trousers && !spaceSuit()) {
        limb(path, 6.4, far ? shade(P_.skin, 0.08) : P_.skin);
        return;
    }
    limb(path, w, c);
}

// Side view: a rounded shoe reaching further forward than back from the ankle, turned by footTilt.
// Front view: an ellipse nudged 1.6 units toward the side on which the ankle lies relative to the
// hip, so feet point outward. Space-suit boots are 1.3 times larger.
void PersonPainter::drawShoe(const LegRig& leg, bool far)
{
    const QColor c = spaceSuit() ? QColor(150, 152, 162) : (far ? shade(P_.shoeColor, 0.1) : P_.shoeColor);
    QPainterPath shoe;
    if (r_.side) {
        const double big = spaceSuit() ? 1.3 : 1.0;
        shoe.addRoundedRect(QRectF(-4.2 * big, -3.2 * big, 13.5 * big, 6.6 * big), 3.2 * big, 3.2 * big);
        // Rotating before translating turns the shoe about the ankle rather than about the picture
        // origin.
        QTransform t = QTransform().rotate(leg.footTilt) * QTransform::fromTranslate(leg.ankle.x(), leg.ankle.y() + 0.4);
        fillLocal(t.map(shoe), c);
    } else {
        // The 0.01 tolerance counts an ankle straight under its hip as pointing to +x.
        const double dir = leg.ankle.x() >= leg.hip.x() - 0.01 ? 1 : -1;
        const double big = spaceSuit() ? 1.3 : 1.0;
        shoe.addEllipse(QPointF(leg.ankle.x() + dir * 1.6, leg.ankle.y() + 0.9), 6.3 * big, 3.4 * big);
        fillLocal(shoe, c);
    }
}

// Drawn before torso and head with flat ends, so both ends disappear under them and only the
// middle shows; a space suit has no visible neck.
void PersonPainter::drawNeck()
{
    if (spaceSuit())
        return;
    const QPointF base = r_.upper.map(QPointF(r_.side ? 1 : 0, r_.shoulderY + 1));
    const QPointF top = r_.head + QPointF(0, r_.R * 0.6);
    limb(polyline({base, top}), 6.2, shade(P_.skin, 0.06), Qt::FlatCap);
}

// Torso outline in upright units from the shoulder line down to 2.5 units below the hips, with
// rounded shoulders; mapped through upper and then T, so it leans with the posture.
void PersonPainter::drawTorso()
{
    const double top = r_.shoulderY;
    const double sw = r_.sw, hw = r_.hw;
    double bottom = r_.hipY + 2.5;
    QPainterPath t;
    // Side outline: the front edge (+x) bulges for the chest and the back edge is flatter.
    if (r_.side) {
        t.moveTo(-sw + 2.5, top);
        t.lineTo(sw - 3.5, top);
        t.cubicTo(sw + 1.2, top, sw + 1.8, top + 6, sw + 1.2, top + 12);
        t.lineTo(hw, bottom);
        t.lineTo(-hw, bottom);
        t.lineTo(-sw - 0.5, top + 8);
        t.cubicTo(-sw - 0.5, top + 3, -sw + 0.5, top, -sw + 2.5, top);
    } else {
        t.moveTo(-sw + 4, top);
        t.lineTo(sw - 4, top);
        t.cubicTo(sw, top, sw + 1.2, top + 2.5, sw + 1.2, top + 7);
        t.lineTo(hw + 0.4, bottom);
        t.lineTo(-hw - 0.4, bottom);
        t.lineTo(-sw - 1.2, top + 7);
        t.cubicTo(-sw - 1.2, top + 2.5, -sw, top, -sw + 4, top);
    }
    t.closeSubpath();
    fillPath(p_, M(r_.upper.map(t)), topFill());
}

// Draws what covers the join of legs and torso, then skirts and long coats. Parts above the hips
// use the upright frame; hems of hanging garments are placed from the hip point in local units.
void PersonPainter::drawLowerGarment()
{
    const double hipY = r_.hipY;
    auto fillUpper = [&](const QPainterPath& path, const QColor& c) { fillPath(p_, M(r_.upper.map(path)), c); };
    // A short panel of the trousers over the hip joints, so the legs join the torso cleanly.
    if (!spaceSuit() && P_.top != Top::Gown && (P_.bottom == Bottom::Trousers || P_.bottom == Bottom::Shorts)) {
        QPainterPath seat;
        // The same expression in both views, since r_.hw already differs between them.
        const double w = r_.side ? r_.hw + 0.6 : r_.hw + 0.6;
        seat.moveTo(-w, hipY - 2.5);
        seat.lineTo(w, hipY - 2.5);
        seat.lineTo(w + 0.4, hipY + 5);
        seat.quadTo(0, hipY + 9, -w - 0.4, hipY + 5);
        seat.closeSubpath();
        // Seated side view: a wider block covering the lap replaces the seat shape.
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            seat = QPainterPath();
            seat.addRoundedRect(QRectF(-w - 0.5, hipY - 2.5, 2 * w + 4, 9.5), 3, 3);
        }
        fillUpper(seat, P_.bottomColor);
        // The shirt or jacket hem over the waist.
        QPainterPath hem;
        // Jacket-like tops hang 4 units below the hip line, other tops half a unit.
        const double hemY = (P_.top == Top::SuitJacket || P_.top == Top::Jacket) ? hipY + 4 : hipY + 0.5;
        hem.moveTo(-w - 0.4, hipY - 8);
        hem.lineTo(w + 0.4, hipY - 8);
        hem.lineTo(w + 0.6, hemY);
        hem.lineTo(-w - 0.6, hemY);
        hem.closeSubpath();
        // The hem is filled without outline, then only its bottom edge and two sides are inked, so
        // no line crosses the torso where the hem meets it.
        QPainterPath fillOnly = hem;
        p_.setPen(Qt::NoPen);
        p_.setBrush(topFill());
        p_.drawPath(M(r_.upper.map(fillOnly)));
        QPainterPath line;
        line.moveTo(-w - 0.6, hemY);
        line.lineTo(w + 0.6, hemY);
        p_.setPen(inkPen());
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(M(r_.upper.map(line)));
        QPainterPath sides;
        sides.moveTo(-w - 0.4, hipY - 8); sides.lineTo(-w - 0.6, hemY);
        sides.moveTo(w + 0.4, hipY - 8); sides.lineTo(w + 0.6, hemY);
        p_.drawPath(M(r_.upper.map(sides)));
    }
    if (spaceSuit()) {
        QPainterPath belt;
        belt.addRoundedRect(QRectF(-r_.hw - 1, hipY - 4, 2 * r_.hw + 2, 7), 2, 2);
        fillUpper(belt, QColor(200, 202, 210));
    }
    // A garment hanging from the waist: its top follows the upper body, its hem hangs straight
    // down from the hip, so that a leaning figure's coat or skirt still falls to the ground side.
    const QPointF hipLocal = r_.upper.map(QPointF(0, hipY));
    // Builds a garment from topY, half-width w, down to hemY, widened by spread at the hem. The
    // top corners follow the lean through upper; the hem corners hang from the hip point, so with
    // a lean of 12 the waist tilts forward but the hem stays centred under the hip.
    auto hanging = [&](double topY, double w, double hemY, double spread) {
        QPainterPath g;
        const QPointF tl = r_.upper.map(QPointF(-w, topY));
        const QPointF tr = r_.upper.map(QPointF(w, topY));
        const QPointF hl = hipLocal + QPointF(-w - spread, hemY - hipY);
        const QPointF hr = hipLocal + QPointF(w + spread, hemY - hipY);
        g.moveTo(tl);
        g.lineTo(tr);
        g.lineTo(hr);
        g.quadTo(hipLocal + QPointF(0, hemY - hipY + 2), hl);
        g.closeSubpath();
        return g;
    };
    // Skirt and dress are skipped under a gown or a space suit; a dress takes the top colour and
    // starts 8 units above the hip line rather than 3, so it joins the top as one garment.
    const bool skirt = P_.bottom == Bottom::Skirt || P_.bottom == Bottom::Dress;
    if (skirt && P_.top != Top::Gown && P_.top != Top::SpaceSuit) {
        const QColor c = P_.bottom == Bottom::Dress ? P_.topColor : P_.bottomColor;
        const double hemY = hipY + 24;
        const double spread = r_.side ? 4 : 6;
        QPainterPath s;
        const double w = r_.hw + 0.4;
        s.moveTo(-w, hipY - (P_.bottom == Bottom::Dress ? 8 : 3));
        s.lineTo(w, hipY - (P_.bottom == Bottom::Dress ? 8 : 3));
        s.lineTo(w + spread, hemY);
        s.quadTo(0, hemY + 2.5, -w - spread, hemY);
        s.closeSubpath();
        // Seated side view: the skirt becomes a block running forward over the lap, 16 units
        // longer than it is wide.
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            s = QPainterPath();
            s.addRoundedRect(QRectF(-w - 0.5, hipY - 6, 2 * w + 16, 10), 3, 3);
            fillUpper(s, c);
        } else {
            fillPath(p_, M(hanging(hipY - (P_.bottom == Bottom::Dress ? 8 : 3), w, hemY, spread)), c);
        }
        // A dress gets a thin waist seam.
        if (P_.bottom == Bottom::Dress) {
            QPainterPath waist;
            waist.moveTo(-w + 0.5, hipY - 6);
            waist.lineTo(w - 0.5, hipY - 6);
            p_.setPen(inkPen(kThin));
            p_.drawPath(M(r_.upper.map(waist)));
        }
    }
    // Long coats and the gown hang from the shoulders over the legs.
    if (P_.top == Top::WhiteCoat || P_.top == Top::Coat || P_.top == Top::Gown) {
        const bool gown = P_.top == Top::Gown;
        // A gown's hem at y = -9 reaches down near the ankles; coats end 20 units below the hips.
        const double hemY = gown ? -9 : hipY + 20;
        const double w = r_.hw + 1.2;
        const double spread = gown ? (r_.side ? 6 : 9) : (r_.side ? 2.5 : 3.5);
        QPainterPath c;
        c.moveTo(-w, hipY - 10);
        c.lineTo(w, hipY - 10);
        c.lineTo(w + spread, hemY);
        c.quadTo(0, hemY + 1.5, -w - spread, hemY);
        c.closeSubpath();
        // Seated side view: a block over the lap, as for the skirt.
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            c = QPainterPath();
            c.addRoundedRect(QRectF(-w - 0.5, hipY - 10, 2 * w + 16, 14), 3, 3);
        }
        if (P_.pose == Pose::SittingAtDesk && r_.side)
            fillUpper(c, topFill());
        else
            fillPath(p_, M(hanging(hipY - 10, w, hemY, spread)), topFill());
        // A coat seen from the front gets a centre opening line from the chest to the hem.
        if (!r_.side && !r_.back && !gown) {
            QPainterPath split;
            split.moveTo(0, r_.shoulderY + 10);
            split.lineTo(0, hemY + 1);
            p_.setPen(inkPen(kThin));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(M(r_.upper.map(split)));
        }
        if (gown && !r_.side && !r_.back) {
            QPainterPath folds;
            folds.moveTo(-4, hipY); folds.lineTo(-6, hemY - 1);
            folds.moveTo(4, hipY); folds.lineTo(6, hemY - 1);
            p_.setPen(inkPen(kThin));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(M(r_.upper.map(folds)));
        }
    }
}

// Front details of the top in upright units through U: open V with the shirt inside, collar, tie,
// lapels, buttons, pocket, gown facings and stethoscope. A back view draws none of them, and a
// space suit gets only its chest panel with three lights.
void PersonPainter::drawCollarAndTie()
{
    if (r_.back || spaceSuit()) {
        if (spaceSuit() && !r_.back) {
            // Chest panel of the suit.
            QPainterPath panel;
            const double y = r_.shoulderY + 9;
            panel.addRoundedRect(QRectF(r_.side ? 0 : -6, y, r_.side ? 8 : 12, 9), 1.5, 1.5);
            fillPath(p_, M(r_.upper.map(panel)), QColor(90, 120, 200));
            QPainterPath lights;
            for (int i = 0; i < 3; ++i)
                lights.addEllipse(QPointF((r_.side ? 2 : -3.5) + i * 3.0, y + 4.5), 0.9, 0.9);
            p_.setPen(Qt::NoPen);
            p_.setBrush(QColor(255, 210, 60));
            p_.drawPath(M(r_.upper.map(lights)));
        }
        return;
    }
    const double top = r_.shoulderY;
    auto U = [&](const QPainterPath& path) { return M(r_.upper.map(path)); };
    const double cx = r_.side ? 5.5 : 0;  // front centre line of the torso
    // V depth in units: 17 for jackets and coats, 6 otherwise; vHalf is its half-width at the
    // neck, narrower in side view.
    const double vDepth = (P_.top == Top::SuitJacket || P_.top == Top::WhiteCoat || P_.top == Top::Coat) ? 17 : 6;
    const double vHalf = r_.side ? 3.4 : 5.5;
    const bool open = P_.top == Top::SuitJacket || P_.top == Top::WhiteCoat || P_.top == Top::Coat ||
                      P_.top == Top::Gown;

    if (open) {
        // The shirt in the V of the opening.
        QPainterPath v;
        v.moveTo(cx - vHalf, top - 0.5);
        v.lineTo(cx + vHalf, top - 0.5);
        v.lineTo(cx, top + vDepth);
        v.closeSubpath();
        fillPath(p_, U(v), P_.top == Top::Gown ? QColor(245, 245, 240) : P_.shirtColor);
    }
    // Collar points.
    if (P_.top != Top::TShirt && P_.top != Top::Gown) {
        QPainterPath c;
        // Shirt and blouse collars are a lighter tint of the top itself; on other tops the collar
        // belongs to the shirt underneath.
        const QColor cc = (P_.top == Top::Shirt || P_.top == Top::Blouse) ? tint(P_.topColor, 0.12) : P_.shirtColor;
        c.moveTo(cx - 0.2, top + 3.2);
        c.lineTo(cx - vHalf - 0.6, top - 1.2);
        c.lineTo(cx - vHalf + 1.6, top + 5.2);
        c.closeSubpath();
        c.moveTo(cx + 0.2, top + 3.2);
        c.lineTo(cx + vHalf + 0.6, top - 1.2);
        c.lineTo(cx + vHalf - 1.6, top + 5.2);
        c.closeSubpath();
        // A blouse replaces the pointed collar with two rounded petals.
        if (P_.top == Top::Blouse) {
            c = QPainterPath();
            c.moveTo(cx, top + 2);
            c.quadTo(cx - vHalf - 1, top - 1, cx - vHalf + 0.5, top + 4.5);
            c.quadTo(cx - 2, top + 5, cx, top + 2);
            c.moveTo(cx, top + 2);
            c.quadTo(cx + vHalf + 1, top - 1, cx + vHalf - 0.5, top + 4.5);
            c.quadTo(cx + 2, top + 5, cx, top + 2);
        }
        if (P_.top == Top::Jacket) {
            // A work jacket: zip line and a wide collar in a darker shade.
            QPainterPath zip;
            zip.moveTo(cx, top + 3);
            zip.lineTo(cx, r_.hipY + 3);
            p_.setPen(inkPen(kThin));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(U(zip));
            fillPath(p_, U(c), shade(P_.topColor, 0.25), kThin + 0.6);
        } else {
            fillPath(p_, U(c), cc, kThin + 0.6);
        }
    } else if (P_.top == Top::TShirt) {
        QPainterPath n;
        n.moveTo(cx - 4, top - 0.3);
        n.quadTo(cx, top + 4.5, cx + 4, top - 0.3);
        p_.setPen(inkPen(kThin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(U(n));
    }
    // Ties.
    if (P_.neckwear == Neckwear::Tie || P_.neckwear == Neckwear::StripedTie) {
        // The knot is filled after the blade so it sits over the blade's upper end; the blade ends
        // 21 units below the shoulder line under an open top and 22 otherwise.
        QPainterPath knot;
        knot.moveTo(cx - 1.8, top + 2.6);
        knot.lineTo(cx + 1.8, top + 2.6);
        knot.lineTo(cx + 1.2, top + 5.4);
        knot.lineTo(cx - 1.2, top + 5.4);
        knot.closeSubpath();
        QPainterPath blade;
        const double end = top + (open ? 21 : 22);
        blade.moveTo(cx - 1.2, top + 5.2);
        blade.lineTo(cx + 1.2, top + 5.2);
        blade.lineTo(cx + 2.8, end - 3);
        blade.lineTo(cx, end);
        blade.lineTo(cx - 2.8, end - 3);
        blade.closeSubpath();
        fillPath(p_, U(blade), P_.tieColor, kThin + 0.6);
        // Stripes are drawn clipped to the blade; the clip is then undone and the blade outline
        // redrawn, since the stripes would otherwise cover the inner half of its ink line.
        if (P_.neckwear == Neckwear::StripedTie) {
            p_.save();
            p_.setClipPath(U(blade));
            QPainterPath stripes;
            // Slanted stripes every 3.6 units, each rising 3 units across 8; they run past the
            // blade's edges and the clip trims them.
            for (double y = top + 6; y < end + 4; y += 3.6) {
                stripes.moveTo(cx - 4, y);
                stripes.lineTo(cx + 4, y + 3);
            }
            QPen sp(P_.tieStripeColor, px(1.3));
            p_.setPen(sp);
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(U(stripes));
            p_.restore();
            p_.setPen(inkPen(kThin + 0.6));
            p_.setBrush(Qt::NoBrush);
            p_.drawPath(U(blade));
        }
        fillPath(p_, U(knot), shade(P_.tieColor, 0.1), kThin + 0.6);
    } else if (P_.neckwear == Neckwear::BowTie) {
        QPainterPath bow;
        const double y = top + 2.8;
        bow.moveTo(cx, y);
        bow.lineTo(cx - 5, y - 2.6);
        bow.lineTo(cx - 5, y + 2.6);
        bow.closeSubpath();
        bow.moveTo(cx, y);
        bow.lineTo(cx + 5, y - 2.6);
        bow.lineTo(cx + 5, y + 2.6);
        bow.closeSubpath();
        fillPath(p_, U(bow), P_.tieColor, kThin + 0.6);
        fillPath(p_, U(ellipsePath(QPointF(cx, y), 1.4, 1.4)), shade(P_.tieColor, 0.15), kThin);
    }
    // Lapels of a suit jacket or coat.
    if (open && P_.top != Top::Gown) {
        // Lapels come after the shirt and tie, so they overlap the tie's edges below the collar.
        QPainterPath lap;
        lap.moveTo(cx - vHalf, top - 0.5);
        lap.lineTo(cx - 0.3, top + vDepth);
        lap.lineTo(cx - vHalf - 2.5, top + 8);
        lap.closeSubpath();
        lap.moveTo(cx + vHalf, top - 0.5);
        lap.lineTo(cx + 0.3, top + vDepth);
        lap.lineTo(cx + vHalf + 2.5, top + 8);
        lap.closeSubpath();
        fillPath(p_, U(lap), shade(topFill(), P_.top == Top::WhiteCoat ? 0.06 : 0.16), kThin + 0.6);
        // Buttons.
        QPainterPath b;
        // Two buttons below the bottom of the V, 6 units apart.
        for (int i = 0; i < 2; ++i)
            b.addEllipse(QPointF(cx + 0.9, top + vDepth + 3 + i * 6), 1.0, 1.0);
        p_.setPen(Qt::NoPen);
        p_.setBrush(kInk);
        p_.drawPath(U(b));
        if (P_.top == Top::WhiteCoat || P_.top == Top::Coat) {
            // A breast pocket.
            QPainterPath pocket;
            pocket.moveTo(cx - 9, top + 12);
            pocket.lineTo(cx - 4, top + 12);
            p_.setPen(inkPen(kThin));
            p_.drawPath(U(pocket));
        }
    }
    if (P_.top == Top::Gown) {
        // The gown's broad facings.
        QPainterPath f;
        f.moveTo(cx - vHalf, top - 0.5);
        f.lineTo(cx - 1, top + 10);
        f.lineTo(cx - 1, r_.hipY + 18);
        f.lineTo(cx - 4, r_.hipY + 18);
        f.lineTo(cx - vHalf - 2.8, top + 3);
        f.closeSubpath();
        f.moveTo(cx + vHalf, top - 0.5);
        f.lineTo(cx + 1, top + 10);
        f.lineTo(cx + 1, r_.hipY + 18);
        f.lineTo(cx + 4, r_.hipY + 18);
        f.lineTo(cx + vHalf + 2.8, top + 3);
        f.closeSubpath();
        fillPath(p_, U(f), tint(P_.topColor, 0.18), kThin + 0.6);
    }
    // Stethoscope tubes hang from both sides of the collar, the left one ending in the round chest
    // piece.
    if (P_.stethoscope) {
        QPainterPath st;
        st.moveTo(cx - 6.5, top + 1);
        st.cubicTo(cx - 8, top + 10, cx - 4, top + 16, cx - 3.5, top + 18);
        st.moveTo(cx + 6.5, top + 1);
        st.cubicTo(cx + 7.5, top + 8, cx + 6, top + 12, cx + 6, top + 14);
        QPen pen(QColor(60, 60, 70), px(1.6));
        pen.setCapStyle(Qt::RoundCap);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(U(st));
        fillPath(p_, U(ellipsePath(QPointF(cx - 3.5, top + 19.5), 2.2, 2.2)), QColor(200, 205, 215), kThin);
    }
}

void PersonPainter::drawArmStroke(const ArmRig& a, bool far)
{
    // Arm along shoulder, elbow and hand; the far arm is shaded slightly darker.
    const QPainterPath path = polyline({a.shoulder, a.elbow, a.hand});
    QColor sl = sleeve();
    if (far)
        sl = shade(sl, 0.1);
    const double w = spaceSuit() ? 10.5 : (P_.top == Top::Gown ? 8.5 : 7.6);
    // T-shirt: a thin bare arm, then a short flat-ended sleeve over the first 62 % of the upper
    // arm.
    if (P_.top == Top::TShirt) {
        limb(path, 5.8, far ? shade(P_.skin, 0.08) : P_.skin);
        const QPointF end = a.shoulder + (a.elbow - a.shoulder) * 0.62;
        limb(polyline({a.shoulder, end}), 8.4, sl, Qt::FlatCap);
        return;
    }
    limb(path, w, sl);
    // Gown: a quadrilateral flaring from 4 to 6 units either side of the forearm, built around a
    // point 4.5 units back from the hand, so the hand drawn later pokes out of it.
    if (P_.top == Top::Gown) {
        // A wide bell sleeve at the wrist.
        const QPointF d = unit(a.hand - a.elbow);
        const QPointF n(-d.y(), d.x());
        const QPointF c = a.hand - d * 4.5;
        QPainterPath bell;
        bell.moveTo(c - d * 4 + n * 4);
        bell.lineTo(c + d * 1.2 + n * 6);
        bell.lineTo(c + d * 1.2 - n * 6);
        bell.lineTo(c - d * 4 - n * 4);
        bell.closeSubpath();
        fillLocal(bell, sl);
    }
}

void PersonPainter::drawHand(const ArmRig& a, bool far)
{
    const QColor c = far ? shade(handColor(), 0.08) : handColor();
    // Hand radius in units: 3.6, 3.4 for a child, 4.4 for a space-suit glove.
    const double rr = spaceSuit() ? 4.4 : (P_.child ? 3.4 : 3.6);
    const QPointF d = unit(a.hand - a.elbow);
    // Pointing and finger-up hands get a finger stroke first, so the palm drawn after covers its
    // root; FingerUp points straight up in local units and Point along the forearm.
    if (a.kind == Arm::Point || a.kind == Arm::FingerUp) {
        const QPointF dir = a.kind == Arm::FingerUp ? QPointF(0, -1) : d;
        limb(polyline({a.hand, a.hand + dir * (rr + 3.8)}), 2.4, c);
    }
    // Rubbing hands: one slightly wide blob at the hand point, where both hands meet.
    if (a.kind == Arm::RubHands) {
        fillLocal(ellipsePath(a.hand, rr * 1.1, rr * 0.95), c);
        return;
    }
    // The palm sits 0.6 units beyond the wrist along the forearm.
    fillLocal(ellipsePath(a.hand + d * 0.6, rr, rr), c);
}

// Draws one held object at hand a in picture pixels, every size multiplied by s, and adds its
// bounding box to heldRect_. other is the second hand, used to centre two-handed objects and span
// the long sheet. PneumaticDrill is drawn by draw(), and None adds nothing.
void PersonPainter::drawHeld(Held held, const ArmRig& a, const ArmRig& other, bool two)
{
    const QPointF hand = M(a.hand);
    const QPointF handO = M(other.hand);
    const double s = r_.s;
    // Forearm direction in picture space, so the mirror of a Left view is already included;
    // armAngle is the same direction in degrees.
    const QPointF dirPic = unit(M(a.hand) - M(a.elbow));
    const double armAngle = angleOf(dirPic);
    QRectF box;
    switch (held) {
    case Held::None:
        return;
    case Held::Paper: {
        const bool desk = r_.hasDesk;
        // Two-handed paper sits between the hands and a little above them; on a desk it is a
        // shorter sheet lying lower, 26 × 19 units instead of 24 × 31.
        const QPointF c = two ? (hand + handO) / 2 + QPointF(0, (desk ? -4 : -8) * s) : hand + QPointF(0, -10 * s);
        const double w = (desk ? 26 : 24) * s, h = (desk ? 19 : 31) * s;
        drawPaper(p_, c, w, h, r_.side ? 6 * r_.mirror : (desk ? -4 : 0));
        box = QRectF(c.x() - w / 2 - s, c.y() - h / 2 - s, w + 2 * s, h + 2 * s);
        break;
    }
    case Held::LongSheet: {
        // The hands are ordered by picture x, so the sheet spans them from left to right whichever
        // way the figure faces.
        const QPointF l = hand.x() < handO.x() ? hand : handO;
        const QPointF rr = hand.x() < handO.x() ? handO : hand;
        drawLongSheet(p_, l, rr, 30 * s);
        box = QRectF(l.x() - 14 * s, std::min(l.y(), rr.y()) - 16 * s, rr.x() - l.x() + 28 * s, 32 * s);
        break;
    }
    case Held::Folder: {
        const QPointF c = two ? (hand + handO) / 2 + QPointF(0, -6 * s) : hand + QPointF(0, -4 * s);
        const QColor fc = orDefault(P_.heldColor, QColor(240, 120, 170));
        drawFolder(p_, c, 30 * s, r_.side ? -8 * r_.mirror : 0, fc);
        box = QRectF(c.x() - 12 * s, c.y() - 15 * s, 24 * s, 30 * s);
        break;
    }
    case Held::Clipboard: {
        const QPointF c = two ? (hand + handO) / 2 + QPointF(0, -5 * s) : hand + QPointF(0, -8 * s);
        drawClipboard(p_, c, 30 * s, r_.side ? 10 * r_.mirror : 0);
        box = QRectF(c.x() - 12 * s, c.y() - 15 * s, 24 * s, 30 * s);
        // A pen in the other hand, writing.
        drawPencil(p_, c + QPointF(4 * s * r_.mirror, 2 * s), 13 * s, r_.mirror > 0 ? -120 : -60);
        break;
    }
    case Held::Flask: {
        const double h = 27 * s;
        const QPointF base = hand + QPointF(0, h * 0.62);
        drawFlask(p_, base, h, orDefault(P_.heldColor, QColor(240, 110, 180)));
        box = QRectF(base.x() - h * 0.4, base.y() - h * 1.7, h * 0.8, h * 1.7);
        break;
    }
    case Held::Briefcase: {
        const double w = 27 * s;
        drawBriefcase(p_, hand + QPointF(0, 1.5 * s), w, orDefault(P_.heldColor, QColor(120, 70, 35)));
        box = QRectF(hand.x() - w / 2, hand.y(), w, w * 0.78);
        break;
    }
    case Held::Hammer: {
        const double l = 26 * s;
        // A hammer in a hanging hand points down, tipped 10° one way or the other by which side of
        // the body the hand is on; otherwise it stands across the forearm, and held in front it
        // takes a fixed diagonal mirrored for Left.
        double ang = (a.kind == Arm::Down || a.kind == Arm::HoldAtSide) ? 90 + 10 * (a.hand.x() < 0 ? -1 : 1) : armAngle - 90;
        if (a.kind == Arm::HoldFront)
            ang = r_.side ? (r_.mirror > 0 ? -62 : -118) : -65;
        // The grip lies a quarter of the length behind the hand, so the hand closes on the handle;
        // tool_ lies 75 % of the length from the grip, 19.5 px for a 26-unit hammer at s = 1.
        const QPointF grip = hand - polar(l * 0.25, ang);
        drawHammer(p_, grip, l, ang);
        tool_ = grip + polar(l * 0.75, ang);
        hasTool_ = true;
        // Box: the span from grip to tool point, padded by 6 units on every side.
        box = QRectF(std::min(grip.x(), tool_.x()) - 6 * s, std::min(grip.y(), tool_.y()) - 6 * s,
                     std::fabs(tool_.x() - grip.x()) + 12 * s, std::fabs(tool_.y() - grip.y()) + 12 * s);
        break;
    }
    case Held::PipeWrench: {
        const double l = 46 * s;
        // Pipe wrench: straight down in a hanging hand, otherwise tilted 25° from straight up, to
        // the right unless the figure faces left (20° when held up), or the fixed diagonal when
        // held in front.
        double ang = (a.kind == Arm::Down || a.kind == Arm::HoldAtSide) ? 90 : -90 + 25 * r_.mirror;
        if (a.kind == Arm::HoldUp)
            ang = -90 + 20 * r_.mirror;
        if (a.kind == Arm::HoldFront)
            ang = r_.side ? (r_.mirror > 0 ? -62 : -118) : -65;
        // Grip 22 % of the length behind the hand; tool_ at 85 %, toward the jaws.
        const QPointF grip = hand - polar(l * 0.22, ang);
        drawPipeWrench(p_, grip, l, ang);
        tool_ = grip + polar(l * 0.85, ang);
        hasTool_ = true;
        box = QRectF(std::min(grip.x(), tool_.x()) - 10 * s, std::min(grip.y(), tool_.y()) - 10 * s,
                     std::fabs(tool_.x() - grip.x()) + 20 * s, std::fabs(tool_.y() - grip.y()) + 20 * s);
        break;
    }
    case Held::PaintBrush: {
        const double l = 24 * s;
        // The brush continues the forearm line with its grip 15 % behind the hand; tool_ at 78 %
        // lies near the bristle tip.
        const QPointF grip = hand - dirPic * (l * 0.15);
        drawPaintBrush(p_, grip, l, armAngle, orDefault(P_.heldColor, QColor(220, 40, 40)));
        tool_ = grip + dirPic * (l * 0.78);
        hasTool_ = true;
        box = QRectF(std::min(grip.x(), tool_.x()), std::min(grip.y(), tool_.y()),
                     std::fabs(tool_.x() - grip.x()), std::fabs(tool_.y() - grip.y())).adjusted(-4 * s, -4 * s, 4 * s, 4 * s);
        break;
    }
    case Held::PaintTin: {
        const double h = 17 * s;
        // The tin's base sits 1.45 tin heights below the hand, and the handle arc peaks about 1.33
        // heights above the base, so the tin hangs just below the hand.
        const QPointF base = hand + QPointF(0, h * 1.45);
        drawPaintTin(p_, base, h, orDefault(P_.heldColor, QColor(220, 40, 40)));
        box = QRectF(base.x() - h * 0.6, base.y() - h * 1.5, h * 1.2, h * 1.5);
        break;
    }
    case Held::Pointer: {
        const double l = 44 * s;
        // A 44-unit stick along the forearm, starting 3 units behind the hand; its tip is the tool
        // point. The width adds 1.5 px to the scaled width, so even a small figure's stick stays
        // at least that thick.
        const QPointF tip = hand + dirPic * l;
        QPainterPath stick = polyline({hand - dirPic * 3 * s, tip});
        fillPath(p_, strokeShape(stick, 2.6 * s + 1.5), QColor(150, 95, 45), kThin);
        tool_ = tip;
        hasTool_ = true;
        // normalized() gives a positive width and height whichever way the stick points.
        box = QRectF(hand, tip).normalized();
        break;
    }
    case Held::Sack: {
        const double h = 32 * s;
        const QPointF shoulder = M(a.shoulder);
        // The sack sits 55 % of the way from shoulder to hand; in side view it is pushed behind
        // the back, from the front outward on the hand's own side.
        QPointF c = shoulder + (hand - shoulder) * 0.55;
        if (r_.side)
            c += QPointF(-8 * s * r_.mirror, 0);   // sticks out behind the back
        else
            c += QPointF((a.hand.x() > 0 ? 7 : -7) * s, 0);
        drawSack(p_, c, h);
        box = QRectF(c.x() - h * 0.45, c.y() - h / 2, h * 0.9, h);
        break;
    }
    case Held::Pencil: {
        const double l = 12 * s;
        // The pencil's tip is ahead of the hand; drawPencil extends from the tip along +x, so
        // turning it by armAngle + 180 lays the body back toward the hand.
        const QPointF tip = hand + dirPic * (l * 0.55);
        drawPencil(p_, tip, l, armAngle + 180);
        tool_ = tip;
        hasTool_ = true;
        box = QRectF(hand, tip).normalized().adjusted(-3 * s, -3 * s, 3 * s, 3 * s);
        break;
    }
    case Held::ExtinguisherNozzle: {
        // Nozzle tip 9 units beyond the hand; the horn widens from 1.6 to 3 units either side of
        // the forearm line.
        const QPointF tip = hand + dirPic * (9 * s);
        // The nozzle: a short black horn pointing along the arm.
        QPainterPath horn;
        const QPointF n(-dirPic.y(), dirPic.x());
        horn.moveTo(hand - dirPic * 2 * s + n * 1.6 * s);
        horn.lineTo(tip + n * 3.0 * s);
        horn.lineTo(tip - n * 3.0 * s);
        horn.lineTo(hand - dirPic * 2 * s - n * 1.6 * s);
        horn.closeSubpath();
        fillPath(p_, horn, QColor(45, 45, 50));
        tool_ = tip;
        hasTool_ = true;
        box = QRectF(hand, tip).normalized().adjusted(-4 * s, -4 * s, 4 * s, 4 * s);
        break;
    }
    // The drill is placed from the rig rather than from a hand and is drawn by draw().
    case Held::PneumaticDrill:
        return;
    }
    // The first box replaces an empty heldRect_; later ones are united with it, so two held
    // objects give one box around both.
    heldRect_ = heldRect_.isEmpty() ? box : heldRect_.united(box);
}

void PersonPainter::drawChair()
{
    // A chair only in the seated side view: back behind the hips, two legs, then the seat drawn
    // last over the leg tops, 4.5 units below the near hip.
    if (!(P_.pose == Pose::SittingAtDesk && r_.side))
        return;
    const double seat = r_.nearLeg.hip.y() + 4.5;
    const double x = r_.nearLeg.hip.x();
    const QColor wood(150, 95, 50);
    QPainterPath back = rectPath(QRectF(x - 12, seat - 26, 4.5, 26), 1.5);
    fillLocal(back, shade(wood, 0.1));
    QPainterPath legs;
    legs.moveTo(x - 9, seat); legs.lineTo(x - 10, -0.5);
    legs.moveTo(x + 10, seat); legs.lineTo(x + 11, -0.5);
    limb(legs, 2.6, shade(wood, 0.1), Qt::FlatCap);
    fillLocal(rectPath(QRectF(x - 12, seat - 1, 25, 4.5), 1.5), wood);
}

void PersonPainter::drawDeskOrLectern()
{
    // Lectern or desk centred under the desk rectangle and drawn in front of the figure; sizes
    // come from the rig's rectangle converted to pixels.
    if (r_.lectern) {
        // Lectern height: the top at -60 (side) or -58 (front) plus 2 gives 62 or 60 units.
        const double h = -r_.desk.top() + 2;
        const QPointF base = M(QPointF(r_.desk.center().x(), 0));
        drawLectern(p_, base, px(h), true);
        return;
    }
    if (!r_.hasDesk)
        return;
    const QPointF floor = M(QPointF(r_.desk.center().x(), 0));
    const double w = px(r_.desk.width());
    // A side-view school desk is sized by height and mirrored to the figure's facing; a side-view
    // office desk turns its screen left when the figure faces right.
    if (r_.deskKind == Desk::School && r_.side) {
        drawSchoolDeskSide(p_, floor, px(-r_.desk.top()), r_.mirror > 0);
    } else if (r_.deskKind == Desk::School) {
        drawSchoolDesk(p_, floor, w);
    } else {
        const bool toLeft = r_.side ? r_.mirror > 0 : false;
        drawOfficeDesk(p_, floor, w, true, toLeft);
    }
}

// ---------------------------------------------------------------------------------------------
// Head and face

void PersonPainter::drawHairBack()
{
    // Hair that falls behind the head and shoulders, in head units, for the curly, bob and long
    // styles; any other style returns without drawing. The shape is still built under a space
    // helmet, which then skips the fill.
    const double R = r_.R;
    const bool side = r_.side;
    const double sx = side ? -2.5 : 0;   // long hair falls behind a turned head
    QPainterPath hair;
    // WindingFill makes the overlapping ellipses and rectangles one solid area, which simplified()
    // then turns into a single outline.
    hair.setFillRule(Qt::WindingFill);
    switch (P_.hair) {
    case HairStyle::LongCurly: {
        // A solid mop with a bumpy edge: a core and a ring of curls down to the shoulders.
        hair.addEllipse(QPointF(sx, 0), R + 2.5, R * 1.04 + 2.5);
        hair.addRect(QRectF(sx - R - 5.5, 0, 2 * R + 11, R * 1.25));
        // Thirteen curls at 17.5° steps from -195° to 15°, running from just below the left side
        // over the top of the head to just below the right side, angles growing clockwise as y
        // points down.
        for (int i = 0; i <= 12; ++i) {
            const double a = (-195 + i * (210.0 / 12)) * kPi / 180.0;
            hair.addEllipse(QPointF(sx + std::cos(a) * (R + 2.6), std::sin(a) * (R * 1.04 + 2.6)), 4.4, 4.4);
        }
        // Three curls down each side, then four along the bottom edge at 1.25 R.
        for (int k = 0; k < 3; ++k) {
            hair.addEllipse(QPointF(sx - R - 2.6, 3 + k * 5.0), 4.3, 4.3);
            hair.addEllipse(QPointF(sx + R + 2.6, 3 + k * 5.0), 4.3, 4.3);
        }
        for (int k = 0; k < 4; ++k)
            hair.addEllipse(QPointF(sx - R - 1 + k * (2 * R + 2) / 3, R * 1.25), 3.6, 3.6);
        hair.setFillRule(Qt::WindingFill);
        hair = hair.simplified();
        break;
    }
    case HairStyle::Bob:
        // Bob: a rounded cap ending 0.56 R below the centre, plus a strip reaching 0.62 R down.
        hair.addRoundedRect(QRectF(sx - R - 2.6, -R - 2.2, 2 * R + 5.2, 2 * R * 0.78 + 2.2), R * 0.9, R * 0.9);
        hair.addRect(QRectF(sx - R - 2.6, -1, 2 * R + 5.2, R * 0.62));
        hair = hair.simplified();
        break;
    case HairStyle::Long:
        // Long: a cap the full height of the head plus a panel hanging 1.75 R below its centre
        // line.
        hair.addRoundedRect(QRectF(sx - R - 2.4, -R - 2.2, 2 * R + 4.8, 2 * R + 2), R * 0.9, R * 0.9);
        hair.addRoundedRect(QRectF(sx - R - 2.6, -2, 2 * R + 5.2, R * 1.75), 3, 3);
        hair = hair.simplified();
        break;
    default:
        return;
    }
    if (P_.headwear == Headwear::SpaceHelmet)
        return;
    fillHead(hair, P_.hairColor);
}

void PersonPainter::drawHairFront()
{
    // Hair drawn over the skull, in head units. head is the skull enlarged by 1.4 units, so the
    // hair outline sits just outside the skull's own; below(y) is a large rectangle ending at
    // height y, so head ∩ below(y) keeps the part of the head above y.
    const double R = r_.R;
    const bool side = r_.side;
    const bool back = r_.back;
    QPainterPath hair;
    hair.setFillRule(Qt::WindingFill);
    QPainterPath head = ellipsePath(QPointF(0, 0), R + 1.4, R * 1.04 + 1.4);
    auto below = [&](double y) { return rectPath(QRectF(-3 * R, -3 * R, 6 * R, 3 * R + y)); };
    const Headwear hw = P_.headwear;
    // Hats that cover the crown: under them short hair shows only as sideburns and back, and the
    // long styles draw no front hair.
    const bool hatted = hw == Headwear::HardHat || hw == Headwear::Fedora || hw == Headwear::FireHelmet ||
                        hw == Headwear::Mortarboard;
    switch (P_.hair) {
    case HairStyle::None:
    case HairStyle::Bald:
        return;
    // Balding: a band round the back seen from behind, a patch over the ear from the side, two
    // small tufts near the temples from the front.
    case HairStyle::Balding: {
        if (back) {
            hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.15, 4 * R, R * 0.85)));
        } else if (side) {
            hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.45, R * 1.5, R * 1.1)));
            hair = hair.subtracted(ellipsePath(QPointF(-R * 0.25, R * 0.05), R * 0.3, R * 0.3));
        } else {
            hair.addEllipse(QPointF(-R * 0.9, -R * 0.28), R * 0.2, R * 0.36);
            hair.addEllipse(QPointF(R * 0.9, -R * 0.28), R * 0.2, R * 0.36);
            hair = hair.simplified();
        }
        break;
    }
    case HairStyle::Short: {
        if (hatted) {
            // Only the sideburns and the back below the hat.
            if (side) {
                hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.5, R * 1.62, R * 0.95)));
                hair = hair.subtracted(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.3, R * 0.36));
            } else if (back) {
                hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.5, 4 * R, R * 1.05)));
            } else {
                hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.5, 4 * R, R * 0.45)));
                hair = hair.subtracted(ellipsePath(QPointF(0, R * 0.1), R * 0.8, R));
            }
        } else if (back) {
            hair = head.intersected(below(R * 0.55));
        } else if (side) {
            QPainterPath cap = head.intersected(below(-R * 0.5));
            QPainterPath backPart = head.intersected(rectPath(QRectF(-2 * R, -R, R * 1.35, R * 1.55)));
            hair = cap.united(backPart);
            hair = hair.subtracted(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.3, R * 0.36));  // the ear
            // A forward swoop of the fringe.
            hair = hair.united(ellipsePath(QPointF(R * 0.5, -R * 0.6), R * 0.42, R * 0.15));
        } else {
            QPainterPath cap = head.intersected(below(-R * 0.5));
            cap = cap.united(ellipsePath(QPointF(-R * 0.3, -R * 0.6), R * 0.55, R * 0.14));
            cap = cap.united(ellipsePath(QPointF(R * 0.45, -R * 0.64), R * 0.45, R * 0.12));
            // Sideburns: strips down both sides of the face to 0.05 R below the centre line.
            QPainterPath burns = head.intersected(rectPath(QRectF(-R - 2, -R * 0.5, R * 0.32 + 2, R * 0.55)))
                                     .united(head.intersected(rectPath(QRectF(R * 0.68, -R * 0.5, R * 0.32 + 2, R * 0.55))));
            hair = cap.united(burns);
        }
        break;
    }
    case HairStyle::LongCurly: {
        if (hatted)
            return;
        if (back) {
            hair = head;
        } else {
            // Six curls along the hairline, every other one raised by 0.1 R, merged with the cap
            // above -0.6 R.
            for (int i = 0; i < 6; ++i) {
                const double x = (side ? -R * 0.7 : -R * 0.78) + i * (side ? R * 0.3 : R * 0.31);
                hair.addEllipse(QPointF(x, -R * 0.62 - (i % 2) * R * 0.1), R * 0.3, R * 0.3);
            }
            hair = hair.simplified().united(head.intersected(below(-R * 0.6)));
        }
        break;
    }
    case HairStyle::Bob:
    case HairStyle::Long: {
        if (hatted)
            return;
        if (back) {
            hair = head;
        } else if (side) {
            hair = head.intersected(below(-R * 0.5));
            hair = hair.united(head.intersected(rectPath(QRectF(-2 * R, -R, R * 1.2, R * 1.6))));
            // Cut out around the ear so it shows through the hair.
            hair = hair.subtracted(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.28, R * 0.33));
        } else {
            hair = head.intersected(below(-R * 0.5));
            // Side locks down past the cheeks.
            hair = hair.united(rectPath(QRectF(-R - 1.4, -R * 0.5, R * 0.3 + 1.4, R * 1.05), 1.4));
            hair = hair.united(rectPath(QRectF(R * 0.7, -R * 0.5, R * 0.3 + 1.4, R * 1.05), 1.4));
        }
        break;
    }
    }
    // Under a space helmet only short and balding hair is filled; curly, bob and long hair return
    // without drawing.
    if (hw == Headwear::SpaceHelmet && P_.hair != HairStyle::Short && P_.hair != HairStyle::Balding)
        return;
    fillHead(hair.simplified(), P_.hairColor);
    // Curl marks: three small loops along the fringe, each a 270° arc.
    if (P_.hair == HairStyle::LongCurly && !back) {
        // A few curl marks.
        QPainterPath curls;
        for (int i = 0; i < 3; ++i) {
            const double x = -R * 0.5 + i * R * 0.5;
            curls.moveTo(x - R * 0.1, -R * 0.65);
            curls.arcTo(QRectF(x - R * 0.1, -R * 0.75, R * 0.2, R * 0.2), 180, -270);
        }
        p_.setPen(inkPen(kThin - 0.4));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(curls));
    }
}

void PersonPainter::drawHead()
{
    // Head in back-to-front order: antennae, ears, skull, face, bald shine. Front-view ears are
    // drawn before the skull, so only their outer halves show.
    const double R = r_.R;
    // Antennae behind the head.
    if (P_.antennae) {
        for (int sgn : {-1, 1}) {
            // Stalk bases start inside the skull outline, which is drawn afterwards and hides
            // them.
            const double bx = r_.side ? (sgn < 0 ? -R * 0.2 : R * 0.35) : sgn * R * 0.45;
            QPainterPath stalk;
            stalk.moveTo(bx, -R * 0.8);
            stalk.quadTo(bx + sgn * R * 0.15, -R * 1.4, bx + sgn * R * 0.45, -R * 1.75);
            // The stalk is stroked after mapping to the head frame, so its 1.8-unit width is
            // converted to pixels with px().
            fillPath(p_, strokeShape(H(stalk), px(1.8)), shade(P_.skin, 0.1));
            fillHead(ellipsePath(QPointF(bx + sgn * R * 0.45, -R * 1.8), R * 0.2, R * 0.2), QColor(250, 200, 40));
        }
    }
    // Ears.
    if (P_.headwear != Headwear::SpaceHelmet) {
        if (r_.side) {
            fillHead(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
        } else {
            fillHead(ellipsePath(QPointF(-R * 0.98, R * 0.05), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
            fillHead(ellipsePath(QPointF(R * 0.98, R * 0.05), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
        }
    }
    // The skull: a slightly tall circle; a side view gets a chin and nose bump.
    QPainterPath skull = ellipsePath(QPointF(0, 0), R, R * 1.04);
    // Side view: a small ellipse at the front is merged into the skull as the nose.
    if (r_.side && !r_.back) {
        skull = skull.united(ellipsePath(QPointF(R * 0.98, R * 0.08), R * 0.2, R * 0.16));  // nose
    }
    fillHead(skull, P_.skin);
    if (r_.side && !r_.back && !P_.antennae && P_.headwear != Headwear::SpaceHelmet) {
        // The ear sits on the side of the head: redraw it over the skull.
        fillHead(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.2, R * 0.26), shade(P_.skin, 0.04), kThin);
    }
    if (!r_.back)
        drawFace();
    // Bald and balding heads get a light arc on the crown, stroked in a strong tint of the skin.
    if (P_.hair == HairStyle::Bald || P_.hair == HairStyle::Balding) {
        // A shine on the bald top.
        QPainterPath shine;
        shine.moveTo(-R * 0.35, -R * 0.72);
        shine.quadTo(0, -R * 0.88, R * 0.3, -R * 0.75);
        QPen pen(tint(P_.skin, 0.6), px(1.3));
        pen.setCapStyle(Qt::RoundCap);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(shine));
    }
}

void PersonPainter::drawFace()
{
    // Face features in head units: cheeks, eyes, brows, nose, mouth by expression, facial hair,
    // eyewear, and sweat for a worried face. In side view both eyes sit toward +x and the far one,
    // eyeR, is drawn narrower.
    const double R = r_.R;
    const bool side = r_.side;
    const Expression ex = P_.expression;
    // Feature positions: eyes, nose, mouth centre.
    const double eyeY = -R * 0.08;
    const QPointF eyeL = side ? QPointF(R * 0.16, eyeY) : QPointF(-R * 0.36, eyeY);
    const QPointF eyeR = side ? QPointF(R * 0.63, eyeY) : QPointF(R * 0.36, eyeY);
    const QPointF mouth(side ? R * 0.55 : 0, R * 0.5);
    const double eyeRx = R * 0.17, eyeRy = R * 0.21;

    // Cheeks.
    p_.setPen(Qt::NoPen);
    // Translucent red cheeks, drawn without outline.
    p_.setBrush(QColor(240, 120, 120, 70));
    if (!side) {
        p_.drawPath(H(ellipsePath(QPointF(-R * 0.58, R * 0.33), R * 0.17, R * 0.12)));
        p_.drawPath(H(ellipsePath(QPointF(R * 0.58, R * 0.33), R * 0.17, R * 0.12)));
    } else {
        p_.drawPath(H(ellipsePath(QPointF(R * 0.35, R * 0.33), R * 0.17, R * 0.12)));
    }

    // Eyes (white with a pupil), or the eyewear that hides them.
    const bool dark = P_.eyewear == Eyewear::Sunglasses;
    // No eyes are drawn under sunglasses or goggles; their lenses are drawn further down instead.
    if (!dark && P_.eyewear != Eyewear::Goggles) {
        for (QPointF e : {eyeL, eyeR}) {
            const double scale = side && e == eyeR ? 0.82 : 1.0;
            const double ry = (ex == Expression::Laugh) ? eyeRy * 0.35 : eyeRy * scale;
            // Laughing eyes are closed upward arcs and skip the white and the pupil.
            if (ex == Expression::Laugh) {
                // Happy closed eyes: upward arcs.
                QPainterPath arc;
                arc.moveTo(e + QPointF(-eyeRx, R * 0.04));
                arc.quadTo(e + QPointF(0, -R * 0.2), e + QPointF(eyeRx, R * 0.04));
                p_.setPen(inkPen(kThin + 0.4));
                p_.setBrush(Qt::NoBrush);
                p_.drawPath(H(arc));
                continue;
            }
            fillHead(ellipsePath(e, eyeRx * scale, ry), Qt::white, kThin);
            // Pupils look forward in side view; thinking and puzzled faces look up, a worried one
            // slightly up.
            QPointF look(side ? eyeRx * 0.35 : 0, 0);
            if (ex == Expression::Thinking || ex == Expression::Puzzled)
                look += QPointF(side ? 0 : eyeRx * 0.3, -ry * 0.45);
            if (ex == Expression::Worried)
                look += QPointF(0, -ry * 0.1);
            p_.setPen(Qt::NoPen);
            p_.setBrush(kInk);
            p_.drawPath(H(ellipsePath(e + look, eyeRx * 0.55 * scale, ry * 0.55)));
            if (P_.female) {
                // Two lashes at the outer corner.
                const double out = side ? 1 : (e.x() < 0 ? -1 : 1);
                QPainterPath lash;
                const QPointF corner = e + QPointF(out * eyeRx * 0.8 * scale, -ry * 0.6);
                lash.moveTo(corner);
                lash.lineTo(corner + QPointF(out * R * 0.1, -R * 0.06));
                lash.moveTo(corner + QPointF(-out * eyeRx * 0.4, -ry * 0.3));
                lash.lineTo(corner + QPointF(out * R * 0.02, -R * 0.11));
                p_.setPen(inkPen(kThin - 0.2));
                p_.setBrush(Qt::NoBrush);
                p_.drawPath(H(lash));
            }
        }
    }
    // Eyebrows.
    {
        QPainterPath b;
        // Each brow runs from its outer to its inner end 0.27 R above the eye, raised by the given
        // lifts: Worried lifts the inner ends by 0.12 R for a sad slant, Shouting lowers them by
        // 0.08 R for a frown.
        auto brow = [&](QPointF e, double innerLift, double outerLift, bool leftOfFace) {
            const double inner = leftOfFace ? eyeRx * 1.2 : -eyeRx * 1.2;
            const double outer = -inner;
            b.moveTo(e + QPointF(outer, -R * 0.27 - outerLift));
            b.lineTo(e + QPointF(inner, -R * 0.27 - innerLift));
        };
        double in = 0, out = 0;
        switch (ex) {
        case Expression::Worried: in = R * 0.12; out = -R * 0.04; break;
        case Expression::Shouting: in = -R * 0.08; out = R * 0.06; break;
        case Expression::Thinking: in = R * 0.04; out = R * 0.04; break;
        default: break;
        }
        brow(eyeL, in, out, true);
        brow(eyeR, in, out, false);
        // Puzzled replaces both brows: one almost flat and one high curved arch over the other
        // eye.
        if (ex == Expression::Puzzled) {
            b = QPainterPath();
            brow(eyeL, -R * 0.02, -R * 0.02, true);
            QPainterPath raised;
            raised.moveTo(eyeR + QPointF(-eyeRx * 1.2, -R * 0.42));
            raised.quadTo(eyeR + QPointF(0, -R * 0.58), eyeR + QPointF(eyeRx * 1.3, -R * 0.46));
            b.addPath(raised);
        }
        // Goggles or a fedora remove the brows entirely, whatever the expression.
        if (P_.eyewear == Eyewear::Goggles || P_.headwear == Headwear::Fedora)
            b = QPainterPath();
        // Brow colour is the hair colour darkened by a quarter, or darkened skin on a head with no
        // hair.
        QPen pen(shade(P_.hair == HairStyle::Bald || P_.hair == HairStyle::None ? shade(P_.skin, 0.45) : P_.hairColor, 0.25),
                 px(1.25));
        pen.setCapStyle(Qt::RoundCap);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(b));
    }
    // Nose.
    if (!side) {
        // The front nose is a short hook line; the side view's nose is the bump on the skull.
        QPainterPath n;
        n.moveTo(R * 0.02, R * 0.05);
        n.quadTo(R * 0.16, R * 0.26, -R * 0.02, R * 0.28);
        p_.setPen(inkPen(kThin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(n));
    }

    // Mouth.
    const double mw = R * 0.3;
    QPainterPath m;
    // Mouth lines use a thicker pen; female faces colour it as lips.
    auto stroke = [&](const QPainterPath& path) {
        QPen pen = inkPen(kThin + 0.4);
        if (P_.female)
            pen.setColor(QColor(185, 45, 70));   // coloured lips
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(path));
    };
    const QColor mouthIn(120, 28, 40);
    switch (ex) {
    case Expression::Neutral:
        m.moveTo(mouth + QPointF(-mw * 0.6, 0));
        m.lineTo(mouth + QPointF(mw * 0.6, 0));
        stroke(m);
        break;
    case Expression::Smile:
    case Expression::Thinking:
        if (ex == Expression::Thinking) {
            m.moveTo(mouth + QPointF(-mw * 0.5, R * 0.04));
            m.quadTo(mouth + QPointF(0, -R * 0.02), mouth + QPointF(mw * 0.5, -R * 0.06));
        } else {
            m.moveTo(mouth + QPointF(-mw, -R * 0.08));
            m.quadTo(mouth + QPointF(0, R * 0.2), mouth + QPointF(mw, -R * 0.08));
        }
        stroke(m);
        break;
    case Expression::Laugh:
    // TongueOut is a smile with a small tongue at one corner; the tongue is filled first, so the
    // mouth line crosses it.
    case Expression::TongueOut: {
        if (ex == Expression::TongueOut) {
            m.moveTo(mouth + QPointF(-mw, -R * 0.06));
            m.quadTo(mouth + QPointF(0, R * 0.12), mouth + QPointF(mw, -R * 0.06));
            // The tongue at the corner of the mouth.
            QPainterPath t;
            const QPointF tc = mouth + QPointF(side ? mw * 0.6 : mw * 0.45, R * 0.1);
            t.addRoundedRect(QRectF(tc.x() - R * 0.11, tc.y() - R * 0.06, R * 0.22, R * 0.24), R * 0.1, R * 0.1);
            fillHead(t, QColor(240, 100, 120), kThin);
            stroke(m);
            break;
        }
        // Laugh: an open mouth filled dark, then teeth across its top and a tongue at its bottom
        // drawn clipped to it, then the outline redrawn over them.
        QPainterPath open;
        open.moveTo(mouth + QPointF(-mw * 1.15, -R * 0.1));
        open.lineTo(mouth + QPointF(mw * 1.15, -R * 0.1));
        open.quadTo(mouth + QPointF(mw * 0.9, R * 0.38), mouth + QPointF(0, R * 0.38));
        open.quadTo(mouth + QPointF(-mw * 0.9, R * 0.38), mouth + QPointF(-mw * 1.15, -R * 0.1));
        open.closeSubpath();
        fillHead(open, mouthIn, kThin + 0.2);
        p_.save();
        p_.setClipPath(H(open));
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        p_.drawPath(H(rectPath(QRectF(mouth.x() - mw * 1.2, mouth.y() - R * 0.12, mw * 2.4, R * 0.12))));
        p_.setBrush(QColor(240, 110, 120));
        p_.drawPath(H(ellipsePath(mouth + QPointF(0, R * 0.36), mw * 0.7, R * 0.14)));
        p_.restore();
        p_.setPen(inkPen(kThin + 0.2));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(open));
        break;
    }
    case Expression::Worried: {
        m.moveTo(mouth + QPointF(-mw, R * 0.06));
        m.cubicTo(mouth + QPointF(-mw * 0.4, -R * 0.08), mouth + QPointF(mw * 0.2, R * 0.1),
                  mouth + QPointF(mw, -R * 0.02));
        stroke(m);
        break;
    }
    case Expression::Puzzled: {
        m.moveTo(mouth + QPointF(-mw * 0.6, R * 0.02));
        m.quadTo(mouth + QPointF(0, -R * 0.02), mouth + QPointF(mw * 0.6, R * 0.08));
        stroke(m);
        break;
    }
    // Shouting: an oval open mouth, narrower in side view, with a teeth band clipped into its
    // upper part.
    case Expression::Shouting: {
        QPainterPath open = side ? ellipsePath(mouth + QPointF(R * 0.05, R * 0.08), mw * 0.7, R * 0.22)
                                 : ellipsePath(mouth + QPointF(0, R * 0.08), mw * 0.95, R * 0.26);
        fillHead(open, mouthIn, kThin + 0.2);
        p_.save();
        p_.setClipPath(H(open));
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        p_.drawPath(H(rectPath(QRectF(mouth.x() - mw, mouth.y() - R * 0.2, 2 * mw, R * 0.1))));
        p_.restore();
        p_.setPen(inkPen(kThin + 0.2));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(open));
        break;
    }
    }

    // Facial hair.
    const QColor fh = orDefault(P_.facialHairColor, P_.hairColor);
    // Facial hair falls back to the hair colour when its own colour is unset.
    if (P_.facialHair == FacialHair::Beard) {
        QPainterPath beard;
        if (side) {
            beard.moveTo(-R * 0.05, R * 0.0);
            beard.cubicTo(-R * 0.12, R * 0.75, R * 0.3, R * 1.32, R * 0.78, R * 1.28);
            beard.quadTo(R * 1.08, R * 1.1, R * 1.0, R * 0.45);
            beard.quadTo(R * 0.6, R * 0.28, R * 0.3, R * 0.3);
            beard.quadTo(R * 0.08, R * 0.25, -R * 0.05, R * 0.0);
        } else {
            beard.moveTo(-R * 0.97, -R * 0.05);
            beard.cubicTo(-R * 1.0, R * 0.8, -R * 0.55, R * 1.32, 0, R * 1.4);
            beard.cubicTo(R * 0.55, R * 1.32, R * 1.0, R * 0.8, R * 0.97, -R * 0.05);
            beard.cubicTo(R * 0.8, R * 0.32, R * 0.55, R * 0.32, R * 0.3, R * 0.33);
            beard.quadTo(0, R * 0.28, -R * 0.3, R * 0.33);
            beard.cubicTo(-R * 0.55, R * 0.32, -R * 0.8, R * 0.32, -R * 0.97, -R * 0.05);
        }
        beard.closeSubpath();
        // The mouth area is cut out of the beard, so the mouth drawn earlier stays visible.
        beard = beard.subtracted(ellipsePath(mouth + QPointF(0, R * 0.04), mw * 0.95, R * 0.13));
        fillHead(beard, fh, kThin + 0.4);
    }
    if (P_.facialHair == FacialHair::Goatee) {
        QPainterPath g;
        g.moveTo(mouth + QPointF(-mw * 0.55, R * 0.16));
        g.lineTo(mouth + QPointF(mw * 0.55, R * 0.16));
        g.lineTo(mouth + QPointF(0, R * 0.55));
        g.closeSubpath();
        fillHead(g, fh, kThin);
    }
    // Every kind of facial hair includes a moustache, narrower with a goatee.
    if (P_.facialHair != FacialHair::None) {
        QPainterPath mo;
        const QPointF c = mouth + QPointF(0, -R * 0.16);
        const double w = P_.facialHair == FacialHair::Goatee ? mw * 0.9 : mw * 1.25;
        mo.moveTo(c + QPointF(0, -R * 0.05));
        mo.cubicTo(c + QPointF(-w * 0.5, -R * 0.14), c + QPointF(-w, -R * 0.04), c + QPointF(-w * 1.05, R * 0.1));
        mo.quadTo(c + QPointF(-w * 0.5, R * 0.02), c + QPointF(0, R * 0.06));
        mo.quadTo(c + QPointF(w * 0.5, R * 0.02), c + QPointF(w * 1.05, R * 0.1));
        mo.cubicTo(c + QPointF(w, -R * 0.04), c + QPointF(w * 0.5, -R * 0.14), c + QPointF(0, -R * 0.05));
        mo.closeSubpath();
        fillHead(mo, fh, kThin);
    }

    // Eyewear.
    switch (P_.eyewear) {
    case Eyewear::None:
        break;
    case Eyewear::Glasses:
    case Eyewear::Sunglasses: {
        // Sunglasses: dark rounded lenses with a glint; glasses: thin round frames with a faint
        // blue fill. The bridge and arms are drawn before the frames, which sit over their ends.
        const bool sun = P_.eyewear == Eyewear::Sunglasses;
        QPainterPath frames;
        const double gr = R * 0.25;
        for (QPointF e : {eyeL, eyeR}) {
            const double sc = side && e == eyeR ? 0.8 : 1.0;
            if (sun)
                frames.addRoundedRect(QRectF(e.x() - gr * 1.15 * sc, e.y() - gr * 0.85, gr * 2.3 * sc, gr * 1.7), gr * 0.6, gr * 0.6);
            else
                frames.addEllipse(e, gr * sc, gr * 0.92);
        }
        QPainterPath bridge;
        bridge.moveTo(eyeL + QPointF(side ? gr * 0.8 : gr, -R * 0.03));
        bridge.quadTo((eyeL + eyeR) / 2 + QPointF(0, -R * 0.1), eyeR + QPointF(-gr, -R * 0.03));
        // Side view has one arm running back toward the ear; the front view has one per side out
        // to the head's edge.
        if (side) {
            bridge.moveTo(eyeL + QPointF(-gr * 0.8, -R * 0.02));
            bridge.lineTo(QPointF(-R * 0.1, -R * 0.02));
        } else {
            bridge.moveTo(eyeL + QPointF(-gr, -R * 0.02));
            bridge.lineTo(QPointF(-R * 0.95, -R * 0.05));
            bridge.moveTo(eyeR + QPointF(gr, -R * 0.02));
            bridge.lineTo(QPointF(R * 0.95, -R * 0.05));
        }
        p_.setPen(inkPen(kThin + 0.2));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(bridge));
        if (sun) {
            fillHead(frames, QColor(25, 25, 35), kThin + 0.2);
            p_.setPen(QPen(QColor(255, 255, 255, 150), px(0.8), Qt::SolidLine, Qt::RoundCap));
            QPainterPath glint;
            for (QPointF e : {eyeL, eyeR}) {
                glint.moveTo(e + QPointF(-gr * 0.5, -gr * 0.2));
                glint.lineTo(e + QPointF(-gr * 0.1, -gr * 0.5));
            }
            p_.drawPath(H(glint));
        } else {
            p_.setBrush(QColor(220, 235, 255, 60));
            p_.setPen(inkPen(kThin + 0.2));
            p_.drawPath(H(frames));
        }
        break;
    }
    case Eyewear::Goggles: {
        QPainterPath strap;
        strap.addRect(QRectF(-R * 1.02, eyeY - R * 0.12, 2.04 * R, R * 0.24));
        // The goggle strap is cut to a slightly enlarged skull ellipse, so it never overhangs the
        // head.
        fillHead(strap.intersected(ellipsePath(QPointF(0, 0), R + 0.5, R * 1.04 + 0.5)), QColor(70, 60, 50), kThin);
        for (QPointF e : {eyeL, eyeR}) {
            const double sc = side && e == eyeR ? 0.8 : 1.0;
            fillHead(ellipsePath(e, R * 0.3 * sc, R * 0.3), QColor(110, 90, 60), kThin + 0.4);
            fillHead(ellipsePath(e, R * 0.2 * sc, R * 0.2), QColor(160, 220, 240), kThin);
            p_.setPen(Qt::NoPen);
            p_.setBrush(kInk);
            p_.drawPath(H(ellipsePath(e + QPointF(side ? R * 0.04 : 0, 0), R * 0.08 * sc, R * 0.09)));
            p_.setBrush(QColor(255, 255, 255, 200));
            p_.drawPath(H(ellipsePath(e + QPointF(-R * 0.08, -R * 0.08), R * 0.045, R * 0.045)));
        }
        break;
    }
    }

    // Sweat drops for a worried face.
    if (ex == Expression::Worried) {
        // A teardrop with its point at (0, -1.5 size) and a round bottom, turned by angle and
        // placed at c.
        auto drop = [&](QPointF c, double size, double angle) {
            QPainterPath d;
            d.moveTo(0, -size * 1.5);
            d.cubicTo(size * 0.5, -size * 0.6, size, -size * 0.1, size, size * 0.3);
            d.arcTo(QRectF(-size, -size * 0.7, 2 * size, 2 * size), 0, -180);
            d.cubicTo(-size, -size * 0.1, -size * 0.5, -size * 0.6, 0, -size * 1.5);
            QTransform t = QTransform().rotate(angle) * QTransform::fromTranslate(c.x(), c.y());
            fillHead(t.map(d), QColor(120, 200, 250), kThin);
        };
        drop(QPointF(side ? -R * 1.15 : -R * 1.3, -R * 0.55), R * 0.16, -25);
        drop(QPointF(R * 1.35, -R * 0.75), R * 0.15, 25);
        drop(QPointF(side ? R * 1.45 : R * 1.4, -R * 0.05), R * 0.12, 35);
    }
}

void PersonPainter::drawHeadwear()
{
    // Hats in head units, drawn over the hair. The space helmet is drawn later by draw() over
    // everything; ear defenders go on top of any hat.
    const double R = r_.R;
    const bool side = r_.side;
    const Headwear hw = P_.headwear;
    const QColor hc = P_.hatColor;
    switch (hw) {
    case Headwear::None:
        break;
    // Hard hat: a dome, a slightly darker brim across it, and a ridge line down its middle.
    case Headwear::HardHat: {
        QPainterPath dome;
        dome.moveTo(-R * 0.98, -R * 0.32);
        dome.cubicTo(-R * 1.0, -R * 1.45, R * 1.0, -R * 1.45, R * 0.98, -R * 0.32);
        dome.closeSubpath();
        fillHead(dome, hc);
        QPainterPath brim = rectPath(QRectF(side ? -R * 1.1 : -R * 1.25, -R * 0.42, side ? R * 2.55 : R * 2.5, R * 0.24), R * 0.1);
        fillHead(brim, shade(hc, 0.08));
        QPainterPath ridge;
        ridge.moveTo(side ? R * 0.05 : 0, -R * 1.15);
        ridge.lineTo(side ? R * 0.2 : 0, -R * 0.45);
        p_.setPen(inkPen(kThin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(ridge));
        break;
    }
    case Headwear::Fedora: {
        QPainterPath crown;
        crown.moveTo(-R * 0.82, -R * 0.5);
        crown.cubicTo(-R * 0.9, -R * 1.3, -R * 0.5, -R * 1.45, 0, -R * 1.25);
        crown.cubicTo(R * 0.5, -R * 1.45, R * 0.9, -R * 1.3, R * 0.82, -R * 0.5);
        crown.closeSubpath();
        fillHead(crown, hc);
        // The fedora band: a dark strip across the lower crown.
        fillHead(rectPath(QRectF(-R * 0.84, -R * 0.78, R * 1.68, R * 0.26)), shade(hc, 0.45), kThin + 0.4);
        QPainterPath brim;
        brim.moveTo(-R * 1.45, -R * 0.38);
        brim.quadTo(0, -R * 0.72, R * 1.45, -R * 0.38);
        brim.quadTo(0, -R * 0.5, -R * 1.45, -R * 0.38);
        brim.closeSubpath();
        // The brim is a crescent united with a flat ellipse along the hat's base.
        fillHead(brim.united(ellipsePath(QPointF(0, -R * 0.5), R * 1.35, R * 0.17)), shade(hc, 0.05));
        break;
    }
    case Headwear::Mortarboard: {
        QPainterPath cap;
        cap.moveTo(-R * 0.9, -R * 0.45);
        cap.cubicTo(-R * 0.95, -R * 1.15, R * 0.95, -R * 1.15, R * 0.9, -R * 0.45);
        cap.closeSubpath();
        fillHead(cap, hc);
        QPainterPath board;
        // Board: a diamond above the cap, with a button, a cord and a tassel hanging to one side.
        board.moveTo(-R * 1.5, -R * 1.05);
        board.lineTo(0, -R * 1.35);
        board.lineTo(R * 1.5, -R * 1.05);
        board.lineTo(0, -R * 0.8);
        board.closeSubpath();
        fillHead(board, shade(hc, 0.05));
        fillHead(ellipsePath(QPointF(0, -R * 1.08), R * 0.1, R * 0.07), QColor(240, 200, 50), kThin);
        QPainterPath cord;
        cord.moveTo(0, -R * 1.08);
        cord.lineTo(R * 1.15, -R * 0.98);
        cord.lineTo(R * 1.2, -R * 0.45);
        p_.setPen(QPen(QColor(240, 200, 50), px(0.9), Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(cord));
        QPainterPath tassel;
        tassel.moveTo(R * 1.12, -R * 0.55);
        tassel.lineTo(R * 1.28, -R * 0.55);
        tassel.lineTo(R * 1.34, -R * 0.12);
        tassel.lineTo(R * 1.06, -R * 0.12);
        tassel.closeSubpath();
        fillHead(tassel, QColor(240, 200, 50), kThin);
        break;
    }
    case Headwear::FireHelmet: {
        // A dome with a long back brim and a badge at the front.
        QPainterPath brim;
        if (side) {
            brim.moveTo(R * 1.1, -R * 0.5);
            brim.quadTo(0, -R * 0.62, -R * 1.25, -R * 0.1);
            brim.lineTo(-R * 1.45, R * 0.1);
            brim.quadTo(-R * 0.2, -R * 0.35, R * 1.1, -R * 0.34);
            brim.closeSubpath();
        } else {
            brim.addEllipse(QPointF(0, -R * 0.42), R * 1.4, R * 0.22);
        }
        QPainterPath dome;
        dome.moveTo(-R * 0.98, -R * 0.4);
        dome.cubicTo(-R * 1.02, -R * 1.5, R * 1.02, -R * 1.5, R * 0.98, -R * 0.4);
        dome.closeSubpath();
        // The brim is filled first, so the dome covers its middle.
        fillHead(brim, shade(hc, 0.1));
        fillHead(dome, hc);
        QPainterPath comb;
        comb.moveTo(side ? -R * 0.7 : 0, -R * 1.08);
        comb.quadTo(side ? 0 : 0, -R * 1.28, side ? R * 0.7 : 0, -R * 1.05);
        p_.setPen(inkPen(kThin));
        p_.setBrush(Qt::NoBrush);
        // The comb line is built for both views but stroked only in side view.
        if (side)
            p_.drawPath(H(comb));
        QPainterPath badge;
        const QPointF bc(side ? R * 0.72 : 0, -R * 0.82);
        badge.moveTo(bc + QPointF(0, -R * 0.26));
        badge.lineTo(bc + QPointF(R * 0.2, -R * 0.08));
        badge.lineTo(bc + QPointF(R * 0.14, R * 0.2));
        badge.lineTo(bc + QPointF(-R * 0.14, R * 0.2));
        badge.lineTo(bc + QPointF(-R * 0.2, -R * 0.08));
        badge.closeSubpath();
        fillHead(badge, QColor(250, 210, 60), kThin);
        break;
    }
    case Headwear::SpaceHelmet:
        break;  // drawn over everything, see draw()
    }
    if (P_.earDefenders) {
        QPainterPath band;
        band.moveTo(-R * 1.02, -R * 0.05);
        band.cubicTo(-R * 1.15, -R * 1.35, R * 1.15, -R * 1.35, R * 1.02, -R * 0.05);
        if (side) {
            band = QPainterPath();
            band.moveTo(-R * 0.42, 0);
            band.cubicTo(-R * 0.3, -R * 0.7, -R * 0.15, -R * 1.1, R * 0.05, -R * 1.08);
        }
        // The band is stroked in picture pixels; the cups go over it, one on the visible side in
        // side view and one per side from the front.
        fillPath(p_, strokeShape(H(band), px(2.2)), shade(P_.earDefenderColor, 0.2));
        if (side) {
            fillHead(rectPath(QRectF(-R * 0.7, -R * 0.32, R * 0.56, R * 0.8), R * 0.2), P_.earDefenderColor);
        } else {
            fillHead(rectPath(QRectF(-R * 1.3, -R * 0.35, R * 0.48, R * 0.8), R * 0.2), P_.earDefenderColor);
            fillHead(rectPath(QRectF(R * 0.82, -R * 0.35, R * 0.48, R * 0.8), R * 0.2), P_.earDefenderColor);
        }
    }
}

void PersonPainter::draw()
{
    // Paints the figure back to front; each step may cover earlier ones, so changing the order
    // changes what is hidden. Antialiasing and all other state changes are undone by the final
    // restore.
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    const bool side = r_.side;
    const Held near = P_.held;
    const Held far = P_.farHeld;

    drawChair();
    // Things behind the body: the far arm of a turned figure, its object, and the extinguisher.
    if (near == Held::ExtinguisherNozzle) {
        // The extinguisher stands behind the figure with its hose ending at the near hand;
        // heldRect_ is assigned here and later held objects unite with it.
        const double h = 40 * r_.s;
        const QPointF base = M(QPointF(side ? -16 : -24, 0));
        const QPointF hand = M(r_.nearArm.hand);
        const QPointF dir = unit(M(r_.nearArm.hand) - M(r_.nearArm.elbow));
        drawFireExtinguisher(p_, base, h, hand - dir * 2 * r_.s);
        heldRect_ = QRectF(base.x() - h * 0.25, base.y() - h, h * 0.5, h);
    }
    // A far hand on the head or hat is drawn after the head, which would otherwise hide it.
    const bool farHandOnHead = r_.farArm.kind == Arm::HoldHat || r_.farArm.kind == Arm::OnHead;
    // Side view: the far arm and, unless the near hand holds a two-handed object or the far one
    // holds a sack, its object go behind the body.
    if (side) {
        drawArmStroke(r_.farArm, true);
        if (!twoHanded(near) && far != Held::Sack)
            drawHeld(far, r_.farArm, r_.nearArm, false);
        if (!farHandOnHead)
            drawHand(r_.farArm, true);
    }
    // Long hair falls behind the body in front and side views; in a back view it is drawn after
    // the head instead and covers it.
    if (!r_.back)
        drawHairBack();
    // Far leg before near leg, so the near one overlaps.
    drawLeg(r_.farLeg, true);
    drawShoe(r_.farLeg, true);
    drawLeg(r_.nearLeg, false);
    drawShoe(r_.nearLeg, false);
    drawNeck();
    drawTorso();
    drawLowerGarment();
    drawCollarAndTie();
    if (r_.back) {
        drawHead();
        drawHairBack();
        drawHairFront();
        drawHeadwear();
    } else {
        drawHead();
        drawHairFront();
        drawHeadwear();
    }
    // Space helmet: a collar ring at the shoulders and a translucent bubble 1.42 R in radius over
    // the whole head, with a white glint.
    if (P_.headwear == Headwear::SpaceHelmet) {
        const QPointF c = r_.head + QPointF(side ? 0.5 : 0, 0.5);
        const double rr = r_.R * 1.42;
        QPainterPath ring = ellipsePath(r_.upper.map(QPointF(side ? 1 : 0, r_.shoulderY + 1)), r_.R * 0.95, r_.R * 0.3);
        fillLocal(ring, QColor(200, 202, 210));
        QPainterPath bubble = ellipsePath(c, rr, rr);
        p_.setPen(inkPen());
        p_.setBrush(QColor(190, 225, 250, 80));
        p_.drawPath(M(bubble));
        QPainterPath glint;
        glint.moveTo(c + QPointF(-rr * 0.65, -rr * 0.25));
        glint.quadTo(c + QPointF(-rr * 0.6, -rr * 0.65), c + QPointF(-rr * 0.2, -rr * 0.75));
        QPen gp(QColor(255, 255, 255, 220), px(1.8), Qt::SolidLine, Qt::RoundCap);
        p_.setPen(gp);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(M(glint));
    }

    if (side && farHandOnHead)
        drawHand(r_.farArm, true);
    if (side && far == Held::Sack)
        drawHeld(far, r_.farArm, r_.nearArm, false);   // a sack under the arm shows beside the body
    // The arms in front: both for a front or back view, the near one for a turned figure.
    const bool two = twoHanded(near);
    // Front or back view: both arm strokes, then objects, then hands, so each hand lies over the
    // handle it grips; a two-handed object is drawn once from the near hand.
    if (!side) {
        drawArmStroke(r_.farArm, false);
        drawArmStroke(r_.nearArm, false);
        if (!two) {
            drawHeld(far, r_.farArm, r_.nearArm, false);
            drawHeld(near, r_.nearArm, r_.farArm, false);
        } else {
            drawHeld(near, r_.nearArm, r_.farArm, true);
        }
        drawHand(r_.farArm, false);
        drawHand(r_.nearArm, false);
    } else {
        drawArmStroke(r_.nearArm, false);
        if (two)
            drawHeld(near, r_.nearArm, r_.farArm, true);
        else
            drawHeld(near, r_.nearArm, r_.farArm, false);
        // In side view a two-handed object covers the far hand drawn behind the body, so that hand
        // is drawn again on top.
        if (two)
            drawHand(r_.farArm, true);
        drawHand(r_.nearArm, false);
    }
    // Every bent-over figure reports the drill tip as its tool point, with or without a drill.
    if (P_.pose == Pose::BentOver) {
        tool_ = M(r_.drillTip);
        hasTool_ = true;
    }
    // The drill replaces heldRect_ instead of adding to it, and both hands are drawn again over
    // its handle.
    if (r_.drill) {
        const QPointF tip = M(r_.drillTip);
        drawPneumaticDrill(p_, tip, px(50));
        tool_ = tip;
        hasTool_ = true;
        heldRect_ = QRectF(tip.x() - px(14), tip.y() - px(50), px(28), px(50));
        drawHand(r_.farArm, true);
        drawHand(r_.nearArm, false);
    }
    // The desk or lectern comes last, in front of the figure's lower body.
    drawDeskOrLectern();
    p_.restore();
}

PersonPoints PersonPainter::points()
{
    // Anchor points of the figure in picture pixels.
    PersonPoints pts;
    pts.headCentre = M(r_.head);
    pts.headRadius = px(r_.R);
    // Top of the head in head units: the skull top at 1.08 R, raised for hats, a bare curly mop, a
    // space helmet or antennae; later checks win, so antennae override all the others.
    double topY = -r_.R * 1.08;
    if (P_.headwear == Headwear::HardHat || P_.headwear == Headwear::FireHelmet) topY = -r_.R * 1.3;
    if (P_.headwear == Headwear::Fedora) topY = -r_.R * 1.4;
    if (P_.headwear == Headwear::Mortarboard) topY = -r_.R * 1.36;
    if (P_.headwear == Headwear::SpaceHelmet) topY = -r_.R * 1.42;
    if (P_.hair == HairStyle::LongCurly && P_.headwear == Headwear::None) topY = -r_.R * 1.45;
    if (P_.antennae) topY = -r_.R * 2.0;
    pts.headTop = H(0, topY);
    // The same mouth centre that drawFace uses.
    pts.mouth = H(r_.side ? r_.R * 0.55 : 0, r_.R * 0.5);
    pts.nearHand = M(r_.nearArm.hand);
    pts.farHand = M(r_.farArm.hand);
    pts.nearShoulder = M(r_.nearArm.shoulder);
    pts.farShoulder = M(r_.farArm.shoulder);
    // mapRect returns a bounding rectangle, so the desk box keeps a positive width when T mirrors
    // x.
    if (r_.hasDesk || r_.lectern)
        pts.deskTop = r_.T.mapRect(r_.desk);
    // Compute the held objects' boxes and the tool point by a dry run on a scratch image.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    {
        QPainter sp(&scratch);
        // A second painter for the same Person draws everything onto one pixel, since heldRect_
        // and tool_ are only set while drawing; with no tool, the near hand is reported as the
        // tool point.
        PersonPainter dry(sp, P_);
        dry.draw();
        pts.tool = dry.hasTool_ ? dry.tool_ : pts.nearHand;
        pts.heldRect = dry.heldRect_;
    }
    return pts;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Public person functions

Person alienCreature(QPointF feet, double height)
{
    // A preset Person: green skin, antennae, goggles, shorts and a flask held up; every field not
    // set here keeps its Person default.
    Person a;
    a.feet = feet;
    a.height = height;
    a.skin = QColor(120, 200, 80);
    a.hair = HairStyle::None;
    a.antennae = true;
    a.eyewear = Eyewear::Goggles;
    a.expression = Expression::Smile;
    a.top = Top::TShirt;
    a.topColor = QColor(190, 240, 150);
    a.bottom = Bottom::Shorts;
    a.bottomColor = QColor(50, 90, 200);
    a.shoeColor = QColor(90, 60, 40);
    a.pose = Pose::HoldingUp;
    a.held = Held::Flask;
    return a;
}

Person astronaut(QPointF feet, double height)
{
    // A preset floating figure in a space suit and helmet.
    Person a;
    a.feet = feet;
    a.height = height;
    a.top = Top::SpaceSuit;
    a.headwear = Headwear::SpaceHelmet;
    a.hair = HairStyle::Short;
    a.expression = Expression::Smile;
    a.pose = Pose::Floating;
    return a;
}

void drawPerson(QPainter& p, const Person& person)
{
    // Builds the rig and draws in one go; nothing is kept between calls.
    PersonPainter(p, person).draw();
}

PersonPoints personPoints(const Person& person)
{
    // points() draws only on its own scratch image, so nothing is painted through this painter.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter sp(&scratch);
    return PersonPainter(sp, person).points();
}

// Each of these helpers computes every point, including the dry-run drawing, for the one value it
// returns.
QPointF headPoint(const Person& person) { return personPoints(person).headCentre; }
QPointF headTopPoint(const Person& person) { return personPoints(person).headTop; }
QPointF handPoint(const Person& person, bool nearHand)
{
    const PersonPoints pts = personPoints(person);
    return nearHand ? pts.nearHand : pts.farHand;
}

// ---------------------------------------------------------------------------------------------
// Props. Each is drawn in its own nominal units (about 100 for its main length).

void drawPipeWrench(QPainter& p, QPointF grip, double length, double angleDeg)
{
    // Along +x from the grip: red handle, steel frame with a fixed heel jaw, a sliding hook jaw
    // on a shank, and the knurled adjusting nut. The jaws open toward -y.
    PropFrame f(p, grip, length / 100.0, angleDeg);
    // Prop units: the grip is the origin and the tool runs along +x to about 108 for a length of
    // 100, so length 46 gives a scale of 0.46.
    const QColor steel(175, 182, 195), red(205, 45, 40);
    f.fill(rectPath(QRectF(-22, -6, 84, 12), 6), red);
    // Shank of the hook jaw, then the frame over it.
    f.fill(rectPath(QRectF(60, -4.5, 44, 9), 1.5), tint(steel, 0.2));
    // The frame is drawn after the shank so it covers the shank's root; its upright between x 70
    // and 80 is the fixed heel jaw.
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
    // The hook jaw sits past the nut at x 94 to 108, its zigzag inner edge forming teeth toward
    // the heel jaw.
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
    teeth.moveTo(80, -24);
    teeth.lineTo(83, -21);
    teeth.lineTo(80.6, -18);
    teeth.lineTo(83, -15);
    teeth.lineTo(81, -12);
    f.stroke(teeth, kInk, kThin);
    // Knurled nut on the shank.
    f.fill(rectPath(QRectF(84, -11, 11, 22), 3), shade(steel, 0.18));
    QPainterPath knurl;
    // Two grooves across the nut.
    for (int i = 0; i < 2; ++i) {
        knurl.moveTo(87.5 + i * 4, -9);
        knurl.lineTo(87.5 + i * 4, 9);
    }
    f.stroke(knurl, kInk, kThin);
}

void drawPneumaticDrill(QPainter& p, QPointF bitTip, double height)
{
    // Origin at the bit tip on the ground; everything extends upward to -100 units, so height
    // spans from the tip to the top of the T handle.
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
        ribs.moveTo(-12, -72 + i * 10);
        ribs.lineTo(12, -72 + i * 10);
    }
    f.stroke(ribs, kInk, kThin);
    // T handle.
    f.fill(rectPath(QRectF(-4, -94, 8, 14), 1), dark);
    f.fill(rectPath(QRectF(-30, -100, 60, 9), 4.5), dark);
    // Darker grips at both ends of the handle bar.
    f.fill(rectPath(QRectF(-30, -100, 14, 9), 4.5), QColor(40, 40, 45));
    f.fill(rectPath(QRectF(16, -100, 14, 9), 4.5), QColor(40, 40, 45));
}

QPointF microscopeEyepiece(QPointF baseCentre, double height, bool facingLeft)
{
    // Picture position of the eyepiece top that drawMicroscope draws with the same arguments: 19
    // units to the side and 100 up, so height 80 facing right gives an offset of (15.2, -80).
    const double k = height / 100.0;
    return baseCentre + QPointF((facingLeft ? -19 : 19) * k, -100 * k);
}

void drawMicroscope(QPainter& p, QPointF baseCentre, double height, bool facingLeft)
{
    // Drawn with the eyepiece leaning to the left; mirrored for a user on the right.
    PropFrame f(p, baseCentre, height / 100.0, 0, !facingLeft);
    // Parts back to front: foot, C-shaped arm, stage, tube, objective, eyepiece, focus knob.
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
    arm.moveTo(20, -10);
    arm.cubicTo(30, -35, 30, -60, 8, -78);
    f.bar(arm, 12, body);
    // Stage.
    f.fill(rectPath(QRectF(-26, -40, 44, 6), 2), light);
    // Tube leaning left, eyepiece on top.
    QPainterPath tube;
    tube.moveTo(-2, -46);
    tube.lineTo(-18, -92);
    f.bar(tube, 13, light, Qt::FlatCap);
    f.fill(rectPath(QRectF(-8, -52, 10, 10), 2), steel);  // objective
    // The eyepiece is tilted -19° to follow the tube and placed at its top end.
    QTransform t = QTransform().rotate(-19) * QTransform::fromTranslate(-19, -96);
    f.fill(t.map(rectPath(QRectF(-7, -6, 14, 10), 2)), QColor(40, 40, 45));
    // Focus knob.
    f.fill(ellipsePath(QPointF(20, -52), 7, 7), steel);
}

void drawTestTubeRack(QPainter& p, QPointF baseCentre, double width)
{
    // 100 units wide; the back rail comes first and the front rails last, so the tubes look as if
    // they stand inside the rack.
    PropFrame f(p, baseCentre, width / 100.0);
    const QColor wood(190, 130, 70);
    const QColor liquids[] = {QColor(240, 90, 90), QColor(90, 200, 110), QColor(80, 140, 240), QColor(250, 200, 50)};
    // Back rail, tubes, front rail.
    f.fill(rectPath(QRectF(-48, -40, 96, 8), 2), shade(wood, 0.1));
    // Four tubes 22 units apart, centred on the middle at -33, -11, 11 and 33.
    for (int i = 0; i < 4; ++i) {
        const double x = -33 + i * 22;
        QPainterPath tube;
        tube.moveTo(x - 7, -58);
        tube.lineTo(x - 7, -12);
        // The rounded bottom: a half circle from 180° through 270°, the bottom in Qt's angle
        // convention, reaching down to y = -5.
        tube.arcTo(QRectF(x - 7, -19, 14, 14), 180, 180);
        tube.lineTo(x + 7, -58);
        QPainterPath glass = tube;
        glass.closeSubpath();
        f.fill(glass, QColor(235, 245, 250));
        // The liquid is the glass cut by a rectangle whose top alternates between -40 and -32, so
        // neighbouring tubes show different levels.
        QPainterPath liquid = glass.intersected(rectPath(QRectF(x - 10, -40 + (i % 2) * 8, 20, 40)));
        f.fill(liquid, liquids[i], kThin);
        f.fill(rectPath(QRectF(x - 8.5, -61, 17, 4), 1.5), QColor(235, 245, 250), kThin);
    }
    f.fill(rectPath(QRectF(-50, -22, 100, 9), 2), wood);
    f.fill(rectPath(QRectF(-50, -4, 100, 6), 2), wood);
    f.fill(rectPath(QRectF(-50, -22, 6, 24), 1), shade(wood, 0.1));
    f.fill(rectPath(QRectF(44, -22, 6, 24), 1), shade(wood, 0.1));
}

void drawPaintBrush(QPainter& p, QPointF grip, double length, double angleDeg, const QColor& paint)
{
    // Along +x: wooden handle from the grip, ferrule, bristles dipped in paint.
    PropFrame f(p, grip, length / 100.0, angleDeg);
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
    // Paint covers the bristles from x = 68 to the tip.
    QPainterPath wet = bristles.intersected(rectPath(QRectF(68, -12, 30, 24)));
    f.fill(wet, paint, kThin);
}

void drawPaintTin(QPainter& p, QPointF baseCentre, double height, const QColor& paint)
{
    // Origin at the base centre; the tin is 88 units tall and the handle arc peaks near 133,
    // stroked first so the tin body covers its ends.
    PropFrame f(p, baseCentre, height / 100.0);
    // Handle arc.
    QPainterPath handle;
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
    // The open top is an ellipse filled with a darker shade of the paint.
    f.fill(ellipsePath(QPointF(0, -88), 48, 12), shade(paint, 0.1));
    // Label band and a drip.
    QPainterPath band;
    band.moveTo(-48, -62);
    band.quadTo(0, -50, 48, -62);
    band.lineTo(48, -30);
    band.quadTo(0, -18, -48, -30);
    band.closeSubpath();
    f.fill(band, paint, kThin);
    // A drip runs down from the rim over the label band.
    QPainterPath drip;
    drip.moveTo(20, -84);
    drip.lineTo(20, -64);
    drip.arcTo(QRectF(14, -70, 12, 12), 0, -180);
    drip.lineTo(14, -84);
    drip.closeSubpath();
    f.fill(drip, paint, kThin);
}

void drawBriefcase(QPainter& p, QPointF handle, double width, const QColor& color)
{
    // Origin at the top of the handle, width 100 units; the handle goes first so the case covers
    // its feet.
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
    f.fill(rectPath(QRectF(-8, 28, 16, 12), 2), QColor(240, 200, 80), kThin);
}

void drawHammer(QPainter& p, QPointF grip, double length, double angleDeg)
{
    // Along +x: wooden handle from the grip, steel head across the end.
    PropFrame f(p, grip, length / 100.0, angleDeg);
    // Handle from -28 to 88 along +x; the head crosses it between x 82 and 104 with a curved claw
    // below and a darker strike face on top.
    f.fill(rectPath(QRectF(-28, -6, 116, 12), 6), QColor(180, 115, 55));
    QPainterPath head;
    head.moveTo(82, -30);
    head.lineTo(104, -30);
    head.lineTo(104, 18);
    head.quadTo(100, 34, 88, 42);
    head.lineTo(92, 18);
    head.lineTo(82, 18);
    head.closeSubpath();
    f.fill(head, QColor(150, 158, 170));
    f.fill(rectPath(QRectF(80, -36, 26, 8), 2), QColor(120, 128, 140));
}

void drawClipboard(QPainter& p, QPointF centre, double height, double angleDeg)
{
    // Board 76 × 100 units around the centre, with a white sheet, six ruled lines of which the
    // last is shorter, and the clip on the top edge.
    PropFrame f(p, centre, height / 100.0, angleDeg);
    f.fill(rectPath(QRectF(-38, -50, 76, 100), 5), QColor(170, 115, 60));
    f.fill(rectPath(QRectF(-31, -40, 62, 84)), Qt::white, kThin);
    QPainterPath lines;
    for (int i = 0; i < 6; ++i) {
        lines.moveTo(-24, -26 + i * 11);
        lines.lineTo(i == 5 ? 4 : 22, -26 + i * 11);
    }
    f.stroke(lines, QColor(110, 130, 170), 2.0);
    f.fill(rectPath(QRectF(-16, -56, 32, 14), 3), QColor(190, 196, 205));
}

void drawPaper(QPainter& p, QPointF centre, double width, double height, double angleDeg)
{
    // Scale 1, because width and height are already pixels; the top right corner is folded by 18 %
    // of the width.
    PropFrame f(p, centre, 1.0, angleDeg);
    const QRectF r(-width / 2, -height / 2, width, height);
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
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
    // About one line per 9 px of height but at least 3, spread over 62 % of the height from 28 %
    // down; height 49.6 gives 5 lines about 6.2 px apart, the last one shorter.
    const int n = std::max(3, int(height / 9));
    for (int i = 0; i < n; ++i) {
        const double y = r.top() + height * 0.28 + i * (height * 0.62 / n);
        lines.moveTo(r.left() + width * 0.16, y);
        lines.lineTo(r.right() - width * (i == n - 1 ? 0.45 : 0.16), y);
    }
    f.stroke(lines, QColor(120, 130, 160), 2.0);
}

void drawLongSheet(QPainter& p, QPointF leftHand, QPointF rightHand, double height)
{
    // A wide white sheet between the hands; beyond each hand it rolls over into a curl.
    p.save();
    // Works directly in picture pixels without a PropFrame; save and restore put back the caller's
    // pen and brush.
    const double h = height;
    const double curl = h * 0.28;
    // The sheet reaches 5 % of its height beyond each hand; its top and bottom edges bow between
    // the hands.
    const QPointF a = leftHand + QPointF(-h * 0.05, 0);
    const QPointF b = rightHand + QPointF(h * 0.05, 0);
    QPainterPath sheet;
    sheet.moveTo(a + QPointF(0, -h * 0.55));
    sheet.quadTo((a + b) / 2 + QPointF(0, -h * 0.66), b + QPointF(0, -h * 0.55));
    sheet.lineTo(b + QPointF(0, h * 0.45));
    sheet.quadTo((a + b) / 2 + QPointF(0, h * 0.36), a + QPointF(0, h * 0.45));
    sheet.closeSubpath();
    fillPath(p, sheet, QColor(252, 252, 248));
    // Curled ends: rolls of paper standing upright at both sides.
    for (int sgn : {-1, 1}) {
        // Each roll is 1.4 curl wide and centred 0.7 curl outside the sheet's end, so its inner
        // edge meets that end; curl is 0.28 of the height.
        const QPointF c = (sgn < 0 ? a : b) + QPointF(sgn * curl * 0.7, -h * 0.05);
        QPainterPath roll;
        roll.addRoundedRect(QRectF(c.x() - curl * 0.7, c.y() - h * 0.58, curl * 1.4, h * 1.08), curl * 0.7, curl * 0.5);
        fillPath(p, roll, QColor(238, 236, 228));
        QPainterPath spiral;
        spiral.addEllipse(QPointF(c.x(), c.y() - h * 0.4), curl * 0.42, curl * 0.3);
        QPen pen = inkPen(kThin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(spiral);
    }
    // Faint drawing lines on the sheet.
    QPainterPath lines;
    // Three faint lines across the sheet, the last about half as long.
    const double w = b.x() - a.x();
    for (int i = 0; i < 3; ++i) {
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
    // Back cover with a tab, a white sheet showing at the top, the front cover and a pale label,
    // each drawn over the last.
    PropFrame f(p, centre, height / 100.0, angleDeg);
    QPainterPath back;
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
    f.fill(rectPath(QRectF(-34, -44, 66, 20)), Qt::white, kThin);
    f.fill(rectPath(QRectF(-40, -34, 80, 84), 3), color);
    f.fill(rectPath(QRectF(-20, -12, 40, 14), 2), tint(color, 0.6), kThin);
}

void drawFlask(QPainter& p, QPointF baseCentre, double height, const QColor& liquid)
{
    // Conical flask, 100 units from base to neck top.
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
    // The liquid is the glass below y = -42, filled without outline.
    QPainterPath liquidPath = glass.intersected(rectPath(QRectF(-60, -42, 120, 50)));
    f.fill(liquidPath, liquid, 0);
    QPainterPath surface;
    surface.moveTo(-25, -42);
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
    // The first four bubbles lie in the liquid; the other five rise through the neck and above it
    // up to 142 units, which drawHeld's flask box of 1.7 heights still covers.
    const double sizes[] = {5, 4, 3.5, 3, 3, 4, 5, 4, 6};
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
    // k converts the 100-unit body height to pixels.
    const double k = height / 100.0;
    // The hose first, in picture pixels, from the valve to the nozzle.
    const QPointF valve = baseCentre + QPointF(6 * k, -100 * k);
    QPainterPath hose;
    hose.moveTo(valve);
    // The hose leaves the valve sideways and reaches the nozzle from 40 units below it; it is
    // drawn before the body, whose valve block then covers its start.
    hose.cubicTo(valve + QPointF(24 * k, -6 * k), nozzleTip + QPointF(0, 40 * k), nozzleTip);
    p.save();
    // Stroke width 6k + 1 px, so even a small extinguisher's hose is at least a pixel wide.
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
    f.bar(lever, 5, QColor(50, 50, 55));
    f.fill(rectPath(QRectF(-2, -104, 12, 10), 2), QColor(50, 50, 55));
}

void drawSack(QPainter& p, QPointF centre, double height, const QString& label)
{
    // Burlap body, a darker tied neck and a cord band, then the label.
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
    for (const QString& w : words.size() > 1 ? words : QStringList{label}) {
        const double tw = textWidth(w, font);
        QFont ft = font;
        if (tw > 60)
            ft.setPixelSize(int(20 * 60 / tw));
        const double wd = textWidth(w, ft);
        QPainterPath tp = textPath(w, ft, QPointF(-wd / 2, y));
        f.fill(tp, QColor(40, 100, 40), 0);
        y += 24;
    }
}

void drawLectern(QPainter& p, QPointF baseCentre, double height, bool microphone)
{
    // Origin at the foot centre; the slanted top board ends at -104 units.
    PropFrame f(p, baseCentre, height / 100.0);
    const QColor wood(160, 100, 50);
    // Foot, column, slanted top.
    f.fill(rectPath(QRectF(-40, -10, 80, 10), 3), shade(wood, 0.15));
    QPainterPath column;
    column.moveTo(-28, -10);
    column.lineTo(28, -10);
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
    // The microphone neck rises from the top board and its head is tilted -20°.
    if (microphone) {
        QPainterPath neck;
        neck.moveTo(22, -104);
        neck.cubicTo(24, -112, 16, -116, 6, -117);
        f.bar(neck, 3, QColor(60, 60, 66));
        QTransform t = QTransform().rotate(-20) * QTransform::fromTranslate(2, -118);
        f.fill(t.map(rectPath(QRectF(-9, -5, 14, 10), 5)), QColor(45, 45, 50));
    }
}

void drawSchoolDesk(QPainter& p, QPointF floorCentre, double width)
{
    // An old-fashioned wooden desk seen from the front: slanted lid, deep front panel, iron legs.
    const double k = width / 100.0;
    // 100 units wide; legs and feet come first so the lid and front panel cover their tops.
    PropFrame f(p, floorCentre, k);
    const QColor wood(165, 105, 55), iron(60, 60, 66);
    QPainterPath legs;
    legs.moveTo(-40, -40);
    legs.lineTo(-44, 0);
    legs.moveTo(40, -40);
    legs.lineTo(44, 0);
    f.bar(legs, 5, iron, Qt::FlatCap);
    f.fill(rectPath(QRectF(-50, -3, 20, 4), 2), iron, kThin);
    f.fill(rectPath(QRectF(30, -3, 20, 4), 2), iron, kThin);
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
    // Frame, shelf box, lid, then the back strip and inkwell up to -118 units; height maps 100
    // units to the given pixels.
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
    // The four-argument form turns the screen to the left.
    drawOfficeDesk(p, floorCentre, width, computer, true);
}

void drawOfficeDesk(QPainter& p, QPointF floorCentre, double width, bool computer, bool screenToLeft)
{
    // The desk is drawn in its own block, so its PropFrame restores the painter before the
    // computer's frame opens.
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
    // The computer uses 0.8 of the desk scale, shifted up by 0.2 × 66 desk units: its case bottom
    // at -66 computer units lands at 0.8 × 66 + 13.2 = 66 desk units, exactly on the desktop.
    // Mirroring follows screenToLeft.
    f.fill(rectPath(QRectF(-8, -80, 52, 14), 2), beige);
    f.fill(rectPath(QRectF(28, -76, 10, 3), 1), shade(beige, 0.25), 1.5);
    QPainterPath monitor;
    monitor.moveTo(-2, -134);
    monitor.lineTo(40, -128);
    monitor.lineTo(40, -84);
    monitor.lineTo(-2, -82);
    monitor.closeSubpath();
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
    // The screen sits inset on the monitor face.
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
    // Origin at the tip; the sharpened cone is 18 units long, the body reaches 86 and the eraser
    // 100.
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(18, -7);
    point.lineTo(18, 7);
    point.closeSubpath();
    f.fill(point, QColor(240, 210, 160));
    f.fill(rectPath(QRectF(18, -7, 68, 14)), QColor(250, 200, 40));
    f.fill(rectPath(QRectF(86, -7, 14, 14), 3), QColor(240, 140, 150));
}

// ---------------------------------------------------------------------------------------------
// Portraits

namespace {

// A neutral grey at the given level.
QColor grey(int v) { return QColor(v, v, v); }

// A portrait's own frame: 100 units wide, the picture area of the photograph.
class PortraitFrame {
public:
    // Clips to the picture area and scales it to 100 units wide; height() is the area's height in
    // those units, so a 200 × 260 area gives k = 2 and height 130.
    PortraitFrame(QPainter& p, const QRectF& area) : p_(p)
    {
        k_ = area.width() / 100.0;
        p_.save();
        p_.setClipRect(area);
        p_.translate(area.topLeft());
        p_.scale(k_, k_);
        h_ = area.height() / k_;
    }
    ~PortraitFrame() { p_.restore(); }
    double height() const { return h_; }
    // Fills with any brush and outlines px picture pixels wide in the line colour, by default 2.5
    // px dark grey; px of 0 or less leaves the edge open.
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
    QPainter& p_;
    double k_;
    double h_;
};

// Soft radial shading of a form: light from the upper left.
QBrush modelled(QPointF centre, double radius, int light, int dark)
{
    // The gradient's centre is moved up and left of the form, so the lit side is the upper left
    // and the form shades to dark at 1.35 times the radius.
    QRadialGradient g(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.35);
    g.setColorAt(0, grey(light));
    g.setColorAt(1, grey(dark));
    return QBrush(g);
}

// One portrait face in frame units: c and rx, ry place and size the head; tones are grey levels
// from 0 to 255.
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
    int hair = 220;         // hair tone
    double hairline = 0.68; // how far up the forehead the hair starts (fraction of ry)
};

// Paints a face front-on: ears first so the head covers their inner parts, then skin, hair, eyes,
// nose, mouth, and the optional beard, moustache and glasses.
void portraitHead(const PortraitFrame& f, const FaceSpec& s)
{
    const QPointF c = s.c;
    const double rx = s.rx, ry = s.ry;
    // Ears.
    for (int sgn : {-1, 1}) {
        QPainterPath ear = ellipsePath(c + QPointF(sgn * rx * 0.98, ry * 0.08), rx * 0.17, ry * 0.2);
        f.fill(ear, modelled(c + QPointF(sgn * rx, 0), rx * 0.2, s.skinLight - 15, s.skinDark - 10));
    }
    // Head: an egg, narrower at the jaw.
    QPainterPath head;
    // Egg-shaped head from four cubic segments, widest at the temples and narrowing to the chin at
    // ry.
    head.moveTo(c + QPointF(0, -ry));
    head.cubicTo(c + QPointF(rx * 0.62, -ry), c + QPointF(rx, -ry * 0.6), c + QPointF(rx, -ry * 0.05));
    head.cubicTo(c + QPointF(rx, ry * 0.5), c + QPointF(rx * 0.6, ry * 0.98), c + QPointF(0, ry));
    head.cubicTo(c + QPointF(-rx * 0.6, ry * 0.98), c + QPointF(-rx, ry * 0.5), c + QPointF(-rx, -ry * 0.05));
    head.cubicTo(c + QPointF(-rx, -ry * 0.6), c + QPointF(-rx * 0.62, -ry), c + QPointF(0, -ry));
    head.closeSubpath();
    f.fill(head, modelled(c, rx * 1.1, s.skinLight, s.skinDark));

    // Hair at the sides (and top, if not bald).
    if (s.bald) {
        // Bald: side tufts, a shine on the dome and two forehead lines.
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
        f.fill(shine, QColor(255, 255, 255, 110), 0);
        QPainterPath lines;
        for (int i = 0; i < 2; ++i) {
            lines.moveTo(c + QPointF(-rx * 0.38, -ry * (0.42 + i * 0.1)));
            lines.quadTo(c + QPointF(0, -ry * (0.48 + i * 0.1)), c + QPointF(rx * 0.38, -ry * (0.42 + i * 0.1)));
        }
        f.stroke(lines, grey(s.skinDark), 1.3);
    } else {
        QPainterPath hair;
        hair.moveTo(c + QPointF(-rx * 1.02, -ry * 0.05));
        hair.cubicTo(c + QPointF(-rx * 1.15, -ry * 0.8), c + QPointF(-rx * 0.6, -ry * 1.22), c + QPointF(rx * 0.1, -ry * 1.16));
        hair.cubicTo(c + QPointF(rx * 0.75, -ry * 1.12), c + QPointF(rx * 1.16, -ry * 0.7), c + QPointF(rx * 1.02, -ry * 0.05));
        const double hl = s.hairline;
        // The lower edge of the hair: a curve across the forehead about hairline × ry above the
        // centre.
        hair.quadTo(c + QPointF(rx * 0.92, -ry * (hl - 0.23)), c + QPointF(rx * 0.6, -ry * hl));
        hair.quadTo(c + QPointF(0, -ry * (hl + 0.1)), c + QPointF(-rx * 0.6, -ry * (hl - 0.02)));
        hair.quadTo(c + QPointF(-rx * 0.92, -ry * (hl - 0.23)), c + QPointF(-rx * 1.02, -ry * 0.05));
        hair.closeSubpath();
        f.fill(hair, modelled(c + QPointF(0, -ry), rx, s.hair, s.hair - 60), 1.8);
        QPainterPath strands;
        for (int i = 0; i < 6; ++i) {
            const double x = -rx * 0.75 + i * rx * 0.3;
            strands.moveTo(c + QPointF(x, -ry * (s.hairline + 0.05)));
            strands.quadTo(c + QPointF(x + rx * 0.2, -ry * 1.0), c + QPointF(x + rx * 0.45, -ry * 1.08));
        }
        // Strands are clipped to the hair shape so they never run onto the forehead.
        f.painter().save();
        f.painter().setClipPath(hair, Qt::IntersectClip);
        f.stroke(strands, grey(s.hair - 70), 1.2);
        f.painter().restore();
    }

    // Brows, eyes, nose.
    const double eyeY = -ry * 0.02;
    for (int sgn : {-1, 1}) {
        const QPointF e = c + QPointF(sgn * rx * 0.4, eyeY);
        QPainterPath socket = ellipsePath(e, rx * 0.22, ry * 0.1);
        f.fill(socket, grey(s.skinDark - 5), 0);
        QPainterPath lid;
        lid.moveTo(e + QPointF(-rx * 0.16, ry * 0.01));
        lid.quadTo(e + QPointF(0, -ry * 0.07), e + QPointF(rx * 0.16, ry * 0.01));
        lid.quadTo(e + QPointF(0, ry * 0.05), e + QPointF(-rx * 0.16, ry * 0.01));
        f.fill(lid, grey(235), 1.4);
        f.fill(ellipsePath(e + QPointF(0, ry * 0.005), rx * 0.055, ry * 0.04), grey(30), 0);
        QPainterPath brow;
        brow.moveTo(e + QPointF(-sgn * rx * 0.2, -ry * 0.13));
        brow.quadTo(e + QPointF(0, -ry * 0.2), e + QPointF(sgn * rx * 0.24, -ry * 0.13));
        // min(hair, 140) - 40 keeps the brows dark even for white hair: hair 220 gives a brow tone
        // of 100.
        f.stroke(brow, grey(std::min(s.hair, 140) - 40), 3.2);
        // Crow's feet for age.
        QPainterPath wr;
        wr.moveTo(e + QPointF(sgn * rx * 0.27, ry * 0.02));
        wr.lineTo(e + QPointF(sgn * rx * 0.36, ry * 0.0));
        wr.moveTo(e + QPointF(sgn * rx * 0.26, ry * 0.06));
        wr.lineTo(e + QPointF(sgn * rx * 0.34, ry * 0.09));
        f.stroke(wr, grey(s.skinDark - 10), 1.1);
    }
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

    // The beard's top edge runs under the nose, enclosing the mouth line, so a dark gap is drawn
    // over it again.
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
    // A beard always comes with a moustache; walrus makes it wider and droopier, 0.55 rx and 0.2
    // ry against 0.45 rx and 0.1 ry.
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
        for (int i = -3; i <= 3; ++i) {
            hairs.moveTo(m + QPointF(i * w * 0.22, -ry * 0.04));
            hairs.lineTo(m + QPointF(i * w * 0.3, ry * 0.04 + std::abs(i) * ry * 0.012));
        }
        f.stroke(hairs, grey(s.hair - 100), 1.0);
    }
    if (s.wireGlasses || s.roundGlasses) {
        QPainterPath g;
        // Wire glasses are smaller and finer than round ones.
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
        f.fill(g, QColor(255, 255, 255, 40), s.wireGlasses ? 2.0 : 2.8, grey(30));
        f.stroke(bridge, grey(30), s.wireGlasses ? 2.0 : 2.6);
    }
}

// Photograph finish: vignette and fine grain over the picture area.
void photoFinish(QPainter& p, const QRectF& area, quint32 seed, double vignette)
{
    // Darkens the edges with a radial vignette and sprinkles grain, clipped to the area, in
    // picture pixels.
    p.save();
    p.setClipRect(area);
    // Transparent out to 55 % of a radius 0.72 times the longer side, then darkening to alpha 255
    // × vignette at that radius; vignette 0.25 gives alpha 63.
    QRadialGradient g(area.center(), std::max(area.width(), area.height()) * 0.72);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, int(255 * vignette)));
    p.fillRect(area, g);
    Random rnd(seed);
    // One speck per 60 square pixels, e.g. 2000 for a 300 × 400 area; each is a 1.5 px square,
    // white or black, with a low alpha.
    const int n = int(area.width() * area.height() / 60);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const QPointF q(rnd.uniform(area.left(), area.right()), rnd.uniform(area.top(), area.bottom()));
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
    // Reflects each corner about x = 50 and adds both polygons as separate closed subpaths, so
    // corner (38, y) pairs with (62, y).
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
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(50 - topWidth / 2, top), QPointF(50 + topWidth / 2, top),
                               QPointF(50 + bottomWidth / 2, bottom), QPointF(50 - bottomWidth / 2, bottom)}));
    path.closeSubpath();
    return path;
}

void shoulders(const PortraitFrame& f, double top, double width, int tone)
{
    // The body runs from the neck down to 2 units past the frame's bottom edge, so no gap shows
    // there; at the bottom it spreads 0.52 × width to each side.
    const double H = f.height();
    QPainterPath body;
    body.moveTo(50 - width * 0.18, top);
    body.cubicTo(50 - width * 0.42, top + 2, 50 - width * 0.5, top + 10, 50 - width * 0.52, H + 2);
    body.lineTo(50 + width * 0.52, H + 2);
    body.cubicTo(50 + width * 0.5, top + 10, 50 + width * 0.42, top + 2, 50 + width * 0.18, top);
    body.closeSubpath();
    // A diagonal gradient lightens the top left by 25 and darkens the bottom right by 20, never
    // below 0.
    QLinearGradient g(QPointF(0, top), QPointF(100, H));
    g.setColorAt(0, grey(tone + 25));
    g.setColorAt(1, grey(std::max(0, tone - 20)));
    f.fill(body, g);
}

}  // namespace

void drawPortrait(QPainter& p, QRectF frame, PortraitKind kind)
{
    // Draws a framed photograph: drop shadow, cream card, the picture for the chosen kind inside
    // the border, the grain, then a dark line around the picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The photograph: a cream-white card border, a thin dark line, then the picture.
    const double border = std::max(8.0, frame.width() * 0.045);
    QRectF card = frame;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow comes first, offset 5 right and 6 down, so the card covers all of it but the
    // lower right edge.
    p.drawRect(card.translated(5, 6));
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(242, 238, 228));
    p.drawRect(card);
    const QRectF area = card.adjusted(border, border, -border, -border);

    switch (kind) {
    case PortraitKind::BaldWithGlassesAndMoustache: {
        // A grey poster-like drawing: flat pale background, bold forms.
        p.fillRect(area, grey(200));
        {
            // The PortraitFrame lives in an inner block, so its clip and scale are undone before
            // photoFinish, which works in picture pixels.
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
            // The neck starts above the chin, 0.7 ry below the head centre, and the head is drawn
            // last so it covers the neck's top.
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
            f.fill(mirroredPair({{50, neckTop + 13}, {42, neckTop + 9.5}, {42, neckTop + 17}}), grey(30), 1.5);  // bow
            f.fill(ellipsePath(QPointF(50, neckTop + 13), 2, 2.4), grey(20), 1.2);
            portraitHead(f, s);
        }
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
            // Bricks 17 × 7.5 units; every other row is offset by half a brick, and each row
            // starts one brick left of the frame so offset rows still reach the left edge. Tones
            // come from a Random seeded with 5.
            const double bh = 7.5, bw = 17;
            Random rnd(5);
            for (int row = 0; row * bh < H; ++row) {
                const double off = (row % 2) ? bw / 2 : 0;
                for (double x = -bw + off; x < 100; x += bw) {
                    const int v = rnd.range(95, 130);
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
            f.fill(centredTrapezoid(neckTop + 12, 4, H + 2, 8), grey(70), 1.6);  // the tie
            f.fill(rectPath(QRectF(47.5, neckTop + 10, 5, 4), 1), grey(60), 1.4);
            f.fill(mirroredPair({{50, neckTop + 12}, {40, neckTop + 6}, {42, neckTop + 15}}), grey(245), 1.6);  // collar
            f.fill(mirroredPair({{41, neckTop + 16}, {49, neckTop + 32}, {49, H + 2}, {34, H + 2}, {34, neckTop + 18}}),
                   grey(95), 1.6);  // waistcoat
            QPainterPath buttons;
            for (int i = 0; i < 3; ++i)
                buttons.addEllipse(QPointF(47.2, neckTop + 36 + i * 6), 0.9, 0.9);
            f.fill(buttons, grey(200), 0.8);
            f.fill(mirroredPair({{38, neckTop + 8}, {40, H + 2}, {24, H + 2}, {26, neckTop + 14}}), grey(50), 1.6);  // lapels
            portraitHead(f, s);
        }
        photoFinish(p, area, 37, 0.3);
        break;
    }
    }
    // The picture's edge line is drawn after the grain, so the grain never covers it.
    p.setPen(QPen(grey(40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
    p.restore();
}

}  // namespace art
