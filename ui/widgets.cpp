#include "ui/widgets.h"

#include "ui/picture_store.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

const QColor borderColour(Qt::black);

// While it lives, the painter draws in the device pixels of the widget's window, so that
// borders fall on whole device pixels at any scale; texts are drawn once it has gone.
class DevicePixelPainting {
public:
    DevicePixelPainting(QPainter& painter, const QWidget* widget)
        : painter_(painter),
          ratio_(painter.device()->devicePixelRatio()),
          place_(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size())
    {
        painter_.save();
        painter_.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_) *
                                   QTransform::fromTranslate(-place_.left(), -place_.top()));
    }
    ~DevicePixelPainting() { painter_.restore(); }
    DevicePixelPainting(const DevicePixelPainting&) = delete;
    DevicePixelPainting& operator=(const DevicePixelPainting&) = delete;

    qreal ratio() const { return ratio_; }
    // The widget's place in its window.
    QRect place() const { return place_; }
    // The device pixels of a rectangle of the widget, or of the whole widget.
    QRect devicePixelsOf(const QRect& inWidget) const
    {
        return devicePixels(inWidget.translated(place_.topLeft()), ratio_);
    }
    QRect box() const { return devicePixels(place_, ratio_); }
    int line() const { return borderThickness(ratio_); }

    // A single-line border just inside the widget's edges, the same thickness on every side.
    void drawBorder() const
    {
        const QRect box = this->box();
        const int t = line();
        painter_.fillRect(QRect(box.left(), box.top(), box.width(), t), borderColour);
        painter_.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), borderColour);
        painter_.fillRect(QRect(box.left(), box.top() + t, t, box.height() - 2 * t), borderColour);
        painter_.fillRect(QRect(box.right() - t + 1, box.top() + t, t, box.height() - 2 * t), borderColour);
    }

private:
    QPainter& painter_;
    qreal ratio_;
    QRect place_;
};

}  // namespace

QRect devicePixels(const QRect& place, qreal ratio)
{
    const QPoint topLeft(qRound(place.left() * ratio), qRound(place.top() * ratio));
    const QPoint end(qRound((place.right() + 1) * ratio), qRound((place.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1));
}

int borderThickness(qreal ratio) { return std::max(1, qRound(ratio)); }

LabelControl::LabelControl(QWidget* parent, bool border, bool centred)
    : QWidget(parent), border_(border), centred_(centred)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void LabelControl::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    update();
}

void LabelControl::setBackColor(const QColor& colour)
{
    if (back_ == colour)
        return;
    back_ = colour;
    update();
}

void LabelControl::setTextColour(const QColor& colour)
{
    fore_ = colour;
    update();
}

void LabelControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    {
        const DevicePixelPainting device(painter, this);
        painter.fillRect(device.box(), back_);
        if (border_)
            device.drawBorder();
    }
    if (text_.isEmpty())
        return;
    painter.setPen(fore_);
    painter.setFont(font());
    const int flags = Qt::TextWordWrap | (centred_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    const int margin = border_ ? 3 : 2;
    painter.drawText(rect().adjusted(margin, border_ ? 1 : 0, -margin, border_ ? -1 : 0), flags, text_);
}

FrameControl::FrameControl(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void FrameControl::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void FrameControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border starts a little below the caption's line and one pixel in from the left: a
    // faint light line with rounded corners, and a fainter shade within. The shade is filled
    // as a plain rectangle: antialiasing a path over the whole frame would cost the first frame
    // a millisecond or two for the same pixels.
    const int captionHeight = fontMetrics().height();
    {
        const DevicePixelPainting device(painter, this);
        const QRect box = device.devicePixelsOf(rect().adjusted(1, captionHeight + 4, 0, 0));
        const int t = device.line();
        painter.fillRect(box.adjusted(t, t, -t, -t), QColor(0, 0, 0, 4));
        const qreal half = t / 2.0;  // the line's middle, so that it covers whole pixels
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(115, 115, 115, 51), t));
        painter.drawRoundedRect(QRectF(box).adjusted(half, half, -half, -half), 2 * device.ratio(),
                                2 * device.ratio());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 1, width(), captionHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

PictureControl::PictureControl(QWidget* parent, PictureStore& pictures, int number)
    : QWidget(parent), pictures_(pictures), number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixelPainting device(painter, this);
    const QRect area = pictureArea(device.place(), device.ratio());
    const QImage picture = pictures_.picture(number_, area.size());
    if (!picture.isNull())
        painter.drawImage(area.topLeft(), picture);
    else
        painter.fillRect(area, Qt::black);
    device.drawBorder();
}

QRect PictureControl::pictureArea(const QRect& placeInWindow, qreal ratio)
{
    const int t = borderThickness(ratio);
    return devicePixels(placeInWindow, ratio).adjusted(t, t, -t, -t);
}

}  // namespace ui
