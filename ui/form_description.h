#pragma once
// The stored description of the quiz window: every control with its class, container,
// place and size, caption, colours, font, style, tab order and stacking order.

#include "quiz/controls.h"
#include "quiz/window_services.h"

#include <optional>
#include <span>
#include <string_view>

namespace ui {

enum class ControlClass { CommandButton, Frame, OptionButton, Label, Image };

// Places and sizes are kept in twips, as designed; the window shows them at 15 twips a pixel.
inline constexpr int twipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / twipsPerPixel; }

struct TwipRect {
    int left, top, width, height;
};

enum class TextColour { None, Own, Highlight };  // Highlight: the system's colour for selected items

struct ControlDescription {
    quiz::Control name;
    ControlClass kind;
    quiz::Control container;        // Form1 for the window itself
    TwipRect place;                 // relative to the container's top-left corner
    std::u16string_view caption;
    std::optional<quiz::Colour> backColor;
    TextColour textColour;
    quiz::Colour foreColor;         // when textColour is Own
    int fontCentipoints;            // 975, 1200, 1500, 1800; 0 for the window's default font
    bool graphical;                 // Style 1: a push button painted in its BackColor
    bool border;                    // BorderStyle 1: a single-line border
    bool centred;                   // Alignment 2: text centred
    int tabIndex;                   // -1: none
    int stack;                      // 1 is the top of the window's stacking order
    int pictureWidth, pictureHeight;  // stored picture size, pictures only
};

struct FormDescription {
    std::u16string_view caption;
    int clientWidthTwips, clientHeightTwips;
    quiz::Colour backColor;
    const char* const* icon;  // 32 x 32, pixel by pixel as XPM
    const char* fontFamily;  // the family every stored font names; the window shows a stand-in
};

const FormDescription& formDescription();
std::span<const ControlDescription> controlDescriptions();
const ControlDescription& describe(quiz::Control control);

}  // namespace ui
