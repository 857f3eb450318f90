#pragma once
// Desktop palettes other than Qt's light one, as a platform theme hands them to every program:
// the "darker" colour scheme that qt6ct brings along, and a high-contrast one of white and
// bright colours on black. The tests set them as the application palette.

#include <QPalette>
#include <array>
#include <utility>

namespace quiztest {

// qt6ct's "darker" scheme: each group's 21 colours in the order of QPalette::ColorRole.
inline QPalette darkDesktopPalette()
{
    using Colours = std::array<QRgb, 21>;
    static constexpr Colours active = {
        0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff, 0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020,
        0xffe7e4e0, 0xff12608a, 0xfff9f9f9, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
    static constexpr Colours disabled = {
        0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080, 0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020,
        0xffe7e4e0, 0xff12608a, 0xff808080, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
    QPalette palette;
    for (const auto& [group, colours] :
         {std::pair{QPalette::Active, &active}, std::pair{QPalette::Inactive, &active}, std::pair{QPalette::Disabled, &disabled}})
        for (std::size_t role = 0; role < colours->size(); ++role)
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor::fromRgba((*colours)[role]));
    return palette;
}

// White text on black, cyan selection, green greyed text, yellow links.
inline QPalette highContrastDesktopPalette()
{
    const QColor black(Qt::black), white(Qt::white);
    QPalette palette(white, black, white, white, white, white, white, black, black);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, black);
    palette.setColor(QPalette::Link, QColor(255, 255, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(63, 242, 63));
    return palette;
}

}  // namespace quiztest
