#pragma once
// The drawing kit shared by every picture of the quiz, so that the whole set is drawn by one hand.
//
// Everything is drawn for a picture of about 700 pixels that the window shrinks to 297:
// texts from 28 px up, outlines of 3-4 px.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace art {

// ---------------------------------------------------------------------------------------------
// Fonts

// Loads the picture fonts from their files; prints what is missing and returns false.
bool loadFonts();

// The faces of the set: a bold serif for bubbles and titles, a sans for formulas and labels.
QFont serif(int pixelSize, bool bold = true, bool italic = false);
QFont sans(int pixelSize, bool bold = true);
QFont sansNarrow(int pixelSize);
// Greek letters (ν, α, β, γ) are not in the ParaType faces; these faces carry them.
QFont greekSerif(int pixelSize);
QFont greekSans(int pixelSize);

// ---------------------------------------------------------------------------------------------
// Small utilities

// A small deterministic random generator, so that every texture comes out the same on every build.
class Random {
public:
    explicit Random(quint32 seed = 1);
    quint32 next();                            // raw 32-bit value
    double uniform();                          // in [0, 1)
    double uniform(double low, double high);   // in [low, high)
    int range(int low, int high);              // integer in [low, high], both included
    double gauss();                            // roughly normal, mean 0, deviation 1
private:
    quint64 state_;
};

// Linear mix of two colours: t = 0 gives a, t = 1 gives b (alpha mixed too).
QColor mix(const QColor& a, const QColor& b, double t);

// The outline of a text as a path, its baseline starting at `baseline` (Greek letters switch face).
QPainterPath textPath(const QString& text, const QFont& font, QPointF baseline = {});

// Advance width of a text in a font (Greek letters measured in their own face).
double textWidth(const QString& text, const QFont& font);

// Text centred in a rect ('\n' breaks lines), filled, with an optional outline drawn under the fill.
void drawTextCentered(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline = Qt::transparent,
                      double outlineWidth = 0, double lineSpacing = 1.1,
                      Qt::Alignment align = Qt::AlignCenter);

// Text centred in a rect, filled with a vertical gradient (top to bottom colour), outlined.
void drawGradientText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                      const QColor& top, const QColor& bottom, const QColor& outline = Qt::black,
                      double outlineWidth = 3, double lineSpacing = 1.1);

// A rounded panel with a frame (radius 0 gives square corners).
void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill, const QColor& frame,
               double frameWidth = 4, double radius = 18);

// ---------------------------------------------------------------------------------------------
// Grounds: a base colour with a low-contrast texture filling the rect, deterministic by seed

enum class Ground {
    Plain, Linen, Canvas, Paper, CrumpledPaper, Mottled, Marble, Granite, Speckled,
    WoodGrain, PavingStones, HexTiles, Leaves, Waves
};

// Fills rect with base and the texture; contrast 1 is the house's low contrast, 2 twice as strong.
void fillGround(QPainter& p, const QRectF& rect, const QColor& base, Ground ground,
                quint32 seed = 1, double contrast = 1.0);

// ---------------------------------------------------------------------------------------------
// Deep space

// Near-black sky with a blue/violet nebula glow and stars; brightCluster adds a dense bright knot.
void drawDeepSpace(QPainter& p, const QRectF& rect, quint32 seed = 7, double nebula = 1.0,
                   std::optional<QPointF> brightCluster = std::nullopt);
// Only the nebula glow (blue/violet clouds) over whatever is below.
void drawNebula(QPainter& p, const QRectF& rect, quint32 seed = 7, double strength = 1.0);
// A nebula glow in two given colours (drawNebula uses blue (40, 80, 225) and violet (140, 50, 200)).
void drawNebulaIn(QPainter& p, const QRectF& rect, const QColor& first, const QColor& second, quint32 seed = 7,
                  double strength = 1.0);
// Only stars: small white / pale blue dots, a few larger with a soft glow.
void drawStars(QPainter& p, const QRectF& rect, int count = 400, quint32 seed = 7);

// ---------------------------------------------------------------------------------------------
// Speech bubbles

enum class BubbleShape { Rounded, Oval, Callout };  // Callout: a plain rectangle with a tail

struct Bubble {
    QRectF box;                                   // the bubble's body
    BubbleShape shape = BubbleShape::Rounded;
    QColor fill = Qt::white;
    QColor outline = QColor(30, 30, 30);
    double outlineWidth = 3.5;
    QColor textColor = Qt::black;
    QFont font = serif(38);                       // face of the text; its pixel size is replaced
    int pixelSize = 38;                           // text size in pixels
    QStringList lines;                            // lines exactly as given, centred
    std::optional<QPointF> tail;                  // tail tip (the speaker's head); none: no tail
    double tailBase = 44;                         // width of the tail where it leaves the box
    double lineSpacing = 1.12;                    // line pitch as a multiple of the pixel size
    double padding = 16;                          // inner margin kept free of text (rounded box)
};

