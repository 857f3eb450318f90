// Pictures of the medium group.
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
        {"Image15", {710, 662}, unfinished},
        {"Image16", {710, 662}, unfinished},
        {"Image17", {710, 662}, unfinished},
        {"Image18", {710, 662}, unfinished},
        {"Image19", {710, 662}, unfinished},
        {"Image20", {710, 662}, unfinished},
        {"Image21", {710, 662}, unfinished},
        {"Image22", {710, 662}, unfinished},
        {"Image23", {710, 662}, unfinished},
        {"Image24", {710, 662}, unfinished},
    };
    return all;
}
