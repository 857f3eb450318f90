#pragma once
// Cartoon figures and portraits shared by the pictures.

#include <QPainter>

namespace art {
}  // namespace art
