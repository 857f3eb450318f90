// Pictures of the window group: the title picture, the three level pictures with their grade
// tables, the four grade pictures and the end picture that sends the pupil to "оценка".
#include "kit.h"
#include "picture.h"
#include "quiz/grading.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace art;

constexpr double pi = 3.14159265358979323846;


// ---------------------------------------------------------------------------------------------
// Title picture

void drawTitle(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    p.fillRect(all, QColor(2, 4, 18));
    drawNebulaIn(p, all, QColor(20, 60, 200), QColor(60, 150, 255), 21, 1.1);
    drawStars(p, all, 420, 21);
    drawStars(p, all.adjusted(40, 30, -40, -30), 40, 5);  // a few more, brighter ones

    // the double frame in bright blue: a wide outer line and a narrow inner one
    const QColor frame(40, 120, 255);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame, 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(all.adjusted(17, 17, -17, -17));
    p.setPen(QPen(frame, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(all.adjusted(28, 28, -28, -28));

    const QColor edge(10, 30, 120);
    struct Line {
        const char* text;
        int size;
        double centreY;
    };
    const Line title[] = {{"ТЕСТ", 104, 110}, {"ПО ЯДЕРНОЙ", 80, 212}, {"ФИЗИКЕ", 92, 306}};
    for (const Line& line : title) {
        const QRectF band(30, line.centreY - 60, size.width() - 60, 120);
        drawTextCentered(p, band, QString::fromUtf8(line.text), serif(line.size), Qt::white, edge, 4);
    }
    drawTextCentered(p, QRectF(30, size.height() - 100, size.width() - 60, 60),
                     QStringLiteral("проверь свои знания"), serif(34), Qt::white, edge, 2.5);
}

// ---------------------------------------------------------------------------------------------
// Level pictures

struct Level {
    const char* name;       // "простой уровень"
    const char* topGrade;   // "три", in red
    const char* unit;       // "балла", in white
    quiz::Level level;      // whose grade bands the table shows
};

// The rows of a level's grade table, "0-7" and "2" and so on, from the bands the quiz grades by.
std::vector<std::pair<QString, QString>> bandRows(quiz::Level level)
{
    const auto bands = quiz::gradeBands(level);
    std::vector<std::pair<QString, QString>> rows;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int most = i + 1 < bands.size() ? bands[i + 1].fewestRight - 1 : quiz::questionsPerLevel;
        rows.emplace_back(QStringLiteral("%1-%2").arg(bands[i].fewestRight).arg(most), QString::number(bands[i].grade));
    }
    return rows;
}

void drawLevel(QPainter& p, QSize size, const Level& level)
{
    const QRectF all = art::wholePicture(size);
    fillGround(p, all, QColor(6, 8, 66), Ground::Mottled, 3, 0.6);

    const QColor red(255, 50, 50);
    const QFont heading = serif(56);
    const double cx = size.width() / 2.0;
    drawTextCentered(p, QRectF(0, 28, size.width(), 64), QString::fromUtf8(level.name), heading, Qt::white);
    drawTextCentered(p, QRectF(0, 96, size.width(), 64), QStringLiteral("максимальная оценка"), heading, Qt::white);
    {
        // the red number word and the white unit make one centred line
        const QString top = QString::fromUtf8(level.topGrade);
        const QString unit = QStringLiteral(" ") + QString::fromUtf8(level.unit);
        const double w1 = textWidth(top, heading), w2 = textWidth(unit, heading);
        const double x = cx - (w1 + w2) / 2;
        const QRectF row(x, 164, w1 + w2, 64);
        drawTextCentered(p, QRectF(x, row.top(), w1, row.height()), top, heading, red);
        drawTextCentered(p, QRectF(x + w1, row.top(), w2, row.height()), unit, heading, Qt::white);
    }

    // the grade table: a header row and four band rows, ruled in white
    constexpr int tableRows = 4;
    const double left = 92, right = size.width() - 92, split = left + (right - left) * 0.6;
    const double top = 262, headerH = 104, rowH = 66;
    const double bottom = top + headerH + tableRows * rowH;
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.drawLine(QPointF(split, top), QPointF(split, bottom));
    for (int r = 0; r < tableRows; ++r) {
        const double y = top + headerH + r * rowH;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    const QFont headerFont = serif(38);
    drawTextCentered(p, QRectF(left, top, split - left, headerH), QStringLiteral("правильные\nответы"), headerFont,
                     Qt::white, Qt::transparent, 0, 1.05);
    drawTextCentered(p, QRectF(split, top, right - split, headerH), QStringLiteral("оценка"), headerFont, Qt::white);
    const QFont figures = sans(48);
    const auto rows = bandRows(level.level);
    for (size_t r = 0; r < rows.size() && r < tableRows; ++r) {
        const double y = top + headerH + r * rowH;
        drawTextCentered(p, QRectF(left, y, split - left, rowH), rows[r].first, figures, Qt::white);
        drawTextCentered(p, QRectF(split, y, right - split, rowH), rows[r].second, figures, Qt::white);
    }
}

const Level simpleLevel{"простой уровень", "три", "балла", quiz::Level::Simple};
const Level mediumLevel{"средний уровень", "четыре", "балла", quiz::Level::Medium};
const Level hardLevel{"сложный уровень", "пять", "баллов", quiz::Level::Hard};

void drawLevelSimple(QPainter& p, QSize s) { drawLevel(p, s, simpleLevel); }
void drawLevelMedium(QPainter& p, QSize s) { drawLevel(p, s, mediumLevel); }
void drawLevelHard(QPainter& p, QSize s) { drawLevel(p, s, hardLevel); }

// ---------------------------------------------------------------------------------------------
// Grade pictures

// The centre line of each digit as the brush moves, in a 100 x 150 box (origin top left).
QPainterPath digitStroke(int digit)
{
    QPainterPath path;
    switch (digit) {
    case 2:
        path.moveTo(14, 40);
        path.cubicTo(16, 6, 84, 2, 84, 40);
        path.cubicTo(84, 70, 40, 96, 12, 138);
        path.lineTo(92, 136);
        break;
    case 3:
        path.moveTo(14, 28);
        path.cubicTo(30, 2, 86, 4, 82, 36);
        path.cubicTo(80, 62, 56, 68, 40, 70);
        path.cubicTo(66, 70, 92, 84, 90, 108);
        path.cubicTo(88, 146, 28, 150, 10, 122);
        break;
    case 4:
        path.moveTo(70, 8);
        path.lineTo(10, 100);
        path.lineTo(96, 100);
        path.moveTo(70, 8);
        path.lineTo(70, 144);
        break;
    default:  // 5
        path.moveTo(86, 10);
        path.lineTo(26, 10);
        path.lineTo(20, 66);
        path.cubicTo(50, 50, 92, 60, 90, 98);
        path.cubicTo(88, 146, 30, 150, 10, 124);
        break;
    }
    return path;
}

// Paints the digit as thick brush strokes: round dabs along the centre line, their radius
// trembling so that the rim is ragged, and each stroke ending in a frayed, dry-brush tail.
// Everything is painted twice: a little wider in black (the thin outline), then in flat red.
void paintBrushDigit(QPainter& p, int digit, const QRectF& box)
{
    const QPainterPath centre = digitStroke(digit);
    const double scale = std::min(box.width() / 100.0, box.height() / 150.0);
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.shear(-0.16, 0);  // leaning to the right
    place.translate(-50, -75);

    struct Dab {
        QPointF at;
        double radius;
    };
    std::vector<Dab> dabs;
    Random rnd(quint32(digit) * 13 + 5);
    const double halfWidth = 11.5 * scale;
    const QList<QPolygonF> strokes = centre.toSubpathPolygons();
    for (const QPolygonF& poly : strokes) {
        // resample the stroke evenly, in picture pixels
        QPolygonF mapped = place.map(poly);
        std::vector<QPointF> pts;
        for (int i = 1; i < mapped.size(); ++i) {
            const QPointF a = mapped[i - 1], b = mapped[i];
            const int n = std::max(1, int(std::hypot(b.x() - a.x(), b.y() - a.y()) / 1.5));
            for (int k = 0; k < n; ++k)
                pts.push_back(a + (b - a) * (double(k) / n));
        }
        pts.push_back(mapped.back());
        double wobble = 0;
        const size_t count = pts.size();
        for (size_t k = 0; k < count; ++k) {
            const double t = double(k) / (count - 1);
            wobble = wobble * 0.9 + rnd.gauss() * 0.5;
            const double jitter = rnd.uniform(-1.8, 1.8);
            const double press = 0.92 + 0.1 * std::sin(t * pi);
            if (t < 0.88) {
                dabs.push_back({pts[k], halfWidth * press + wobble + jitter});
                continue;
            }
            // the brush lifts: the body narrows and separate bristles run on
            const double lift = (t - 0.88) / 0.12;
            dabs.push_back({pts[k], halfWidth * press * (1 - 0.3 * lift) + jitter});
        }
        // bristle trails past the end of the stroke
        const QPointF last = pts[count - 4];
        const QPointF dir = (pts.back() - pts[count - 6]) / std::max(1e-6, std::hypot(pts.back().x() - pts[count - 6].x(),
                                                                                        pts.back().y() - pts[count - 6].y()));
        const QPointF side(-dir.y(), dir.x());
        for (int b = -3; b <= 3; ++b) {
            const double offset = b * halfWidth * 0.22;
            const double run = halfWidth * rnd.uniform(0.5, 1.3);
            const double r0 = halfWidth * rnd.uniform(0.13, 0.2);
            for (double s = 0; s < run; s += 1.5)
                dabs.push_back({last + side * offset + dir * s, std::max(1.2, r0 * (1 - s / run))});
        }
    }

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 8, 8));
    for (const Dab& d : dabs)
        p.drawEllipse(d.at, d.radius + 2.6, d.radius + 2.6);
    p.setBrush(QColor(235, 20, 20));
    for (const Dab& d : dabs)
        p.drawEllipse(d.at, d.radius, d.radius);
    p.restore();
}

