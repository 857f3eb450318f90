#pragma once
// The cartoon person shared by the pictures.
//
// One parametrised flat cartoon person (head, hair, torso, arms, legs, shoes, 3-4 px dark
// outlines), drawn with what they hold (the props of props.h) and their desk or lectern.
// Every coordinate is in picture pixels; a person is placed by the centre between the feet.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace art {

// Which way the person looks. Left/Right are three-quarter views turned to that side of the picture.
enum class Facing { Front, Left, Right, Back };

enum class HairStyle {
    Bald,       // no hair at all
    Balding,    // a fringe of hair round the back and sides
    Short,      // short hair (a man's or boy's cut)
    LongCurly,  // a mop of long curls down to the shoulders
    Bob,        // chin-length bob (e.g. blonde teacher)
    Long,       // long straight hair to the shoulders
    None        // nothing drawn (e.g. under a helmet)
};

enum class Eyewear { None, Glasses, Sunglasses, Goggles };
enum class FacialHair { None, Moustache, Goatee, Beard };

enum class Expression {
    Neutral, Smile, Laugh, Worried /* with sweat drops */, Puzzled, Shouting, Thinking, TongueOut
};

// The upper garment. Shirt/TShirt/Blouse are plain; Jacket is a plain work jacket; SuitJacket has
// lapels over a shirt (Person::shirtColor); WhiteCoat is a doctor's/scientist's coat over a shirt;
// Gown is a long academic robe; SpaceSuit dresses the whole body (bottom is ignored).
enum class Top { Shirt, TShirt, Blouse, Jacket, SuitJacket, WhiteCoat, Gown, SpaceSuit,
                 Coat /* a knee-length lab coat in topColor (e.g. a blue coat) */ };
enum class Bottom { Trousers, Shorts, Skirt, Dress /* the top's colour continues as a dress */ };
enum class Neckwear { None, Tie, StripedTie, BowTie };
enum class Headwear { None, HardHat, Fedora, Mortarboard, FireHelmet, SpaceHelmet };

// Whole-body poses. Each sets the legs and body and a default for both arms.
enum class Pose {
    Standing,        // arms hanging
    ArmsRaised,      // jumping, both arms thrown up, feet off the ground
    Pointing,        // near arm points at Person::target (Front/Back: the near arm is on the
                     // picture's right; to point left set farArm = Arm::Point instead)
    HandOnChin,      // thinking: near hand at the chin
    HandOnHip,       // near hand on the hip
    HandOnHipAndChin,// far hand on hip, near hand at the chin
    Holding,         // both hands in front, holding Person::held (paper, folder, clipboard, ...)
    HoldingUp,       // near hand holds Person::held up beside the head (e.g. a flask)
    Walking,         // striding, arms spread wide
    Hurrying,        // running stride, far hand holds the hat, near hand carries Person::held
    BentOver,        // bent forward over a pneumatic drill held in both hands
    PullingRope,     // leaning back, both hands forward at rope height (see personPoints)
    SittingAtDesk,   // seated behind Person::desk; hands on the desk
    ScratchingHead,  // (usually Facing::Back) near hand scratches the head, far hand hangs
                     // at the side (holding farHeld, e.g. a hammer)
    AtLectern,       // standing behind a lectern with microphone, near finger raised
    RubbingHands,    // both hands together in front of the chest
    Floating         // weightless, arms and legs loose (astronaut)
};

// Per-arm override of the pose. Auto keeps the pose's own arm.
enum class Arm {
    Auto, Down, Raised, Spread, Point /* at target */, Reach /* hand at target */, OnChin, OnHip,
    HoldFront, HoldUp, OnHead, HoldHat, RubHands, FingerUp, CarryUnderArm, HoldAtSide, OnDesk
};

