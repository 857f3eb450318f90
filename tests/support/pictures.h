#pragma once
// The window's pictures against their stored JPEGs.

#include <QImage>
#include <QSize>

namespace quiztest {

// Picture `number` as its JPEG looks resized to `size` with Qt's smooth filter.
QImage jpegResized(int number, QSize size);

// The mean difference between two images of one size, in levels of each colour channel.
double meanDifference(const QImage& a, const QImage& b);

}  // namespace quiztest