// Draws the bubble: body and tail as one outlined shape, then the centred lines.
void drawBubble(QPainter& p, const Bubble& bubble);
// The largest pixel size, not above bubble.pixelSize, at which the lines fit inside the box.
int fittingPixelSize(const Bubble& bubble, int minimum = 20);
// Sets bubble.pixelSize to fittingPixelSize(bubble) and returns it.
int fitBubble(Bubble& bubble, int minimum = 20);
// A speech bubble in the house style: white body, outline and text in the speaker's colours,
// bold serif lines at `pixelSize`, shrunk (not below 30 px) where they would not fit the box.
Bubble speechBubble(const QRectF& box, const QColor& outline, const QColor& text, const QStringList& lines,
                    std::optional<QPointF> tail, int pixelSize = 40);

// The whole picture as a rectangle.
inline QRectF wholePicture(QSize size) { return QRectF(QPointF(0, 0), QSizeF(size)); }

// ---------------------------------------------------------------------------------------------
// Rich text: one line with sub- and superscripts
//
// Markup: "_x" or "_{...}" lowers, "^x" or "^{...}" raises (about 60 % size), e.g.
//   "hν=A+E_к", "E_1", "M_я=15,99491 а.е.м.", "h=6.63·10^{-34} Дж·с".
// "\_" and "\^" give the plain characters. A '-' inside a script becomes the minus sign "−".
// Greek letters switch to the DejaVu face of the same kind (serif or sans) automatically.

// Width of a rich line in the font.
double richTextWidth(const QString& markup, const QFont& font);
// Draws a rich line, baseline starting at `baseline`; returns its width.
double drawRichText(QPainter& p, QPointF baseline, const QString& markup, const QFont& font,
                    const QColor& color, const QColor& outline = Qt::transparent,
                    double outlineWidth = 0);
// Draws a rich line aligned in rect (vertically centred on the font's cap height); returns width.
double drawRichTextIn(QPainter& p, const QRectF& rect, const QString& markup, const QFont& font,
                      const QColor& color, Qt::Alignment align = Qt::AlignCenter,
                      const QColor& outline = Qt::transparent, double outlineWidth = 0);

// ---------------------------------------------------------------------------------------------
// Nuclides and reactions

// Width of a nuclide symbol with its numbers (indexScale: numbers' size relative to the symbol).
double nuclideWidth(const QString& symbol, const QString& mass, const QString& charge,
                    const QFont& font, double indexScale = 0.6);
// Symbol with mass number upper left and charge number lower left, both right-aligned against
// the symbol; baseline is the symbol's baseline, x the left edge of the numbers; returns width.
double drawNuclide(QPainter& p, QPointF baseline, const QString& symbol, const QString& mass,
                   const QString& charge, const QFont& font, const QColor& color,
                   double indexScale = 0.6);

// One item of a reaction line.
struct ReactionItem {
    enum Kind { Nuclide, Text, Arrow } kind = Text;
    QString symbol;  // Nuclide: the symbol; Text: rich-text markup ("+", "?", "γ", "2")
    QString mass;
    QString charge;
    QColor color = Qt::transparent;  // transparent: the line's colour
    static ReactionItem nuclide(const QString& symbol, const QString& mass, const QString& charge,
                                const QColor& color = Qt::transparent);
    static ReactionItem text(const QString& markup, const QColor& color = Qt::transparent);
    static ReactionItem arrow(const QColor& color = Qt::transparent);
};

// Width the items take in the font (gap: space between items as a multiple of pixel size).
double reactionWidth(const std::vector<ReactionItem>& items, const QFont& font, double gap = 0.22);
// Lays the items out in one line centred in rect (the font shrinks if the line is too wide);
// arrows are short and bold. Returns the width used.
double drawReaction(QPainter& p, const QRectF& rect, const std::vector<ReactionItem>& items,
                    const QFont& font, const QColor& color = Qt::black, double gap = 0.22);

// ---------------------------------------------------------------------------------------------
// Arrows

struct ArrowStyle {
    double width = 6;                     // shaft width
    QColor color = Qt::black;
    double headLength = 0;                // 0: 3.2 x width (at least 14)
    double headWidth = 0;                 // 0: 3 x width (at least 14)
    QColor outline = Qt::transparent;     // optional edge around the whole arrow
    double outlineWidth = 2.5;
};

