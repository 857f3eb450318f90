// What start_bench looks for on the screen: the quiz's window and the minimal program's window,
// both 800 x 539 logical pixels and centred, and one pixel of each that is painted in a known
// colour by the first frame.
#pragma once

namespace start_window {

struct Colour {
    int red, green, blue;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr int width = 800;
inline constexpr int height = 539;

// Inside the quiz's question label, which starts empty; logical pixels from the window's corner.
inline constexpr int probeX = 366;
inline constexpr int probeY = 40;

inline constexpr Colour quizColour{213, 214, 223};     // the question label's own colour
inline constexpr Colour minimalColour{0, 0, 64};       // the minimal program's window, plain

}  // namespace start_window
