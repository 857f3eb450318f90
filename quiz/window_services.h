#pragma once
// What the test logic asks of the window. The logic reaches every control by its name
// through these operations and never touches a widget itself.

#include "quiz/controls.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quiz {

// A colour as 0x00BBGGRR.
using Colour = std::uint32_t;

inline constexpr Colour rightAnswerColour = 0x008000;  // green
inline constexpr Colour wrongAnswerColour = 0x0000C0;  // red
inline constexpr Colour neutralCellColour = 0xDFD6D5;  // a progress cell not yet marked

// An error raised while a handler runs. Nothing in the logic traps it: the handler stops
// where it was raised and the program ends with the error's message.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A control operation that the window could not carry out.
class ControlError : public RunTimeError {
public:
    ControlError(Control control, std::string_view operation);
};

// A 16-bit counter that would go past its range.
class OverflowError : public RunTimeError {
public:
    OverflowError() : RunTimeError("Overflow") {}
};

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Each operation either succeeds or throws ControlError.
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual void setCaption(Control control, std::u16string_view caption) = 0;
    virtual void setBackColor(Control control, Colour colour) = 0;
    // Whether an option button is selected; disabled options still report their selection.
    virtual bool isSelected(Control option) = 0;

    void show(Control c) { setVisible(c, true); }
    void hide(Control c) { setVisible(c, false); }
    void enable(Control c) { setEnabled(c, true); }
    void disable(Control c) { setEnabled(c, false); }
};

}  // namespace quiz
