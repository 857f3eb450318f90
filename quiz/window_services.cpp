/*
 * Names the failed operation and its control in a ControlError's message.
 */
#include "quiz/window_services.h"

namespace quiz {

ControlError::ControlError(Control control, std::string_view operation)
    : RunTimeError(std::string(operation) + " failed on " + std::string(controlName(control)))
{
}

}  // namespace quiz
