#pragma once
// A picture of the quiz: its resource name, its pixel size and the code that draws it.

#include <QPainter>
#include <QSize>
#include <vector>

namespace art {

struct Picture {
    const char* name;                  // resource file name without ".jpg", e.g. "Image5"
    QSize size;                        // stored pixel size
    void (*draw)(QPainter&, QSize);    // paints the whole picture, origin top left
};

// Every drawing program defines the pictures of its own group.
const std::vector<Picture>& pictures();

}  // namespace art
