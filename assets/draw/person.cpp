/*
 * Turns a Person description into a posed, dressed cartoon figure painted with QPainter, and
 * reports where its head, hands, held props and tool end up in the picture. buildRig first solves
 * a skeleton in local units (100 tall, feet at the origin), placing ankles and hands at
 * pose-specific targets and bending knees and elbows with a two-bone solver. PersonPainter then
 * paints chair, limbs, body, clothing, head, face, headwear, props and desk back to front, mapping
 * body points through the rig transform and head points through a tilted head transform. drawHeld
 * records each prop's picture box and tool tip as a side effect of painting, so points() gets them
 * by painting a second time onto a throwaway 1x1 image. The public functions build preset people
 * or wrap these two paths.
 */
#include "person.h"

#include "ink.h"
#include "props.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

double len(QPointF v) { return std::hypot(v.x(), v.y()); }
// Returns v scaled to length 1. A vector shorter than 1e-9 has no usable direction, so +x is
// returned instead of dividing by almost zero; this keeps the joint solver and the forearm
// directions finite when two points coincide.
QPointF unit(QPointF v)
{
    const double l = len(v);
    return l > 1e-9 ? v / l : QPointF(1, 0);
}
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
// Angle of v in degrees measured from +x. With y pointing down, as in both the local and picture
// coordinates here, positive angles turn clockwise on screen: (0, 1) gives 90, straight down, and
// (1, -1) gives -45, up and forward.
double angleOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180.0 / kPi; }
// Inverse of angleOf: a vector of the given length at the given angle in degrees, so polar(10, 90)
// is (0, 10), pointing down.
QPointF polar(double length, double deg)
{
    const double r = deg * kPi / 180.0;
    return {length * std::cos(r), length * std::sin(r)};
}

// An invalid (default-constructed) QColor stands for a colour the Person left unset, so the
// fallback d is used in its place.
QColor orDefault(const QColor& c, const QColor& d) { return c.isValid() ? c : d; }

// Open path through the points in the given order: moveTo for the first and lineTo for each one
// after it. An empty list gives an empty path and a single point gives a path with no segments.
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

// ---------------------------------------------------------------------------------------------
// The person's skeleton. Units: a standing person is 100 units tall, feet at the origin, y up
// negative, x toward the side the person faces (Left is drawn mirrored).

struct ArmRig {
    // The kind is resolved in buildRig; defaultArm never returns Auto, so a finished rig never
    // holds Auto here.
    Arm kind = Arm::Down;
    // All three joints are in local units. hand may be moved closer to the shoulder by solveJoint
    // when the target is out of reach.
    QPointF shoulder, elbow, hand;
};

struct LegRig {
    QPointF hip, knee, ankle;
    // drawShoe uses this only in side view, as a rotation of the shoe about the ankle; a positive
    // value tips the toes down and the heel up.
    double footTilt = 0;   // degrees the shoe is turned (heel raised: negative toes-down)
};

// Everything the painter needs about pose and proportions, computed once per person by buildRig.
// The defaults are adult proportions in local units; buildRig overrides them for children, women
// and side views.
struct Rig {
    bool side = false, back = false;
    // -1 for a figure facing Left. It multiplies the x scale of T, so all local geometry is drawn
    // flipped and local +x stays the facing direction.
    int mirror = 1;
    // Picture units per local unit: Person height / 100, so a height of 180 gives 1.8.
    double s = 1;
    QTransform T;            // local units -> picture
    // Rotation of the upper body by lean about the hip, followed by the pose's hip shift. Torso,
    // shoulders, hip joints, head and most hand targets pass through it; ankles, desk and
    // floor-based points do not.
    QTransform upper;        // upright upper-body units -> local units
    double R = 11.5;         // head radius
    QPointF head;            // head centre (local)
    // Degrees the head is turned about its centre, applied by headT before the head is moved into
    // place.
    double headTilt = 0;
    double shoulderY = -72, hipY = -43, sw = 12.5, hw = 10.5;
    double upperArm = 15.5, foreArm = 14.5, thigh = 19.5, shin = 19.2;
    // Degrees of upper-body tilt about the hip; positive values carry the head forward toward +x.
    double lean = 0;
    ArmRig nearArm, farArm;
    LegRig nearLeg, farLeg;
    bool hasDesk = false;
    QRectF desk;             // local: the desk or lectern top surface line (y = top)
    Desk deskKind = Desk::None;
    bool lectern = false;
    bool drill = false;
    QPointF drillTip;        // local
};

// Two-bone solver: places the middle joint between root a and end b so that its distances are l1
// to a and l2 to b. When b is beyond reach it is pulled back along a->b to maxL, and since b is a
// reference, the caller's ankle or hand moves with it. Of the two mirror-image solutions, the one
// lying further along pref, measured from the midpoint of a and b, is returned; pref therefore
// decides which way the knee or elbow bends.
QPointF solveJoint(QPointF a, QPointF& b, double l1, double l2, QPointF pref)
{
    QPointF d = b - a;
    double L = len(d);
    // Reach is kept 0.4 short of l1 + l2 so the limb never fully straightens: at full length the
    // height y is zero, both candidates coincide and pref can no longer pick a side.
    const double maxL = l1 + l2 - 0.4;
    if (L > maxL) {
        b = a + unit(d) * maxL;
        d = b - a;
        L = maxL;
    }
    // A floor for L only in the arithmetic (b is not moved): it keeps the triangle solvable and
    // the division below nonzero even when a and b coincide.
    L = std::max(L, std::fabs(l1 - l2) + 0.5);
    // By the law of cosines, x is the distance from a along a->b to the foot of the joint and y is
    // the joint's height off that line. Standing adult leg: hip (5.3, -42), ankle (6.6, -3.6) is
    // 38.42 away, clamped to 38.3; x = (380.25 - 368.64 + 1466.89) / 76.6 = 19.30, y = sqrt(380.25
    // - 372.53) = 2.78, so the knee sits 2.78 units off the line, on the side pref selects.
    const double x = (l1 * l1 - l2 * l2 + L * L) / (2 * L);
    const double y = std::sqrt(std::max(0.0, l1 * l1 - x * x));
    const QPointF u = unit(d);
    const QPointF n(-u.y(), u.x());
    const QPointF e1 = a + u * x + n * y;
    const QPointF e2 = a + u * x - n * y;
    const QPointF mid = (a + b) / 2;
    // A tie, as with y = 0, goes to e1.
    return dot(e1 - mid, pref) >= dot(e2 - mid, pref) ? e1 : e2;
}

// Arm kind for an arm left on Auto, by pose. near is the arm toward the viewer in side view and
// the +x arm in front view, so Pointing points with one arm and lets the other hang. The trailing
// return covers a pose value outside the listed cases.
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
    return Arm::Down;
}

