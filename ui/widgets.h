#pragma once
// The control classes that plain Qt widgets don't cover as the window needs them.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace ui {

class PictureStore;

// The device pixels that a place in a window covers at a device pixel ratio: its edges,
// scaled and rounded, as Qt clips a control's painting there. Controls that share an edge in
// the window share it on every screen.
QRect devicePixels(const QRect& placeInWindow, qreal ratio);

// The thickness of a single-line border in device pixels: one pixel at 1 x, and as near to
// one window pixel as whole device pixels come on a denser screen.
int borderThickness(qreal ratio);

// A label: a painted background, an optional single-line border and wrapped text.
class LabelControl : public QWidget {
public:
    LabelControl(QWidget* parent, bool border, bool centred);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setBackColor(const QColor& colour);
    QColor backColor() const { return back_; }
    void setTextColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor back_;
    QColor fore_;
    bool border_;
    bool centred_;
};

// A frame: its caption at the top left, above a thin rounded border around what it holds.
// Painted here in the style's manner rather than by QGroupBox, whose border is an image that
// Qt reads only after loading every image plugin, at a cost to the window's first paint.
class FrameControl : public QWidget {
public:
    explicit FrameControl(QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A picture stretched to fill its control, inside a single-line border. Its screen pixels
// come from the window's pictures, made for the density of the screen it is on.
class PictureControl : public QWidget {
public:
    PictureControl(QWidget* parent, PictureStore& pictures, int number);

    // The device pixels that the picture fills at a device pixel ratio, for the control's place
    // in its window: the place less its border.
    static QRect pictureArea(const QRect& placeInWindow, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureStore& pictures_;
    int number_;
};

}  // namespace ui
