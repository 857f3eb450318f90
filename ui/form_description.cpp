/*
 * Holds the quiz window's layout as constant data: one FormDescription for the window itself and a
 * table of 68 ControlDescription rows, one for each control, with places in twips. QuizWindow
 * reads the table through controlDescriptions, builds the frames before the other controls so the
 * table need not list containers first, then raises the widgets by stack and chains the focus by
 * tabIndex. describe finds a single row by name, as the window does for Image1's place when it
 * sizes the first picture. Nothing here changes at run time, so each returned reference and span
 * stays valid for the program's life.
 */
#include "ui/form_description.h"

#include "assets/icon/nuclear-quiz.xpm"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ui {

namespace {

using C = quiz::Control;
using K = ControlClass;
using T = TextColour;

// The one line under the cells; it runs 6 pixels past the bottom of the window, as designed.
constexpr std::u16string_view creditLine = u"Тест по ядерной физике · версия " QUIZ_DISPLAY_VERSION;

// Window caption, client width and height in twips, background colour, icon and font family. At 15
// twips a pixel the client area is 12000 / 15 = 800 by 8085 / 15 = 539 pixels, which setFixedSize
// holds. toQColor reads colours here and in the table with red in the low byte and blue in the
// third, so 0x400000 sets only blue and 0x0000C0 only red. storedFont turns a row's centipoints
// into pixels, 1500 giving (1500 * 96 + 3600) / 7200 = 20, and a row's 0 keeps the parent's font.
constexpr FormDescription form = {u"Ядерная физика", 12000, 8085, 0x400000, nuclear_quiz,
                                  "MS Sans Serif"};

// clang-format off
// name, class, container, place (twips), caption, BackColor, text colour, ForeColor, font (1/100 pt),
// graphical, border, centred, TabIndex, stack, stored picture size
constexpr std::array<ControlDescription, 68> controls = {{
    {C::Command3, K::CommandButton, C::Form1, {1440, 6120, 2055, 615}, u"Ok", 0xDFD6D5, T::None, 0, 1500, true, false, false, 17, 1, 0, 0},
    {C::Command2, K::CommandButton, C::Form1, {2520, 6120, 2055, 615}, u"начать", 0x008000, T::None, 0, 1500, true, false, false, 16, 2, 0, 0},
    {C::Command1, K::CommandButton, C::Form1, {360, 6120, 2055, 615}, u"оценка", 0x0000C0, T::None, 0, 1500, true, false, false, 15, 3, 0, 0},
    {C::Frame1, K::Frame, C::Form1, {240, 0, 4455, 975}, u"выбор уровня сложности", 0x400000, T::Own, 0x0000C0, 1200, false, false, false, 0, 15, 0, 0},
    {C::Option1, K::OptionButton, C::Frame1, {120, 480, 1335, 375}, u"простой", 0xDFD6D5, T::Own, 0x800000, 975, true, false, false, 1, 18, 0, 0},
    {C::Option2, K::OptionButton, C::Frame1, {1560, 480, 1335, 375}, u"средний", 0xDFD6D5, T::Own, 0x800000, 975, true, false, false, 2, 17, 0, 0},
    {C::Option3, K::OptionButton, C::Frame1, {3000, 480, 1335, 375}, u"сложный", 0xDFD6D5, T::Own, 0x800000, 975, true, false, false, 3, 16, 0, 0},
    {C::Frame2, K::Frame, C::Form1, {4920, 0, 6855, 1815}, u"вопрос", 0x400000, T::Own, 0x0000C0, 1200, false, false, false, 4, 13, 0, 0},
    {C::Label1, K::Label, C::Frame2, {120, 360, 6615, 1335}, u"", 0xDFD6D5, T::Own, 0x800000, 1800, false, true, true, 5, 14, 0, 0},
    {C::Frame3, K::Frame, C::Form1, {4920, 1920, 6855, 5055}, u"варианты ответов", 0x400000, T::Own, 0x0000C0, 1200, false, false, false, 6, 4, 0, 0},
    {C::Label2, K::Label, C::Frame3, {1080, 360, 5655, 1095}, u"", 0xDFD6D5, T::Own, 0x800000, 1500, false, true, true, 7, 12, 0, 0},
    {C::Label3, K::Label, C::Frame3, {1080, 1560, 5655, 1095}, u"", 0xDFD6D5, T::Own, 0x800000, 1500, false, true, true, 8, 11, 0, 0},
    {C::Label4, K::Label, C::Frame3, {1080, 2760, 5655, 975}, u"", 0xDFD6D5, T::Own, 0x800000, 1500, false, true, true, 9, 10, 0, 0},
    {C::Label5, K::Label, C::Frame3, {1080, 3840, 5655, 975}, u"", 0xDFD6D5, T::Own, 0x800000, 1500, false, true, true, 10, 9, 0, 0},
    {C::Option4, K::OptionButton, C::Frame3, {120, 600, 855, 615}, u"A", 0xDFD6D5, T::Own, 0x800000, 1800, true, false, false, 11, 8, 0, 0},
    {C::Option5, K::OptionButton, C::Frame3, {120, 1800, 855, 615}, u"B", 0xDFD6D5, T::Own, 0x800000, 1800, true, false, false, 12, 7, 0, 0},
    {C::Option6, K::OptionButton, C::Frame3, {120, 3000, 855, 615}, u"C", 0xDFD6D5, T::Own, 0x800000, 1800, true, false, false, 13, 6, 0, 0},
    {C::Option7, K::OptionButton, C::Frame3, {120, 3960, 855, 615}, u"D", 0xDFD6D5, T::Own, 0x800000, 1800, true, false, false, 14, 5, 0, 0},
    {C::Label6, K::Label, C::Form1, {600, 7200, 1095, 375}, u"1", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 27, 20, 0, 0},
    {C::Label7, K::Label, C::Form1, {1680, 7200, 1095, 375}, u"2", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 18, 64, 0, 0},
    {C::Label8, K::Label, C::Form1, {2760, 7200, 1095, 375}, u"3", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 19, 63, 0, 0},
    {C::Label9, K::Label, C::Form1, {3840, 7200, 1095, 375}, u"4", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 20, 62, 0, 0},
    {C::Label10, K::Label, C::Form1, {4920, 7200, 1095, 375}, u"5", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 21, 61, 0, 0},
    {C::Label11, K::Label, C::Form1, {6000, 7200, 1095, 375}, u"6", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 22, 60, 0, 0},
    {C::Label12, K::Label, C::Form1, {7080, 7200, 1095, 375}, u"7", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 23, 59, 0, 0},
    {C::Label13, K::Label, C::Form1, {8160, 7200, 1095, 375}, u"8", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 24, 58, 0, 0},
    {C::Label14, K::Label, C::Form1, {9240, 7200, 1095, 375}, u"9", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 25, 57, 0, 0},
    {C::Label15, K::Label, C::Form1, {10320, 7200, 1095, 375}, u"10", 0xDFD6D5, T::Own, 0xFFFFFF, 1200, false, true, true, 26, 56, 0, 0},
    {C::Label16, K::Label, C::Form1, {3240, 7800, 4935, 375}, creditLine, 0x400000, T::Highlight, 0, 975, false, false, false, 28, 19, 0, 0},
    {C::Image1, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 68, 655, 517},
    {C::Image2, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 67, 674, 650},
    {C::Image3, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 66, 674, 650},
    {C::Image4, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 65, 674, 650},
    {C::Image5, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 55, 710, 662},
    {C::Image6, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 54, 710, 662},
    {C::Image7, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 53, 710, 662},
    {C::Image8, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 52, 710, 662},
    {C::Image9, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 51, 710, 662},
    {C::Image10, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 50, 710, 662},
    {C::Image11, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 49, 710, 662},
    {C::Image12, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 48, 710, 662},
    {C::Image13, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 47, 710, 662},
    {C::Image14, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 46, 710, 662},
    {C::Image15, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 45, 710, 662},
    {C::Image16, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 44, 710, 662},
    {C::Image17, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 43, 710, 662},
    {C::Image18, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 42, 710, 662},
    {C::Image19, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 41, 710, 662},
    {C::Image20, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 40, 710, 662},
    {C::Image21, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 39, 710, 662},
    {C::Image22, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 38, 710, 662},
    {C::Image23, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 37, 710, 662},
    {C::Image24, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 36, 710, 662},
    {C::Image25, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 35, 710, 662},
    {C::Image26, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 34, 710, 662},
    {C::Image27, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 33, 710, 662},
    {C::Image28, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 32, 710, 662},
    {C::Image29, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 31, 710, 662},
    {C::Image30, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 30, 710, 662},
    {C::Image31, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 29, 710, 662},
    {C::Image32, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 28, 710, 662},
    {C::Image33, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 27, 710, 662},
    {C::Image34, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 26, 710, 662},
    {C::Image35, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 25, 638, 576},
    {C::Image36, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 24, 638, 575},
    {C::Image37, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 23, 638, 576},
    {C::Image38, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 22, 638, 576},
    {C::Image39, K::Image, C::Form1, {240, 1320, 4455, 4455}, u"", std::nullopt, T::None, 0, 0, false, true, false, -1, 21, 698, 662},
}};
// clang-format on

}  // namespace

