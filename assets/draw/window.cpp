// Pictures of the window group.
#include "kit.h"
#include "picture.h"

namespace {

void unfinished(QPainter& p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(40, 40, 90));
}

}  // namespace

const std::vector<art::Picture>& art::pictures()
{
    static const std::vector<Picture> all = {
        {"Image1", {655, 517}, unfinished},
        {"Image2", {674, 650}, unfinished},
        {"Image3", {674, 650}, unfinished},
        {"Image4", {674, 650}, unfinished},
        {"Image35", {638, 576}, unfinished},
        {"Image36", {638, 575}, unfinished},
        {"Image37", {638, 576}, unfinished},
        {"Image38", {638, 576}, unfinished},
        {"Image39", {698, 662}, unfinished},
    };
    return all;
}
