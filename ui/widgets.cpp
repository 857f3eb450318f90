#include "ui/widgets.h"

#include <QPainter>

namespace ui {

namespace {
const QColor borderColour(Qt::black);
}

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
    painter.fillRect(rect(), back_);
    QRect inside = rect();
    if (border_) {
        painter.setPen(borderColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    if (text_.isEmpty())
        return;
    painter.setPen(fore_);
    painter.setFont(font());
    const int flags = Qt::TextWordWrap | (centred_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    painter.drawText(inside.adjusted(2, 0, -2, 0), flags, text_);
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
    // The border starts a little below the caption's line; a faint light line, a fainter shade within.
    const int captionHeight = fontMetrics().height();
    const QRectF border = QRectF(rect()).adjusted(1.5, captionHeight + 4.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(115, 115, 115, 51));
    painter.setBrush(QColor(0, 0, 0, 4));
    painter.drawRoundedRect(border, 2, 2);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 1, width(), captionHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

PictureControl::PictureControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area(QPoint(1, 1), pictureArea(size()));
    if (picture_.size() == area.size())
        painter.drawImage(area.topLeft(), picture_);
    else if (!picture_.isNull())
        painter.drawImage(area, picture_);
    else
        painter.fillRect(area, Qt::black);
    painter.setPen(borderColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