// The window row has static storage, so the reference outlives every caller, and storedFont reads
// fontFamily through it on each call.
const FormDescription& formDescription() { return form; }

// Returns all 68 rows in table order. Each row must keep what buildControls relies on: its
// container is Form1 or a Frame row; buttons, frames and labels carry a backColor, which is
// dereferenced for them, while only Images leave it empty; stack values 1 to 68 are each used
// once, so raising by falling stack leaves stack 1 on top. Only buttons and options with a
// tabIndex of 0 or more join the focus chain, here Option1 to Option7 (1 to 3, then 11 to 14),
// then Command1 to Command3 (15 to 17).
std::span<const ControlDescription> controlDescriptions() { return controls; }

// Finds one row by a linear scan of the 68 rows. Form1 has no row of its own, so
// describe(Control::Form1) throws; the window's data comes from formDescription. Every Image row
// shares the place 240, 1320, 4455, 4455 twips, a 297-pixel square at 16, 88, so the one
// QuizWindow reads for Image1 holds for all of them.
const ControlDescription& describe(quiz::Control control)
{
    // The name is captured by value; the scan stops at the first match, and no two rows in the
    // table share a name.
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [control](const ControlDescription& d) { return d.name == control; });
    // A name with no row throws std::out_of_range instead of yielding a default row; nothing here
    // catches it, so it reaches the caller, such as QuizWindow's constructor, which calls this
    // before setting its failure handler.
    if (found == controls.end())
        throw std::out_of_range("no such control in the window");
    // The reference points into the static table, so it stays valid after the call returns.
    return *found;
}

}  // namespace ui