// Builds the skeleton in local units: proportions, posture transform, head position and tilt, legs
// solved toward ankle targets, then desk, lectern and drill positions, and finally both arms,
// which may aim at the head, the desk or the drill tip placed before them.
Rig buildRig(const Person& P)
{
    Rig r;
    r.side = P.facing == Facing::Left || P.facing == Facing::Right;
    r.back = P.facing == Facing::Back;
    r.mirror = P.facing == Facing::Left ? -1 : 1;
    // T maps local units to the picture: scale by s (negated in x for a Left-facing figure), then
    // move the origin to the feet point.
    r.s = P.height / 100.0;
    r.T = QTransform().translate(P.feet.x(), P.feet.y()).scale(r.mirror * r.s, r.s);

    double headY = -88.3;
    // Children get a relatively larger head, a lower shoulder and hip line and shorter limbs.
    if (P.child) {
        r.R = 13.6; headY = -86.2; r.shoulderY = -68; r.hipY = -39; r.sw = 11; r.hw = 9.5;
        r.upperArm = 13.8; r.foreArm = 13; r.thigh = 17.4; r.shin = 17.2;
    }
    if (P.female && !P.child) { r.sw = 11; r.hw = 10; }
    // Seen from the side, shoulders and hips are narrow, overriding any width set above.
    if (r.side) { r.sw = 8.5; r.hw = 8.3; }

    // Posture: lean of the upper body about the hip, hip shift, lift off the ground.
    double dx = 0, dy = 0;
    // Per-pose lean and hip shift. Positive dy moves the body down, since y grows downward:
    // SittingAtDesk drops the hips 13 units onto a seat, while ArmsRaised lifts the whole upper
    // body 9 units.
    switch (P.pose) {
    case Pose::ArmsRaised: dy = -9; break;
    case Pose::Hurrying: r.lean = 12; dy = 1; break;
    case Pose::BentOver: r.lean = 52; dx = -6; dy = 3; break;
    case Pose::PullingRope: r.lean = -20; dx = -3; dy = 2; break;
    case Pose::SittingAtDesk: dy = P.child ? 9 : 13; break;
    case Pose::Floating: r.lean = r.side ? -10 : 8; break;
    default: break;
    }
    // The Person's own lean is added only in side view.
    if (r.side)
        r.lean += P.lean;
    const QPointF hip(0, r.hipY);
    // Translate the hip to the origin, rotate by lean, translate back plus the shift. Hurrying
    // front view: lean 12, dy 1; the head point (0, -88.3) is 45.3 above the hip and becomes (45.3
    // sin 12°, -45.3 cos 12°) + (0, -42) = (9.42, -86.31), tipped forward.
    r.upper = QTransform::fromTranslate(-hip.x(), -hip.y()) * QTransform().rotate(r.lean) *
              QTransform::fromTranslate(hip.x() + dx, hip.y() + dy);
    // The head centre is fixed in upright units and carried through upper, so it follows lean and
    // shift; a side view sets it 1.2 units forward.
    r.head = r.upper.map(QPointF(r.side ? 1.2 : 0, headY));
    // BentOver and PullingRope use fixed tilts, Floating tilts the head with the full lean, other
    // poses with half of it.
    r.headTilt = P.pose == Pose::BentOver ? 22 : P.pose == Pose::PullingRope ? -6
                 : P.pose == Pose::Floating ? r.lean : r.lean * 0.5;
    if (P.pose == Pose::HandOnChin || P.pose == Pose::HandOnHipAndChin)
        r.headTilt += r.side ? -6 : 6;
    if (P.expression == Expression::Puzzled && !r.side)
        r.headTilt += 7;
    r.headTilt += P.headTilt;

    // Legs.
    const double hipOff = r.side ? 0.8 : (P.female ? 4.8 : 5.3);
    // Hip joints sit one unit below the hip line and go through upper, so the legs stay attached
    // to a leaning or shifted pelvis.
    const QPointF hipN = r.upper.map(QPointF(r.side ? -0.8 : hipOff, r.hipY + 1));
    const QPointF hipF = r.upper.map(QPointF(r.side ? 0.8 : -hipOff, r.hipY + 1));
    const double ankleY = -3.6;
    // Ankle targets are in local ground units, not through upper, so feet stay planted while the
    // body leans or drops.
    QPointF ankN, ankF, prefN(0, 0), prefF(0, 0);
    double tiltN = 0, tiltF = 0;
    if (r.side) {
        // In side view both knees bend forward toward +x.
        prefN = prefF = QPointF(1, 0);
        switch (P.pose) {
        case Pose::Walking: ankN = {15, ankleY}; ankF = {-13, ankleY - 3}; tiltF = 18; break;
        // Hurrying: the far foot is kicked up behind (y -24) and tipped 40 degrees toes-down.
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
        // In front view each knee bows outward, away from the body's midline.
        prefN = QPointF(1, 0);
        prefF = QPointF(-1, 0);
        switch (P.pose) {
        case Pose::ArmsRaised: ankN = {13, -10}; ankF = {-13, -10}; break;
        case Pose::Walking: ankN = {11, ankleY}; ankF = {-9, ankleY - 2}; break;
        case Pose::Floating: ankN = {10, -6}; ankF = {-12, -2}; break;
        case Pose::PullingRope: ankN = {12, ankleY}; ankF = {-12, ankleY}; break;
        case Pose::SittingAtDesk: ankN = {7.5, ankleY}; ankF = {-7.5, ankleY}; break;
        // Default stance: each ankle 1.3 units outside its hip joint.
        default: ankN = {hipOff + 1.3, ankleY}; ankF = {-hipOff - 1.3, ankleY}; break;
        }
    }
    // A seated side view skips the solver: each knee is set one thigh length straight forward of
    // its hip at seat height, and the ankles are used as given.
    if (P.pose == Pose::SittingAtDesk && r.side) {
        // Seated: the thigh runs forward level with the seat, the shin hangs down.
        const double seatY = hipN.y();
        r.nearLeg = {hipN, QPointF(hipN.x() + r.thigh, seatY), ankN, 0};
        r.farLeg = {hipF, QPointF(hipF.x() + r.thigh - 3, seatY - 0.5), ankF, 0};
    } else {
        r.nearLeg.hip = hipN; r.nearLeg.ankle = ankN;
        // The ankle is passed as the stored field so that any clamping by solveJoint is kept in
        // the rig.
        r.nearLeg.knee = solveJoint(hipN, r.nearLeg.ankle, r.thigh, r.shin, prefN);
        r.nearLeg.footTilt = tiltN;
        r.farLeg.hip = hipF; r.farLeg.ankle = ankF;
        r.farLeg.knee = solveJoint(hipF, r.farLeg.ankle, r.thigh, r.shin, prefF);
        r.farLeg.footTilt = tiltF;
    }

    // Desk, lectern and drill, which the hands go to.
    if (P.pose == Pose::SittingAtDesk && P.desk != Desk::None) {
        r.hasDesk = true;
        r.deskKind = P.desk;
        // Desk top height; the rect is 4 units tall and its top edge is the surface the hands rest
        // on.
        const double top = P.child ? -44 : -45;
        // Side view puts the desk in front of the figure (positive x), with a narrower school
        // desk; front view centres a 72-unit desk across the body.
        r.desk = r.side ? (P.desk == Desk::School ? QRectF(9, top, 38, 4) : QRectF(8, top, 70, 4))
                        : QRectF(-36, top, 72, 4);
    }
    if (P.pose == Pose::AtLectern) {
        r.lectern = true;
        // The lectern reuses the desk rect; hasDesk stays false, so code checking for a surface
        // tests both flags.
        r.desk = r.side ? QRectF(10, -60, 28, 4) : QRectF(-20, -58, 40, 4);
    }
    if (P.pose == Pose::BentOver) {
        r.drill = P.held == Held::PneumaticDrill;
        // The drill tip is fixed on the ground 33 units in front; BentOver hands reach toward it
        // even when no drill is held.
        r.drillTip = QPointF(33, 0);
    }

    // Arms.
    auto arm = [&](bool near) {
        ArmRig a;
        a.kind = near ? P.nearArm : P.farArm;
        if (a.kind == Arm::Auto)
            a.kind = defaultArm(P.pose, near);
        // A big tool held by a standing figure is shown off diagonally in front of the body.
        if (near && (near ? P.nearArm : P.farArm) == Arm::Auto && P.pose == Pose::Standing &&
            (P.held == Held::PipeWrench || P.held == Held::Hammer))
            a.kind = Arm::HoldFront;
        // Sign of the arm's side in front view: +1 for the near arm, -1 for the far one.
        const double sx = near ? 1 : -1;
        // Shoulder point in upright units, 3 below the shoulder line; in side view both shoulders
        // sit near the centre line, the far one slightly forward.
        QPointF sh = r.side ? QPointF(near ? -0.8 : 1.8, r.shoulderY + 3)
                            : QPointF(sx * (r.sw - 2.6), r.shoulderY + 3);
        QPointF hand;
        QPointF pref;
        bool inUpper = true;
        const double sy = r.shoulderY;
        // Height of a hand on a hanging arm: adult -72 + 15.5 + 14.5 - 1.5 = -43.5, just inside
        // full reach.
        const double handDown = sy + r.upperArm + r.foreArm - 1.5;
        const QTransform inv = r.T.inverted();
        // The Person's target is in picture coordinates; inverting T brings it into local units
        // for Point and Reach.
        const QPointF target = inv.map(P.target);
        // Front and back views. Hand targets are in upright units unless inUpper is cleared; those
        // cases are already local, taken from r.head, the desk or computed further down.
        if (!r.side) {
            switch (a.kind) {
            case Arm::Down: hand = {sx * (r.sw + 2), handDown}; pref = {sx, 0.3}; break;
            case Arm::Raised: hand = {sx * (r.sw + 12), sy - 25}; pref = {sx, 0.4}; break;
            case Arm::Spread: hand = {sx * (r.sw + 24), sy - 8}; pref = {0, 1}; break;
            // Chin: just below the head centre, offset slightly toward the arm's side.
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
            // Hands rest 2 units above the desk or lectern top, or in front of the waist when
            // neither exists.
            case Arm::OnDesk: inUpper = false; pref = {sx, 0.5};
                hand = r.hasDesk || r.lectern ? QPointF(sx * 11, r.desk.top() - 2) : QPointF(sx * 8, sy + 20);
                break;
            // Point and Reach get their hand from the target further down.
            case Arm::Point: inUpper = false; break;
            case Arm::Reach: inUpper = false; break;
            case Arm::Auto: break;
            }
        } else {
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
        // The shoulder always goes through upper, whichever space the hand is in.
        a.shoulder = r.upper.map(sh);
        // Pointing aims the hand straight from the shoulder toward the target at 1.2 units less
        // than full length (28.8 for an adult), inside solveJoint's reach, so the arm is almost
        // straight.
        if (a.kind == Arm::Point) {
            const QPointF dir = unit(target - a.shoulder);
            hand = a.shoulder + dir * (r.upperArm + r.foreArm - 1.2);
            pref = QPointF(0, 1);
        } else if (a.kind == Arm::Reach) {
            if (P.pose == Pose::BentOver)
                hand = near ? QPointF(r.drillTip.x() - 9, -46) : QPointF(r.drillTip.x() + 7, -47);
            else if (P.pose == Pose::PullingRope)
                hand = r.side ? (near ? QPointF(16, -55) : QPointF(22, -56))
                              : QPointF(near ? 8 : -8, -56);
            else
                hand = target;
            pref = QPointF(r.side ? -0.3 : sx, 1);
        } else if (inUpper) {
            hand = r.upper.map(hand);
            pref = r.upper.map(pref) - r.upper.map(QPointF(0, 0));
        }
        a.hand = hand;
        // The hand is passed as the stored field so that a clamped, in-reach hand is what gets
        // drawn.
        a.elbow = solveJoint(a.shoulder, a.hand, r.upperArm, r.foreArm, pref);
        return a;
    };
    r.nearArm = arm(true);
    r.farArm = arm(false);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Drawing the person

class PersonPainter {
public:
    // The rig is solved once here. P is held by reference and must outlive the painter; the
    // functions below use each painter only within one statement or block.
    PersonPainter(QPainter& p, const Person& P) : p_(p), P_(P), r_(buildRig(P)) {}

    void draw();
    PersonPoints points();

private:
    QPainter& p_;
    const Person& P_;
    Rig r_;
    // Union of the held props' boxes in picture coordinates, filled only while draw() runs; empty
    // until then.
    QRectF heldRect_;
    // Picture point of the working end of a held tool, valid only when hasTool_ is set during
    // draw().
    QPointF tool_;
    bool hasTool_ = false;

    // Local units to picture coordinates.
    QPointF M(QPointF q) const { return r_.T.map(q); }
    QPainterPath M(const QPainterPath& path) const { return r_.T.map(path); }
    // Converts a length in local units to picture units, for pen and stroke widths that should
    // scale with the figure.
    double px(double units) const { return units * r_.s; }
    // Head units to picture: rotate by the head tilt about the head centre, move to the head
    // centre in local units, then apply T. Face and headwear are drawn in these units with (0, 0)
    // at the head centre and R as the scale.
    QTransform headT() const
    {
        return QTransform().rotate(r_.headTilt) * QTransform::fromTranslate(r_.head.x(), r_.head.y()) * r_.T;
    }
    QPointF H(double x, double y) const { return headT().map(QPointF(x, y)); }
    QPainterPath H(const QPainterPath& path) const { return headT().map(path); }
    // Fill with outline of a path in local units, or in head units for fillHead.
    void fillLocal(const QPainterPath& path, const QColor& c, double line = kLine) { fillPath(p_, M(path), c, line); }
    void fillHead(const QPainterPath& path, const QColor& c, double line = kLine) { fillPath(p_, H(path), c, line); }
    // A limb along local points, width in units, filled with an outline.
    void limb(const QPainterPath& localPath, double width, const QColor& c, Qt::PenCapStyle cap = Qt::RoundCap)
    {
        // The path is mapped to the picture before it is widened, so the limb width scales with
        // the figure and stays uniform whatever the tilt.
        fillPath(p_, strokeShape(M(localPath), px(width), cap), c);
    }

    bool spaceSuit() const { return P_.top == Top::SpaceSuit; }
    // Sleeves match the coat or suit for white coats and space suits; otherwise the sleeve colour,
    // or the top colour when the sleeve colour is unset.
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
    // Legs show the trousers colour only for trousers or a space suit; any other bottom leaves the
    // legs in skin colour.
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
    // LongSheet always spans both hands; paper, clipboard and folder do so only when both arms
    // hold them in front. A two-handed prop is drawn once, centred between the hands, and the far
    // arm's own prop is then left out.
    bool twoHanded(Held h) const
    {
        return h == Held::LongSheet ||
               ((h == Held::Paper || h == Held::Clipboard || h == Held::Folder) &&
                r_.nearArm.kind == Arm::HoldFront && r_.farArm.kind == Arm::HoldFront);
    }
};

// Paints one leg hip-knee-ankle. The far leg is shaded darker so it reads as behind. Shorts: a
// thin bare leg with a wide flat-capped band over the upper 80 percent of the thigh. Other
// non-trouser bottoms: bare leg only. Trousers and space suits: one full-width limb.
void PersonPainter::drawLeg(const LegRig& leg, bool far)
{
    const QColor c = far ? shade(legColor(), 0.12) : legColor();
    const QPainterPath path = polyline({leg.hip, leg.knee, leg.ankle});
    const double w = spaceSuit() ? 12 : (P_.child ? 8.6 : 9.0);
    if (P_.bottom == Bottom::Shorts && !spaceSuit()) {
        const QColor skin = far ? shade(P_.skin, 0.08) : P_.skin;
        limb(path, 6.4, skin);
        const QPointF kneeUp = leg.hip + (leg.knee - leg.hip) * 0.8;
        limb(polyline({leg.hip, kneeUp}), 10.5, far ? shade(P_.bottomColor, 0.12) : P_.bottomColor,
             Qt::FlatCap);
        return;
    }
    if (P_.bottom != Bottom::Trousers && !spaceSuit()) {
        limb(path, 6.4, far ? shade(P_.skin, 0.08) : P_.skin);
        return;
    }
    limb(path, w, c);
}

// Side view: a rounded shoe extending forward from the ankle, rotated by footTilt about the ankle
// and lowered 0.4. Front view: an ellipse nudged 1.6 units toward the side the foot lies on, so
// feet point outward.
void PersonPainter::drawShoe(const LegRig& leg, bool far)
{
    const QColor c = spaceSuit() ? QColor(150, 152, 162) : (far ? shade(P_.shoeColor, 0.1) : P_.shoeColor);
    QPainterPath shoe;
    if (r_.side) {
        const double big = spaceSuit() ? 1.3 : 1.0;
        shoe.addRoundedRect(QRectF(-4.2 * big, -3.2 * big, 13.5 * big, 6.6 * big), 3.2 * big, 3.2 * big);
        // Rotate first, then translate, so the tilt pivots about the ankle rather than the local
        // origin.
        QTransform t = QTransform().rotate(leg.footTilt) * QTransform::fromTranslate(leg.ankle.x(), leg.ankle.y() + 0.4);
        fillLocal(t.map(shoe), c);
    } else {
        // +1 when the ankle lies at or outside its hip in x; the 0.01 slack keeps a foot directly
        // under the hip pointing +x.
        const double dir = leg.ankle.x() >= leg.hip.x() - 0.01 ? 1 : -1;
        const double big = spaceSuit() ? 1.3 : 1.0;
        shoe.addEllipse(QPointF(leg.ankle.x() + dir * 1.6, leg.ankle.y() + 0.9), 6.3 * big, 3.4 * big);
        fillLocal(shoe, c);
    }
}

// Neck from the top of the torso, which follows lean, up to 0.6 R below the head centre, so it is
// hidden under the chin. A space suit has no visible neck; the helmet ring covers that spot.
void PersonPainter::drawNeck()
{
    if (spaceSuit())
        return;
    const QPointF base = r_.upper.map(QPointF(r_.side ? 1 : 0, r_.shoulderY + 1));
    const QPointF top = r_.head + QPointF(0, r_.R * 0.6);
    limb(polyline({base, top}), 6.2, shade(P_.skin, 0.06), Qt::FlatCap);
}

// Torso outline in upright units from shoulder line to 2.5 below the hip line, mapped through
// upper and then T so it leans with the body. The side outline is asymmetric with a fuller chest
// toward +x.
void PersonPainter::drawTorso()
{
    const double top = r_.shoulderY;
    const double sw = r_.sw, hw = r_.hw;
    double bottom = r_.hipY + 2.5;
    QPainterPath t;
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

// Draws what covers the waist and legs, in order: trouser seat and shirt hem, space suit belt,
// skirt or dress, then long coats and the gown. It runs after the torso and legs so these pieces
// cover the joins.
void PersonPainter::drawLowerGarment()
{
    const double hipY = r_.hipY;
    auto fillUpper = [&](const QPainterPath& path, const QColor& c) { fillPath(p_, M(r_.upper.map(path)), c); };
    // A short panel of the trousers over the hip joints, so the legs join the torso cleanly.
    if (!spaceSuit() && P_.top != Top::Gown && (P_.bottom == Bottom::Trousers || P_.bottom == Bottom::Shorts)) {
        QPainterPath seat;
        // Both branches give the same width; the panel is 0.6 wider than the hips.
        const double w = r_.side ? r_.hw + 0.6 : r_.hw + 0.6;
        seat.moveTo(-w, hipY - 2.5);
        seat.lineTo(w, hipY - 2.5);
        seat.lineTo(w + 0.4, hipY + 5);
        seat.quadTo(0, hipY + 9, -w - 0.4, hipY + 5);
        seat.closeSubpath();
        // Seated side view: a rounded block reaching forward over the horizontal thighs replaces
        // the seat shape.
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            seat = QPainterPath();
            seat.addRoundedRect(QRectF(-w - 0.5, hipY - 2.5, 2 * w + 4, 9.5), 3, 3);
        }
        fillUpper(seat, P_.bottomColor);
        // The shirt or jacket hem over the waist.
        QPainterPath hem;
        // Jackets hang 4 units below the hip line, other tops only 0.5.
        const double hemY = (P_.top == Top::SuitJacket || P_.top == Top::Jacket) ? hipY + 4 : hipY + 0.5;
        hem.moveTo(-w - 0.4, hipY - 8);
        hem.lineTo(w + 0.4, hipY - 8);
        hem.lineTo(w + 0.6, hemY);
        hem.lineTo(-w - 0.6, hemY);
        hem.closeSubpath();
        // The hem is filled without a pen and only its bottom edge and sides are stroked, so no
        // line appears where it meets the torso above.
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
    // A garment whose top corners follow the upper body while its hem is placed straight down from
    // hipLocal, widened by spread on each side and curved 2 units lower in the middle.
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
    const bool skirt = P_.bottom == Bottom::Skirt || P_.bottom == Bottom::Dress;
    // Gowns and space suits hide any skirt or dress.
    if (skirt && P_.top != Top::Gown && P_.top != Top::SpaceSuit) {
        const QColor c = P_.bottom == Bottom::Dress ? P_.topColor : P_.bottomColor;
        // Hem 24 units below the hip line; a dress takes the top colour and starts 8 above the hip
        // line instead of 3.
        const double hemY = hipY + 24;
        const double spread = r_.side ? 4 : 6;
        QPainterPath s;
        const double w = r_.hw + 0.4;
        s.moveTo(-w, hipY - (P_.bottom == Bottom::Dress ? 8 : 3));
        s.lineTo(w, hipY - (P_.bottom == Bottom::Dress ? 8 : 3));
        s.lineTo(w + spread, hemY);
        s.quadTo(0, hemY + 2.5, -w - spread, hemY);
        s.closeSubpath();
        // Seated side view: a block over the lap replaces the hanging skirt.
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            s = QPainterPath();
            s.addRoundedRect(QRectF(-w - 0.5, hipY - 6, 2 * w + 16, 10), 3, 3);
            fillUpper(s, c);
        } else {
            fillPath(p_, M(hanging(hipY - (P_.bottom == Bottom::Dress ? 8 : 3), w, hemY, spread)), c);
        }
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
        const double hemY = gown ? -9 : hipY + 20;
        const double w = r_.hw + 1.2;
        const double spread = gown ? (r_.side ? 6 : 9) : (r_.side ? 2.5 : 3.5);
        QPainterPath c;
        c.moveTo(-w, hipY - 10);
        c.lineTo(w, hipY - 10);
        c.lineTo(w + spread, hemY);
        c.quadTo(0, hemY + 1.5, -w - spread, hemY);
        c.closeSubpath();
        if (P_.pose == Pose::SittingAtDesk && r_.side) {
            c = QPainterPath();
            c.addRoundedRect(QRectF(-w - 0.5, hipY - 10, 2 * w + 16, 14), 3, 3);
        }
        if (P_.pose == Pose::SittingAtDesk && r_.side)
            fillUpper(c, topFill());
        else
            fillPath(p_, M(hanging(hipY - 10, w, hemY, spread)), topFill());
        // Front view only: a line down the middle for the coat opening.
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

// Front-of-chest details. Back views and space suits return early, after a chest panel with three
// lights for a space suit seen from the front or side. Others get the shirt V, collar, neckline,
// tie or bow tie, lapels with buttons, gown facings and a stethoscope, each drawn in upright units
// through upper.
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
    // The torso's front centre: 0 in front view, 5.5 units forward in side view.
    const double cx = r_.side ? 5.5 : 0;  // front centre line of the torso
    // Suit jackets and coats open in a deep V (17 units); other tops a shallow one (6).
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
        const QColor cc = (P_.top == Top::Shirt || P_.top == Top::Blouse) ? tint(P_.topColor, 0.12) : P_.shirtColor;
        c.moveTo(cx - 0.2, top + 3.2);
        c.lineTo(cx - vHalf - 0.6, top - 1.2);
        c.lineTo(cx - vHalf + 1.6, top + 5.2);
        c.closeSubpath();
        c.moveTo(cx + 0.2, top + 3.2);
        c.lineTo(cx + vHalf + 0.6, top - 1.2);
        c.lineTo(cx + vHalf - 1.6, top + 5.2);
        c.closeSubpath();
        // A blouse's rounded collar replaces the pointed one built above.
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
        QPainterPath knot;
        knot.moveTo(cx - 1.8, top + 2.6);
        knot.lineTo(cx + 1.8, top + 2.6);
        knot.lineTo(cx + 1.2, top + 5.4);
        knot.lineTo(cx - 1.2, top + 5.4);
        knot.closeSubpath();
        QPainterPath blade;
        // The blade ends 21 units below the shoulder line under an open jacket and 22 otherwise.
        const double end = top + (open ? 21 : 22);
        blade.moveTo(cx - 1.2, top + 5.2);
        blade.lineTo(cx + 1.2, top + 5.2);
        blade.lineTo(cx + 2.8, end - 3);
        blade.lineTo(cx, end);
        blade.lineTo(cx - 2.8, end - 3);
        blade.closeSubpath();
        fillPath(p_, U(blade), P_.tieColor, kThin + 0.6);
        // Stripes are clipped to the blade, then the outline is stroked again because the stripes
        // paint over it.
        if (P_.neckwear == Neckwear::StripedTie) {
            p_.save();
            p_.setClipPath(U(blade));
            QPainterPath stripes;
            // Diagonal stripes every 3.6 units. With an open jacket end is top + 21, so stripes
            // start at offsets 6, 9.6, 13.2, 16.8, 20.4 and 24.0: six in all, the last clipped to
            // the tip.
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
        // Two buttons below the V point, 6 units apart.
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
    // The gown's facings run from the neck down to 18 below the hip line.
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
    // Two tubes hanging from around the neck, the left ending in a chest piece.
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

// Paints the sleeve or arm shoulder-elbow-hand, shaded when far. T-shirts show a bare arm with a
// short sleeve over the first 62 percent of the upper arm. Gowns add a widening bell at the wrist.
void PersonPainter::drawArmStroke(const ArmRig& a, bool far)
{
    const QPainterPath path = polyline({a.shoulder, a.elbow, a.hand});
    QColor sl = sleeve();
    if (far)
        sl = shade(sl, 0.1);
    const double w = spaceSuit() ? 10.5 : (P_.top == Top::Gown ? 8.5 : 7.6);
    if (P_.top == Top::TShirt) {
        limb(path, 5.8, far ? shade(P_.skin, 0.08) : P_.skin);
        const QPointF end = a.shoulder + (a.elbow - a.shoulder) * 0.62;
        limb(polyline({a.shoulder, end}), 8.4, sl, Qt::FlatCap);
        return;
    }
    limb(path, w, sl);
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

// Paints a hand at the end of the forearm. Point and FingerUp add a finger stroke (FingerUp
// straight up in local units) and still get the palm. RubHands draws one wider ellipse and stops.
void PersonPainter::drawHand(const ArmRig& a, bool far)
{
    const QColor c = far ? shade(handColor(), 0.08) : handColor();
    const double rr = spaceSuit() ? 4.4 : (P_.child ? 3.4 : 3.6);
    const QPointF d = unit(a.hand - a.elbow);
    if (a.kind == Arm::Point || a.kind == Arm::FingerUp) {
        const QPointF dir = a.kind == Arm::FingerUp ? QPointF(0, -1) : d;
        limb(polyline({a.hand, a.hand + dir * (rr + 3.8)}), 2.4, c);
    }
    if (a.kind == Arm::RubHands) {
        fillLocal(ellipsePath(a.hand, rr * 1.1, rr * 0.95), c);
        return;
    }
    // The palm sits 0.6 units past the wrist along the forearm so it covers the sleeve end.
    fillLocal(ellipsePath(a.hand + d * 0.6, rr, rr), c);
}

// Paints the prop for one arm in picture coordinates, scaled by s, and grows heldRect_ by its box.
// Tools also set tool_ and hasTool_. other is the second hand, used to centre two-handed props
// between the hands.
void PersonPainter::drawHeld(Held held, const ArmRig& a, const ArmRig& other, bool two)
{
    const QPointF hand = M(a.hand);
    const QPointF handO = M(other.hand);
    const double s = r_.s;
    // Forearm direction in the picture, after mirroring; armAngle is its angle in degrees.
    const QPointF dirPic = unit(M(a.hand) - M(a.elbow));
    const double armAngle = angleOf(dirPic);
    QRectF box;
    switch (held) {
    // Nothing held: returns before the box is merged.
    case Held::None:
        return;
    // Two-handed paper sits centred between the hands and raised; one-handed paper sits 10 units
    // above the hand. Paper at a desk is wider and shorter (26 by 19 against 24 by 31).
    case Held::Paper: {
        const bool desk = r_.hasDesk;
        const QPointF c = two ? (hand + handO) / 2 + QPointF(0, (desk ? -4 : -8) * s) : hand + QPointF(0, -10 * s);
        const double w = (desk ? 26 : 24) * s, h = (desk ? 19 : 31) * s;
        drawPaper(p_, c, w, h, r_.side ? 6 * r_.mirror : (desk ? -4 : 0));
        // The box is the sheet plus one scaled unit of margin on each side.
        box = QRectF(c.x() - w / 2 - s, c.y() - h / 2 - s, w + 2 * s, h + 2 * s);
        break;
    }
    case Held::LongSheet: {
        // l and rr are the leftmost and rightmost hand in the picture, whichever arm they belong
        // to.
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
    // Hammer angle in picture degrees: a hanging arm holds it down, tilted 10 degrees by which
    // side of the body the hand is on (80 or 100); other arms hold it across the forearm;
    // HoldFront uses a fixed diagonal, mirrored in side view.
    case Held::Hammer: {
        const double l = 26 * s;
        double ang = (a.kind == Arm::Down || a.kind == Arm::HoldAtSide) ? 90 + 10 * (a.hand.x() < 0 ? -1 : 1) : armAngle - 90;
        if (a.kind == Arm::HoldFront)
            ang = r_.side ? (r_.mirror > 0 ? -62 : -118) : -65;
        // The grip is a quarter length behind the hand and the head end three quarters beyond the
        // grip, so tool_ lies half a length past the hand: 13 units for s = 1.
        const QPointF grip = hand - polar(l * 0.25, ang);
        drawHammer(p_, grip, l, ang);
        tool_ = grip + polar(l * 0.75, ang);
        hasTool_ = true;
        box = QRectF(std::min(grip.x(), tool_.x()) - 6 * s, std::min(grip.y(), tool_.y()) - 6 * s,
                     std::fabs(tool_.x() - grip.x()) + 12 * s, std::fabs(tool_.y() - grip.y()) + 12 * s);
        break;
    }
    case Held::PipeWrench: {
        const double l = 46 * s;
        // A hanging arm holds the wrench straight down; other kinds raise it, leaned 25 degrees
        // (20 for HoldUp) toward the facing side.
        double ang = (a.kind == Arm::Down || a.kind == Arm::HoldAtSide) ? 90 : -90 + 25 * r_.mirror;
        if (a.kind == Arm::HoldUp)
            ang = -90 + 20 * r_.mirror;
        if (a.kind == Arm::HoldFront)
            ang = r_.side ? (r_.mirror > 0 ? -62 : -118) : -65;
        // Grip 0.22 of the length behind the hand and jaws 0.85 beyond the grip, so tool_ is 0.63
        // length past the hand, about 29 picture units for s = 1.
        const QPointF grip = hand - polar(l * 0.22, ang);
        drawPipeWrench(p_, grip, l, ang);
        tool_ = grip + polar(l * 0.85, ang);
        hasTool_ = true;
        box = QRectF(std::min(grip.x(), tool_.x()) - 10 * s, std::min(grip.y(), tool_.y()) - 10 * s,
                     std::fabs(tool_.x() - grip.x()) + 20 * s, std::fabs(tool_.y() - grip.y()) + 20 * s);
        break;
    }
    // The brush continues the forearm line; its tip lies 0.63 of its length past the hand.
    case Held::PaintBrush: {
        const double l = 24 * s;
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
        const QPointF base = hand + QPointF(0, h * 1.45);
        drawPaintTin(p_, base, h, orDefault(P_.heldColor, QColor(220, 40, 40)));
        box = QRectF(base.x() - h * 0.6, base.y() - h * 1.5, h * 1.2, h * 1.5);
        break;
    }
    // A 44-unit stick along the forearm; its far end is the tool point.
    case Held::Pointer: {
        const double l = 44 * s;
        const QPointF tip = hand + dirPic * l;
        QPainterPath stick = polyline({hand - dirPic * 3 * s, tip});
        fillPath(p_, strokeShape(stick, 2.6 * s + 1.5), QColor(150, 95, 45), kThin);
        tool_ = tip;
        hasTool_ = true;
        box = QRectF(hand, tip).normalized();
        break;
    }
    // The sack hangs 55 percent of the way from shoulder to hand, pushed 7 units outward in front
    // view.
    case Held::Sack: {
        const double h = 32 * s;
        const QPointF shoulder = M(a.shoulder);
        QPointF c = shoulder + (hand - shoulder) * 0.55;
        if (r_.side)
            c += QPointF(-8 * s * r_.mirror, 0);   // sticks out behind the back
        else
            c += QPointF((a.hand.x() > 0 ? 7 : -7) * s, 0);
        drawSack(p_, c, h);
        box = QRectF(c.x() - h * 0.45, c.y() - h / 2, h * 0.9, h);
        break;
    }
    // The pencil is drawn with angle + 180 so its point is the end 0.55 of its length ahead of the
    // hand.
    case Held::Pencil: {
        const double l = 12 * s;
        const QPointF tip = hand + dirPic * (l * 0.55);
        drawPencil(p_, tip, l, armAngle + 180);
        tool_ = tip;
        hasTool_ = true;
        box = QRectF(hand, tip).normalized().adjusted(-3 * s, -3 * s, 3 * s, 3 * s);
        break;
    }
    // The nozzle's tip is 9 units along the forearm; the extinguisher body is drawn by draw()
    // before anything else.
    case Held::ExtinguisherNozzle: {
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
    // The drill is drawn by draw() at the drill tip, so nothing is merged here.
    case Held::PneumaticDrill:
        return;
    }
    // The first box replaces an empty rect; later ones are united with it, so both arms' props end
    // up in one box.
    heldRect_ = heldRect_.isEmpty() ? box : heldRect_.united(box);
}

// Only a seated side view gets a chair. Seat top 4.5 below the near hip: with no extra lean the
// hip is at y -29 and the seat at -24.5. The back stands 12 units behind the hip and the legs
// reach the floor. Drawn first in draw(), so it is behind the body.
void PersonPainter::drawChair()
{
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
    // The seat is filled after the legs so it covers their tops.
    fillLocal(rectPath(QRectF(x - 12, seat - 1, 25, 4.5), 1.5), wood);
}

// Drawn last in draw(), so the desk or lectern is in front of the body and hides the legs behind
// it. Both stand on the floor below the centre of the desk rect.
void PersonPainter::drawDeskOrLectern()
{
    if (r_.lectern) {
        // Lectern height from the floor to 2 units above its top: front view top -58 gives 60
        // units.
        const double h = -r_.desk.top() + 2;
        const QPointF base = M(QPointF(r_.desk.center().x(), 0));
        drawLectern(p_, base, px(h), true);
        return;
    }
    if (!r_.hasDesk)
        return;
    const QPointF floor = M(QPointF(r_.desk.center().x(), 0));
    const double w = px(r_.desk.width());
    if (r_.deskKind == Desk::School && r_.side) {
        drawSchoolDeskSide(p_, floor, px(-r_.desk.top()), r_.mirror > 0);
    } else if (r_.deskKind == Desk::School) {
        drawSchoolDesk(p_, floor, w);
    } else {
        // A side-view office desk faces away from the figure; front view never sets toLeft.
        const bool toLeft = r_.side ? r_.mirror > 0 : false;
        drawOfficeDesk(p_, floor, w, true, toLeft);
    }
}

// ---------------------------------------------------------------------------------------------
// Head and face

void PersonPainter::drawHairBack()
{
    // Hair that falls behind the head, in head units: long curly, bob and long styles only. In
    // side view it is shifted 2.5 units back. Under a space helmet it is built but not drawn.
    const double R = r_.R;
    const bool side = r_.side;
    const double sx = side ? -2.5 : 0;   // long hair falls behind a turned head
    QPainterPath hair;
    hair.setFillRule(Qt::WindingFill);
    switch (P_.hair) {
    case HairStyle::LongCurly: {
        // A solid mop with a bumpy edge: a core and a ring of curls down to the shoulders.
        hair.addEllipse(QPointF(sx, 0), R + 2.5, R * 1.04 + 2.5);
        hair.addRect(QRectF(sx - R - 5.5, 0, 2 * R + 11, R * 1.25));
        for (int i = 0; i <= 12; ++i) {
            // Thirteen curls from -195 to 15 degrees in 17.5-degree steps; with y down this arc
            // runs from just below the left side, over the top, to just below the right side.
            const double a = (-195 + i * (210.0 / 12)) * kPi / 180.0;
            hair.addEllipse(QPointF(sx + std::cos(a) * (R + 2.6), std::sin(a) * (R * 1.04 + 2.6)), 4.4, 4.4);
        }
        for (int k = 0; k < 3; ++k) {
            hair.addEllipse(QPointF(sx - R - 2.6, 3 + k * 5.0), 4.3, 4.3);
            hair.addEllipse(QPointF(sx + R + 2.6, 3 + k * 5.0), 4.3, 4.3);
        }
        for (int k = 0; k < 4; ++k)
            hair.addEllipse(QPointF(sx - R - 1 + k * (2 * R + 2) / 3, R * 1.25), 3.6, 3.6);
        hair.setFillRule(Qt::WindingFill);
        // Winding fill makes every overlap count as inside; simplified() then merges all the
        // circles into one outline, so no inner edges show when the shape is filled and outlined.
        hair = hair.simplified();
        break;
    }
    case HairStyle::Bob:
        hair.addRoundedRect(QRectF(sx - R - 2.6, -R - 2.2, 2 * R + 5.2, 2 * R * 0.78 + 2.2), R * 0.9, R * 0.9);
        hair.addRect(QRectF(sx - R - 2.6, -1, 2 * R + 5.2, R * 0.62));
        hair = hair.simplified();
        break;
    case HairStyle::Long:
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

// Hair over the top and sides of the head, drawn after the skull and face. Each style is cut from
// an ellipse 1.4 units larger than the skull, using below(y) to keep the part above y. Hats leave
// only sideburns and the back for short hair and hide longer styles. Under a space helmet only
// short and balding hair is drawn.
void PersonPainter::drawHairFront()
{
    const double R = r_.R;
    const bool side = r_.side;
    const bool back = r_.back;
    QPainterPath hair;
    hair.setFillRule(Qt::WindingFill);
    QPainterPath head = ellipsePath(QPointF(0, 0), R + 1.4, R * 1.04 + 1.4);
    // A wide rectangle covering everything above head height y, e.g. below(-R * 0.5) keeps the top
    // cap of the head.
    auto below = [&](double y) { return rectPath(QRectF(-3 * R, -3 * R, 6 * R, 3 * R + y)); };
    const Headwear hw = P_.headwear;
    // Hats that sit on the hair; the space helmet is handled separately at the end.
    const bool hatted = hw == Headwear::HardHat || hw == Headwear::Fedora || hw == Headwear::FireHelmet ||
                        hw == Headwear::Mortarboard;
    switch (P_.hair) {
    case HairStyle::None:
    case HairStyle::Bald:
        return;
    case HairStyle::Balding: {
        if (back) {
            hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.15, 4 * R, R * 0.85)));
        } else if (side) {
            hair = head.intersected(rectPath(QRectF(-2 * R, -R * 0.45, R * 1.5, R * 1.1)));
            // Side view: hair is cut away around the ear, which drawHead places at (-0.42 R, 0.08
            // R).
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
            for (int i = 0; i < 6; ++i) {
                const double x = (side ? -R * 0.7 : -R * 0.78) + i * (side ? R * 0.3 : R * 0.31);
                hair.addEllipse(QPointF(x, -R * 0.62 - (i % 2) * R * 0.1), R * 0.3, R * 0.3);
            }
            // Front: six alternating curls along the hairline merged with the cap above -0.6 R.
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
    if (hw == Headwear::SpaceHelmet && P_.hair != HairStyle::Short && P_.hair != HairStyle::Balding)
        return;
    fillHead(hair.simplified(), P_.hairColor);
    // Curl marks are open arcs stroked, not filled.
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

// Paints antennae first so the skull covers their bases, then ears, then the skull, then the face
// unless seen from behind, and a shine on bald or balding heads. Hair and headwear are drawn
// afterwards by draw().
void PersonPainter::drawHead()
{
    const double R = r_.R;
    // Antennae behind the head.
    if (P_.antennae) {
        for (int sgn : {-1, 1}) {
            // Antenna bases: mirrored at ±0.45 R in front view; in side view both sit near the
            // top, one more forward.
            const double bx = r_.side ? (sgn < 0 ? -R * 0.2 : R * 0.35) : sgn * R * 0.45;
            QPainterPath stalk;
            stalk.moveTo(bx, -R * 0.8);
            stalk.quadTo(bx + sgn * R * 0.15, -R * 1.4, bx + sgn * R * 0.45, -R * 1.75);
            fillPath(p_, strokeShape(H(stalk), px(1.8)), shade(P_.skin, 0.1));
            fillHead(ellipsePath(QPointF(bx + sgn * R * 0.45, -R * 1.8), R * 0.2, R * 0.2), QColor(250, 200, 40));
        }
    }
    // Ears.
    if (P_.headwear != Headwear::SpaceHelmet) {
        if (r_.side) {
            fillHead(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
        } else {
            // Front-view ears are drawn before the skull, which then covers their inner halves.
            fillHead(ellipsePath(QPointF(-R * 0.98, R * 0.05), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
            fillHead(ellipsePath(QPointF(R * 0.98, R * 0.05), R * 0.22, R * 0.28), shade(P_.skin, 0.04));
        }
    }
    // The skull: a slightly tall circle; a side view gets a chin and nose bump.
    QPainterPath skull = ellipsePath(QPointF(0, 0), R, R * 1.04);
    if (r_.side && !r_.back) {
        skull = skull.united(ellipsePath(QPointF(R * 0.98, R * 0.08), R * 0.2, R * 0.16));  // nose
    }
    fillHead(skull, P_.skin);
    // In side view the ear is on the face of the skull, so it is drawn again on top unless
    // antennae or a space helmet are shown.
    if (r_.side && !r_.back && !P_.antennae && P_.headwear != Headwear::SpaceHelmet) {
        // The ear sits on the side of the head: redraw it over the skull.
        fillHead(ellipsePath(QPointF(-R * 0.42, R * 0.08), R * 0.2, R * 0.26), shade(P_.skin, 0.04), kThin);
    }
    if (!r_.back)
        drawFace();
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

// Face in head units: cheeks, eyes or the eyewear that hides them, eyebrows, nose, mouth by
// expression, facial hair, eyewear and sweat drops, in that paint order. In side view both eyes
// sit forward of centre and the forward one is narrowed to 0.82 or 0.8.
void PersonPainter::drawFace()
{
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
    p_.setBrush(QColor(240, 120, 120, 70));
    if (!side) {
        p_.drawPath(H(ellipsePath(QPointF(-R * 0.58, R * 0.33), R * 0.17, R * 0.12)));
        p_.drawPath(H(ellipsePath(QPointF(R * 0.58, R * 0.33), R * 0.17, R * 0.12)));
    } else {
        p_.drawPath(H(ellipsePath(QPointF(R * 0.35, R * 0.33), R * 0.17, R * 0.12)));
    }

    // Eyes (white with a pupil), or the eyewear that hides them.
    const bool dark = P_.eyewear == Eyewear::Sunglasses;
    // Sunglasses and goggles cover the eyes, so no eye whites are drawn under them.
    if (!dark && P_.eyewear != Eyewear::Goggles) {
        for (QPointF e : {eyeL, eyeR}) {
            const double scale = side && e == eyeR ? 0.82 : 1.0;
            const double ry = (ex == Expression::Laugh) ? eyeRy * 0.35 : eyeRy * scale;
            // Laughing eyes are closed arcs; the loop skips the white and pupil.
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
            // Pupils look forward in side view and upward for thinking or puzzled faces.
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
        // One eyebrow above e, 0.27 R up. The inner end faces the nose; positive lifts raise an
        // end, e.g. a worried face lifts the inner ends 0.12 R and drops the outer ones.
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
        // Puzzled: one flat brow and an arched one raised over the other eye.
        if (ex == Expression::Puzzled) {
            b = QPainterPath();
            brow(eyeL, -R * 0.02, -R * 0.02, true);
            QPainterPath raised;
            raised.moveTo(eyeR + QPointF(-eyeRx * 1.2, -R * 0.42));
            raised.quadTo(eyeR + QPointF(0, -R * 0.58), eyeR + QPointF(eyeRx * 1.3, -R * 0.46));
            b.addPath(raised);
        }
        // Goggles and a fedora brim hide the eyebrows.
        if (P_.eyewear == Eyewear::Goggles || P_.headwear == Headwear::Fedora)
            b = QPainterPath();
        // Brows take a darker shade of the hair colour, or of the skin on a bald or hairless head.
        QPen pen(shade(P_.hair == HairStyle::Bald || P_.hair == HairStyle::None ? shade(P_.skin, 0.45) : P_.hairColor, 0.25),
                 px(1.25));
        pen.setCapStyle(Qt::RoundCap);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(H(b));
    }
    // Nose.
    if (!side) {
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
    // Strokes a mouth line; women get a lip colour instead of the ink colour.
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
        // Open mouth: a dark shape with a top row of teeth and a tongue, both clipped to it, then
        // outlined again because the fills painted over the outline.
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
        // The beard is cut open around the mouth so the mouth drawn earlier stays visible.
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
    // Every style other than None also gets a moustache, narrower with a goatee.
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
        // Bridge between the lenses plus the arms to the ears: one arm back in side view, two
        // outward in front view.
        QPainterPath bridge;
        bridge.moveTo(eyeL + QPointF(side ? gr * 0.8 : gr, -R * 0.03));
        bridge.quadTo((eyeL + eyeR) / 2 + QPointF(0, -R * 0.1), eyeR + QPointF(-gr, -R * 0.03));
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
        // The strap is clipped to a slightly enlarged head outline so it ends at the edge of the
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
        // A teardrop pointing up from its origin, then rotated and moved to c.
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

// Hats in head units, so they tilt with the head. The space helmet is painted in draw() over the
// whole head. Ear defenders come after any hat, so their band and cups sit on top of it.
void PersonPainter::drawHeadwear()
{
    const double R = r_.R;
    const bool side = r_.side;
    const Headwear hw = P_.headwear;
    const QColor hc = P_.hatColor;
    switch (hw) {
    case Headwear::None:
        break;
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
        fillHead(rectPath(QRectF(-R * 0.84, -R * 0.78, R * 1.68, R * 0.26)), shade(hc, 0.45), kThin + 0.4);
        QPainterPath brim;
        brim.moveTo(-R * 1.45, -R * 0.38);
        brim.quadTo(0, -R * 0.72, R * 1.45, -R * 0.38);
        brim.quadTo(0, -R * 0.5, -R * 1.45, -R * 0.38);
        brim.closeSubpath();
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
        fillHead(brim, shade(hc, 0.1));
        fillHead(dome, hc);
        QPainterPath comb;
        comb.moveTo(side ? -R * 0.7 : 0, -R * 1.08);
        comb.quadTo(side ? 0 : 0, -R * 1.28, side ? R * 0.7 : 0, -R * 1.05);
        p_.setPen(inkPen(kThin));
        p_.setBrush(Qt::NoBrush);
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
        // The band is a stroke widened to 2.2 units and filled, so it scales with the figure.
        fillPath(p_, strokeShape(H(band), px(2.2)), shade(P_.earDefenderColor, 0.2));
        if (side) {
            fillHead(rectPath(QRectF(-R * 0.7, -R * 0.32, R * 0.56, R * 0.8), R * 0.2), P_.earDefenderColor);
        } else {
            fillHead(rectPath(QRectF(-R * 1.3, -R * 0.35, R * 0.48, R * 0.8), R * 0.2), P_.earDefenderColor);
            fillHead(rectPath(QRectF(R * 0.82, -R * 0.35, R * 0.48, R * 0.8), R * 0.2), P_.earDefenderColor);
        }
    }
}

// Paints the whole figure back to front. Things behind the body go first: chair, extinguisher, and
// in side view the far arm with its prop. Then back hair, legs far before near, neck, torso, lower
// garment, collar, head, hair, headwear and space helmet. Then the arms in front, props before
// hands so the hands grip over them, then the drill and finally the desk or lectern. Painter state
// is saved and restored around it all.
void PersonPainter::draw()
{
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    const bool side = r_.side;
    const Held near = P_.held;
    const Held far = P_.farHeld;

    drawChair();
    // Things behind the body: the far arm of a turned figure, its object, and the extinguisher.
    if (near == Held::ExtinguisherNozzle) {
        const double h = 40 * r_.s;
        const QPointF base = M(QPointF(side ? -16 : -24, 0));
        const QPointF hand = M(r_.nearArm.hand);
        const QPointF dir = unit(M(r_.nearArm.hand) - M(r_.nearArm.elbow));
        drawFireExtinguisher(p_, base, h, hand - dir * 2 * r_.s);
        heldRect_ = QRectF(base.x() - h * 0.25, base.y() - h, h * 0.5, h);
    }
    // A far hand on the head or hat would be covered by the head, so it is painted after the head
    // instead.
    const bool farHandOnHead = r_.farArm.kind == Arm::HoldHat || r_.farArm.kind == Arm::OnHead;
    if (side) {
        drawArmStroke(r_.farArm, true);
        // The far arm's prop is left out when the near prop spans both hands, and a sack is
        // postponed so it shows beside the body.
        if (!twoHanded(near) && far != Held::Sack)
            drawHeld(far, r_.farArm, r_.nearArm, false);
        if (!farHandOnHead)
            drawHand(r_.farArm, true);
    }
    if (!r_.back)
        drawHairBack();
    drawLeg(r_.farLeg, true);
    drawShoe(r_.farLeg, true);
    drawLeg(r_.nearLeg, false);
    drawShoe(r_.nearLeg, false);
    drawNeck();
    drawTorso();
    drawLowerGarment();
    drawCollarAndTie();
    // From behind, the back hair is painted after the head so it covers it; otherwise it was
    // painted before the legs, behind the head.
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
    if (P_.headwear == Headwear::SpaceHelmet) {
        const QPointF c = r_.head + QPointF(side ? 0.5 : 0, 0.5);
        const double rr = r_.R * 1.42;
        // A collar ring at the top of the torso and a translucent bubble 1.42 R across around the
        // head.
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
    if (!side) {
        drawArmStroke(r_.farArm, false);
        drawArmStroke(r_.nearArm, false);
        // Far prop before near prop, so the near one is on top; a two-handed prop is drawn once
        // for both hands.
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
        // With a two-handed prop in side view the far hand is painted again, over the prop.
        if (two)
            drawHand(r_.farArm, true);
        drawHand(r_.nearArm, false);
    }
    // Bent over, the tool point is the drill tip even when no drill is held.
    if (P_.pose == Pose::BentOver) {
        tool_ = M(r_.drillTip);
        hasTool_ = true;
    }
    if (r_.drill) {
        const QPointF tip = M(r_.drillTip);
        drawPneumaticDrill(p_, tip, px(50));
        tool_ = tip;
        hasTool_ = true;
        // The drill's box replaces any earlier box, and both hands are painted again over its
        // handles.
        heldRect_ = QRectF(tip.x() - px(14), tip.y() - px(50), px(28), px(50));
        drawHand(r_.farArm, true);
        drawHand(r_.nearArm, false);
    }
    drawDeskOrLectern();
    p_.restore();
}

// Picture positions of the head, head top, mouth, hands, shoulders and desk, taken from the rig,
// plus the prop box and tool point, which only exist after painting.
PersonPoints PersonPainter::points()
{
    PersonPoints pts;
    pts.headCentre = M(r_.head);
    pts.headRadius = px(r_.R);
    // Top of the head in head units, raised for hats and helmets; when several rules match the
    // last wins, so antennae (2 R) override everything.
    double topY = -r_.R * 1.08;
    if (P_.headwear == Headwear::HardHat || P_.headwear == Headwear::FireHelmet) topY = -r_.R * 1.3;
    if (P_.headwear == Headwear::Fedora) topY = -r_.R * 1.4;
    if (P_.headwear == Headwear::Mortarboard) topY = -r_.R * 1.36;
    if (P_.headwear == Headwear::SpaceHelmet) topY = -r_.R * 1.42;
    if (P_.hair == HairStyle::LongCurly && P_.headwear == Headwear::None) topY = -r_.R * 1.45;
    if (P_.antennae) topY = -r_.R * 2.0;
    pts.headTop = H(0, topY);
    // Same mouth centre that drawFace uses, mapped through the head tilt.
    pts.mouth = H(r_.side ? r_.R * 0.55 : 0, r_.R * 0.5);
    pts.nearHand = M(r_.nearArm.hand);
    pts.farHand = M(r_.farArm.hand);
    pts.nearShoulder = M(r_.nearArm.shoulder);
    pts.farShoulder = M(r_.farArm.shoulder);
    if (r_.hasDesk || r_.lectern)
        pts.deskTop = r_.T.mapRect(r_.desk);
    // Compute the held objects' boxes and the tool point by a dry run on a scratch image.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    {
        QPainter sp(&scratch);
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
    // Preset: green-skinned figure with antennae and goggles, holding a flask up in its near hand;
    // every field not set here keeps its Person default.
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
    // Preset: space suit and helmet, floating pose; the short hair is one of the styles still
    // drawn under the helmet.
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
    // Paints one person with the caller's painter; the painter's state is left as it was.
    PersonPainter(p, person).draw();
}

// A PersonPainter needs a QPainter, so a throwaway 1x1 image provides one; points() then paints a
// second time on its own scratch image.
PersonPoints personPoints(const Person& person)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter sp(&scratch);
    return PersonPainter(sp, person).points();
}

// Each helper below computes all points, including the dry-run painting, to return one of them.
QPointF headPoint(const Person& person) { return personPoints(person).headCentre; }
QPointF headTopPoint(const Person& person) { return personPoints(person).headTop; }
QPointF handPoint(const Person& person, bool nearHand)
{
    const PersonPoints pts = personPoints(person);
    return nearHand ? pts.nearHand : pts.farHand;
}

}  // namespace art