template <int Digit>
void drawGrade(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    drawDeepSpace(p, all, 35, 1.0, QPointF(size.width() * 0.7, size.height() * 0.25));

    QFont script = serif(84, true, true);
    const QString text = QStringLiteral("Ваша оценка -");
    while (textWidth(text, script) > size.width() * 0.9)
        script.setPixelSize(script.pixelSize() - 2);
    drawTextCentered(p, QRectF(0, 14, size.width(), 100), text, script, QColor(240, 30, 30), QColor(70, 0, 0), 1.5);

    paintBrushDigit(p, Digit, QRectF(size.width() * 0.22, 140, size.width() * 0.56, size.height() - 185));
}

// ---------------------------------------------------------------------------------------------
// End picture

void drawEnd(QPainter& p, QSize size)
{
    const QRectF all = art::wholePicture(size);
    p.fillRect(all, Qt::black);
    {
        Random rnd(39);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 2600; ++i) {
            const QPointF at(rnd.uniform(0, size.width()), rnd.uniform(0, size.height()));
            QColor c = rnd.uniform() < 0.5 ? QColor(150, 90, 230) : QColor(80, 110, 240);
            c.setAlphaF(rnd.uniform(0.35, 0.9));
            p.setBrush(c);
            const double r = rnd.uniform(0.5, 1.3);
            p.drawEllipse(at, r, r);
        }
    }

    // "Результат обработан": white, red towards the upper left and the lower right, a thin dark red edge
    {
        QPainterPath words;
        QFont f = serif(112);
        const QString lines[2] = {QStringLiteral("Результат"), QStringLiteral("обработан")};
        const double baselines[2] = {140, 262};
        for (int i = 0; i < 2; ++i) {
            const double w = textWidth(lines[i], f);
            words.addPath(textPath(lines[i], f, QPointF((size.width() - w) / 2, baselines[i])));
        }
        const QRectF box = words.boundingRect();
        // the colour bands run parallel to the diagonal from lower left to upper right
        const double w = box.width(), h = box.height();
        const QPointF across = QPointF(h, w) * (2 * w * h / (w * w + h * h));
        QLinearGradient shadeRed(box.topLeft(), box.topLeft() + across);
        shadeRed.setColorAt(0.0, QColor(225, 15, 15));
        shadeRed.setColorAt(0.2, QColor(250, 150, 150));
        shadeRed.setColorAt(0.36, Qt::white);
        shadeRed.setColorAt(0.64, Qt::white);
        shadeRed.setColorAt(0.8, QColor(250, 150, 150));
        shadeRed.setColorAt(1.0, QColor(225, 15, 15));
        p.setPen(QPen(QColor(110, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shadeRed);
        p.drawPath(words);
    }

    // нажмите "ОЦЕНКА": condensed, white shading into blue at the feet, a thin dark blue edge
    {
        QFont f = sansNarrow(84);
        const QString line = QStringLiteral("нажмите \"ОЦЕНКА\"");
        while (textWidth(line, f) > size.width() - 60)
            f.setPixelSize(f.pixelSize() - 2);
        const double w = textWidth(line, f);
        const QPainterPath path = textPath(line, f, QPointF((size.width() - w) / 2, 410));
        const QRectF box = path.boundingRect();
        QLinearGradient fade(box.topLeft(), box.bottomLeft());
        fade.setColorAt(0.0, Qt::white);
        fade.setColorAt(0.45, Qt::white);
        fade.setColorAt(1.0, QColor(40, 90, 255));
        p.setPen(QPen(QColor(0, 0, 110), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fade);
        p.drawPath(path);
    }

    // the arrow down to the lower left corner, with two short bars behind its tail
    {
        const QPointF tail(520, 458), tip(46, 628);
        const QPointF d = (tip - tail) / std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
        const QPointF n(-d.y(), d.x());
        ArrowStyle arrow;
        arrow.color = QColor(235, 20, 20);
        arrow.width = 34;
        arrow.headLength = 100;
        arrow.headWidth = 104;
        arrow.outline = QColor(140, 40, 200);
        arrow.outlineWidth = 3;
        drawArrow(p, tail, tip, arrow);
        for (double side : {-1.0, 1.0}) {
            const QPointF from = tail - d * 26 + n * (side * 13);
            QPainterPath piece;
            const QPointF a = from, b = from - d * 52;
            const QPointF h = n * 6.5;
            piece.moveTo(a + h);
            piece.lineTo(b + h);
            piece.lineTo(b - h);
            piece.lineTo(a - h);
            piece.closeSubpath();
            p.setPen(QPen(arrow.outline, arrow.outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(arrow.color);
            p.drawPath(piece);
        }
    }
}

}  // namespace

const std::vector<art::Picture>& art::pictures()
{
    static const std::vector<Picture> all = {
        {"Image1", {655, 517}, drawTitle},
        {"Image2", {674, 650}, drawLevelSimple},
        {"Image3", {674, 650}, drawLevelMedium},
        {"Image4", {674, 650}, drawLevelHard},
        {"Image35", {638, 576}, drawGrade<2>},
        {"Image36", {638, 575}, drawGrade<3>},
        {"Image37", {638, 576}, drawGrade<4>},
        {"Image38", {638, 576}, drawGrade<5>},
        {"Image39", {698, 662}, drawEnd},
    };
    return all;
}
