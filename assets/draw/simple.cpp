// Pictures of the simple group.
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
        {"Image5", {710, 662}, unfinished},
        {"Image6", {710, 662}, unfinished},
        {"Image7", {710, 662}, unfinished},
        {"Image8", {710, 662}, unfinished},
        {"Image9", {710, 662}, unfinished},
        {"Image10", {710, 662}, unfinished},
        {"Image11", {710, 662}, unfinished},
        {"Image12", {710, 662}, unfinished},
        {"Image13", {710, 662}, unfinished},
        {"Image14", {710, 662}, unfinished},
    };
    return all;
}
