#pragma once
// Portraits: head and shoulders in greys, like an old photograph, inside a photo border.
// Every coordinate is in picture pixels.

#include <QPainter>
#include <QRectF>

namespace art {

enum class PortraitKind {
    BaldWithGlassesAndMoustache,  // elderly, bald, wire-rimmed glasses, moustache, wing collar, bow tie (grey poster)
    BeardedWithGlasses,           // elderly, full beard, glasses (black-and-white photograph)
    MoustacheSuitBrickWall        // elderly, moustache, three-piece suit and tie, before a brick wall
};
void drawPortrait(QPainter& p, QRectF frame, PortraitKind kind);

}  // namespace art
