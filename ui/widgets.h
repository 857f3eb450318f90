#pragma once
// The control classes that plain Qt widgets don't cover as the window needs them.

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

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

// A picture stretched to fill its control, inside a single-line border.
class PictureControl : public QWidget {
public:
    explicit PictureControl(QWidget* parent);

    void setPicture(QImage picture) { picture_ = std::move(picture); }
    const QImage& picture() const { return picture_; }
    // The area the picture fills: the control less its border.
    static QSize pictureArea(QSize controlSize) { return controlSize - QSize(2, 2); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace ui