// Objects a person can hold; they are drawn in the hand by drawPerson.
enum class Held {
    None, Paper, LongSheet /* long drawing paper held open in both hands, curled ends */, Folder,
    Clipboard /* with pen in the other hand */, Flask, Briefcase, Hammer, PipeWrench, PaintBrush,
    PaintTin, Pointer, Sack, Pencil,
    ExtinguisherNozzle /* the near hand holds the nozzle; the extinguisher stands beside the person */,
    PneumaticDrill /* with Pose::BentOver: the drill drawn under both hands, bit at PersonPoints::tool.
                      With held None, BentOver leaves the drill to the caller: draw it with
                      drawPneumaticDrill(p, personPoints(person).tool, 0.5 * height) after the person */
};

enum class Desk { None, School, Office /* with a beige desktop computer */ };

struct Person {
    QPointF feet{0, 0};      // centre between the feet on the ground (picture pixels)
    double height = 280;     // standing height in pixels (head top to soles)
    Facing facing = Facing::Front;
    Pose pose = Pose::Standing;
    Arm nearArm = Arm::Auto; // arm nearer the viewer (Front/Back: the arm on the picture's right)
    Arm farArm = Arm::Auto;  // the other arm
    QPointF target{0, 0};    // what Pointing / Arm::Point / Arm::Reach aims at (picture pixels)
    bool female = false;     // softer face with lashes and lips, narrower shoulders
    bool child = false;      // larger head, shorter limbs (pupils, boys)

    QColor skin{248, 206, 170};
    HairStyle hair = HairStyle::Short;
    QColor hairColor{80, 52, 30};
    Eyewear eyewear = Eyewear::None;
    FacialHair facialHair = FacialHair::None;
    QColor facialHairColor;  // invalid: same as hairColor
    Expression expression = Expression::Smile;
    bool antennae = false;   // two antennae with knobs on the head (the green creature)

    Top top = Top::Shirt;
    QColor topColor{70, 110, 190};   // shirt / jacket / coat / gown / dress colour
    QColor sleeveColor;              // invalid: same as topColor
    QColor shirtColor{245, 245, 240};// the shirt under a SuitJacket, WhiteCoat or Coat
    Bottom bottom = Bottom::Trousers;
    QColor bottomColor{60, 70, 90};
    QColor shoeColor{45, 35, 30};
    Neckwear neckwear = Neckwear::None;
    QColor tieColor{190, 30, 40};
    QColor tieStripeColor{250, 220, 80};
    bool stethoscope = false;

    Headwear headwear = Headwear::None;
    QColor hatColor{250, 200, 30};
    bool earDefenders = false;
    QColor earDefenderColor{220, 50, 40};

    Held held = Held::None;          // in the near hand (or both hands for two-handed objects)
    Held farHeld = Held::None;       // in the far hand
    QColor heldColor;                // folder / paint / briefcase / flask liquid; invalid: default
    Desk desk = Desk::None;          // drawn in front of a SittingAtDesk person
    double lean = 0;                 // extra forward lean of the upper body, degrees (e.g. to a microscope)
    double headTilt = 0;             // extra tilt of the head, degrees (positive: face turns down/forward)
};

// Ready-made special characters at the given feet point and height.
Person alienCreature(QPointF feet, double height);  // green, antennae, goggles, light green shirt, blue shorts
Person astronaut(QPointF feet, double height);      // white space suit and helmet, floating

// Draws the person (and what they hold, and their desk or lectern).
void drawPerson(QPainter& p, const Person& person);

// Points of a drawn person, in picture pixels.
struct PersonPoints {
    QPointF headCentre;
    double headRadius = 0;
    QPointF headTop;      // top of the head (over the hair / hat)
    QPointF mouth;
    QPointF nearHand;
    QPointF farHand;
    QPointF nearShoulder;
    QPointF farShoulder;
    QRectF deskTop;       // top surface of the desk or lectern (empty if none)
    QPointF tool;         // working end of the tool: drill bit tip, brush tip, pointer tip,
                          // nozzle tip, pencil tip, wrench jaw (the near hand if no tool)
    QRectF heldRect;      // bounding box of what the person holds (empty if nothing)
};
PersonPoints personPoints(const Person& person);
QPointF headPoint(const Person& person);       // centre of the head: where bubble tails end
QPointF headTopPoint(const Person& person);    // top of the head or hat
QPointF handPoint(const Person& person, bool nearHand = true);

}  // namespace art
