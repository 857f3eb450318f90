#pragma once
// The ink that the person, the props and the portraits are drawn in, shared by person.cpp,
// props.cpp and portraits.cpp: one ink colour and one outline width for every figure and prop,
// and the small colour and path helpers that go with them. Every coordinate is in picture pixels.

#include "kit.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRectF>

namespace art {

// The hand of the set: one ink colour and one outline width for every figure and prop.
inline const QColor kInk(38, 30, 34);
inline constexpr double kLine = 3.5;   // outline width in picture pixels
inline constexpr double kThin = 2.2;   // inner detail lines

inline QColor shade(const QColor& c, double t) { return mix(c, QColor(0, 0, 0), t); }
inline QColor tint(const QColor& c, double t) { return mix(c, QColor(255, 255, 255), t); }

inline QPen inkPen(double width = kLine)
{
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills a path (picture pixels) with an ink outline.
inline void fillPath(QPainter& p, const QPainterPath& path, const QColor& fill, double line = kLine)
{
    p.setPen(line > 0 ? inkPen(line) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// The outline of a thick stroke along a path, as a fillable shape.
inline QPainterPath strokeShape(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker st;
    st.setWidth(width);
    st.setCapStyle(cap);
    st.setJoinStyle(Qt::RoundJoin);
    return st.createStroke(path).simplified();
}

inline QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

inline QPainterPath rectPath(const QRectF& r, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

}  // namespace art
