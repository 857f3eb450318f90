/*
 * Names each control as text, built from the same list as the enumeration, so every name sits at
 * its enumerator's value.
 */
#include "quiz/controls.h"

#include <array>

namespace quiz {

std::string_view controlName(Control control)
{
    static constexpr std::array<std::string_view, controlCount> names = {
#define QUIZ_CONTROL_NAME(name) #name,
        QUIZ_CONTROLS(QUIZ_CONTROL_NAME)
#undef QUIZ_CONTROL_NAME
    };
    return names.at(static_cast<std::size_t>(control));
}

}  // namespace quiz
