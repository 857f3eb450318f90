#pragma once
// The window and its controls, by the names the test logic knows them by.

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quiz {

// clang-format off
#define QUIZ_CONTROLS(X)                                                                    \
    X(Form1)                                                                                \
    X(Command1) X(Command2) X(Command3)                                                     \
    X(Frame1) X(Frame2) X(Frame3)                                                           \
    X(Option1) X(Option2) X(Option3) X(Option4) X(Option5) X(Option6) X(Option7)            \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8)         \
    X(Label9) X(Label10) X(Label11) X(Label12) X(Label13) X(Label14) X(Label15) X(Label16)  \
    X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7) X(Image8)         \
    X(Image9) X(Image10) X(Image11) X(Image12) X(Image13) X(Image14) X(Image15) X(Image16)  \
    X(Image17) X(Image18) X(Image19) X(Image20) X(Image21) X(Image22) X(Image23) X(Image24) \
    X(Image25) X(Image26) X(Image27) X(Image28) X(Image29) X(Image30) X(Image31) X(Image32) \
    X(Image33) X(Image34) X(Image35) X(Image36) X(Image37) X(Image38) X(Image39)
// clang-format on

enum class Control : std::uint8_t {
#define QUIZ_CONTROL_ENUMERATOR(name) name,
    QUIZ_CONTROLS(QUIZ_CONTROL_ENUMERATOR)
#undef QUIZ_CONTROL_ENUMERATOR
};

inline constexpr int controlCount = static_cast<int>(Control::Image39) + 1;  // the window and its 68 controls

std::string_view controlName(Control control);

namespace detail {
constexpr Control numbered(Control first, int count, int number)
{
    if (number < 1 || number > count)
        throw std::out_of_range("control number out of range");
    return static_cast<Control>(static_cast<int>(first) + number - 1);
}
}  // namespace detail

// The controls of one kind are numbered from 1: command(2) is Command2, image(39) is Image39.
constexpr Control command(int n) { return detail::numbered(Control::Command1, 3, n); }
constexpr Control frame(int n) { return detail::numbered(Control::Frame1, 3, n); }
constexpr Control option(int n) { return detail::numbered(Control::Option1, 7, n); }
constexpr Control label(int n) { return detail::numbered(Control::Label1, 16, n); }
constexpr Control image(int n) { return detail::numbered(Control::Image1, 39, n); }

// The number of a picture control: 39 for Image39.
constexpr int imageNumber(Control picture) { return static_cast<int>(picture) - static_cast<int>(Control::Image1) + 1; }

}  // namespace quiz