// The solid outline of a straight arrow from `from` to `to` (the tip at `to`).
QPainterPath arrowPath(QPointF from, QPointF to, const ArrowStyle& style = {});
// Straight arrow with a solid head at `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to, const ArrowStyle& style = {});
// Straight arrow with solid heads at both ends.
void drawDoubleArrow(QPainter& p, QPointF a, QPointF b, const ArrowStyle& style = {});
// Quadratic curved arrow through `control`, head at `to` pointing along the curve.
void drawCurvedArrow(QPainter& p, QPointF from, QPointF control, QPointF to,
                     const ArrowStyle& style = {});

// ---------------------------------------------------------------------------------------------
// Particles

// A shaded ball with an optional centred letter (the letter in serif bold, about the radius tall).
void drawBall(QPainter& p, QPointF centre, double radius, const QColor& color,
              const QString& letter = {}, const QColor& letterColor = Qt::white);
// Nucleons: a red proton "p" and a blue neutron "n" unless colours are given.
void drawProton(QPainter& p, QPointF centre, double radius, const QColor& color = QColor(220, 40, 40));
void drawNeutron(QPainter& p, QPointF centre, double radius, const QColor& color = QColor(50, 90, 200));
// Electron: light blue ball with a dark blue minus sign.
void drawElectron(QPainter& p, QPointF centre, double radius);
// A nucleus as a seeded cluster of proton and neutron balls (letters drawn if radius >= 14).
void drawNucleus(QPainter& p, QPointF centre, double ballRadius, int protons, int neutrons,
                 quint32 seed = 3, const QColor& protonColor = QColor(220, 40, 40),
                 const QColor& neutronColor = QColor(50, 90, 200));
// Photon: a small sine-wave train from `from` to `to` ending in an arrowhead.
void drawPhoton(QPainter& p, QPointF from, QPointF to, double periods = 3, double amplitude = 12,
                const QColor& color = QColor(230, 150, 0), double width = 4);

// ---------------------------------------------------------------------------------------------
// Atom symbols

// The common atom symbol: a nucleus and three crossing elliptical orbits, an electron on each.
void drawAtomSymbol(QPainter& p, QPointF centre, double radius,
                    const QColor& orbit = QColor(40, 90, 200), const QColor& nucleus = QColor(220, 40, 40),
                    const QColor& electron = QColor(60, 160, 240), double lineWidth = 4);
// The planetary model: a nucleus marked "+", one circular orbit, an electron marked "−" on it.
void drawPlanetaryAtom(QPainter& p, QPointF centre, double orbitRadius, double electronAngleDeg = -40,
                       const QColor& orbit = QColor(40, 40, 40), const QColor& nucleus = QColor(220, 40, 40),
                       double lineWidth = 3.5);

// ---------------------------------------------------------------------------------------------
// The periodic table

enum class ElementClass { Metal, Metalloid, Nonmetal };

struct Element {
    int z;
    const char* symbol;
    int period;          // 1..7
    int column;          // 1..18; for lanthanides and actinides 3
    bool fBlock;         // set in the two rows beneath: 58-71 and 90-103 (La and Ac stay in column 3)
    ElementClass kind;
};

// Elements 1..118 in order (elements()[z - 1].z == z).
const std::vector<Element>& elements();

struct PeriodicTableStyle {
    int maxZ = 118;                                   // cells drawn for 1..maxZ
    std::function<QColor(const Element&)> color;      // cell fill; empty: light grey
    bool provisionalSymbols = false;                  // 110-113 as "Uun", "Uuu", "Uub", "Uut"
    QStringList groupHeadings;                        // empty, or 18 texts over the columns
    QColor text = Qt::black;
    QColor grid = QColor(60, 60, 60);
    QColor headingColor = Qt::black;
    double gridWidth = 1.5;
    double fBlockGap = 0.35;                          // gap above the f-block rows, in cell heights
};

// The long-form table: 18 columns, periods 1-7, lanthanides 58-71 and actinides 90-103 in two
// rows beneath; number above symbol in each cell; headings (if any) in a row over the columns.
void drawPeriodicTable(QPainter& p, const QRectF& rect, const PeriodicTableStyle& style);
// The cell of element z as drawPeriodicTable lays it out in rect.
QRectF periodicCell(const QRectF& rect, const PeriodicTableStyle& style, int z);

// ---------------------------------------------------------------------------------------------
// Radioactive rays in a magnetic field

// White panel with a red frame: a lead block sends a beam up between an "S" pole (red, left) and
// an "N" pole (blue, right), field lines marked B; above, α bends left, γ goes straight, β fans
// right, onto a tilted screen.
void drawRaysInMagneticField(QPainter& p, const QRectF& panel);

}  // namespace art
