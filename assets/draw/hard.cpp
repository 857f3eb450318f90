// Pictures of the hard group.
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
        {"Image25", {710, 662}, unfinished},
        {"Image26", {710, 662}, unfinished},
        {"Image27", {710, 662}, unfinished},
        {"Image28", {710, 662}, unfinished},
        {"Image29", {710, 662}, unfinished},
        {"Image30", {710, 662}, unfinished},
        {"Image31", {710, 662}, unfinished},
        {"Image32", {710, 662}, unfinished},
        {"Image33", {710, 662}, unfinished},
        {"Image34", {710, 662}, unfinished},
    };
    return all;
}
