// The built window against its design: places, stacking, focus, option groups, fonts.

#include "support/window_driver.h"
#include "ui/form_description.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using quiz::Control;
using quiztest::WindowDriver;

namespace {

// Maps the control's top-left corner through any frames into window coordinates, so a control
// inside a frame is compared in the same client-area coordinates as the design.
QRect placeInWindow(ui::QuizWindow& window, Control c)
{
    QWidget* w = window.control(c);
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

TEST(QuizWindow, ControlsSitWhereTheyWereDesigned)
{
    WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    EXPECT_EQ(window.size(), QSize(800, 539));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ядерная физика"));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window keeps its size";
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));

    // Pixel places in the client area, controls inside frames included.
    const struct {
        Control control;
        QRect place;
    } expected[] = {
        {Control::Command3, {96, 408, 137, 41}},  {Control::Command2, {168, 408, 137, 41}},
        {Control::Command1, {24, 408, 137, 41}},  {Control::Frame1, {16, 0, 297, 65}},
        {Control::Option3, {216, 32, 89, 25}},    {Control::Frame3, {328, 128, 457, 337}},
        {Control::Option4, {336, 168, 57, 41}},   {Control::Option7, {336, 392, 57, 41}},
        {Control::Label1, {336, 24, 441, 89}},    {Control::Label5, {400, 384, 377, 65}},
        {Control::Label6, {40, 480, 73, 25}},     {Control::Label15, {688, 480, 73, 25}},
        {Control::Label16, {216, 520, 329, 25}},  {Control::Image1, {16, 88, 297, 297}},
        {Control::Image39, {16, 88, 297, 297}},
    };
    // Image1 and Image39 share one square, so every picture is expected to be stacked in the same
    // place.
    for (const auto& e : expected)
        EXPECT_EQ(placeInWindow(window, e.control), e.place) << quiz::controlName(e.control);

    // Every control of the description exists under its own name, in its container.
    for (const ui::ControlDescription& d : ui::controlDescriptions()) {
        // The lookup by name must succeed for every described control; ASSERT stops at the first
        // missing one before its null pointer is used.
        QWidget* w = window.control(d.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName().toStdString(), quiz::controlName(d.name));
        // The parent must be the widget of the described container, so options and labels sit
        // inside the frame the description names.
        EXPECT_EQ(w->parentWidget(), window.control(d.container)) << quiz::controlName(d.name);
    }
}

// What a control shows as its caption, whatever its class.
QString captionOf(QWidget* w)
{
    // Buttons, frames and labels each keep their text differently; any other class yields an empty
    // string.
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    if (auto* frame = dynamic_cast<ui::FrameControl*>(w))
        return frame->caption();
    if (auto* label = dynamic_cast<ui::LabelControl*>(w))
        return label->text();
    return {};
}

TEST(QuizWindow, EveryControlStartsWithItsStoredCaption)
{
    WindowDriver driver;
    // The stored caption is UTF-16 with an explicit length, so it is converted with that length
    // instead of being read up to a terminator.
    for (const ui::ControlDescription& d : ui::controlDescriptions())
        EXPECT_EQ(captionOf(driver.window().control(d.name)),
                  QString::fromUtf16(d.caption.data(), static_cast<qsizetype>(d.caption.size())))
            << quiz::controlName(d.name);
    // Also checked against literal text, so a wrong stored caption for the answers frame cannot
    // make both sides agree.
    EXPECT_EQ(captionOf(driver.window().control(Control::Frame3)), QStringLiteral("варианты ответов"));
}

TEST(QuizWindow, HighestNumberedVisiblePictureIsTheOneSeen)
{
    WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    // All 39 pictures are made visible, then hidden from the top down; at each step the highest
    // one still visible must be what childAt finds, which shows that stacking follows the number.
    for (int n = 2; n <= 39; ++n)
        window.services().show(quiz::image(n));
    for (int n = 39; n >= 1; --n) {
        EXPECT_EQ(WindowDriver::pictureSeen(window), "Image" + std::to_string(n));
        if (n > 1)
            window.services().hide(quiz::image(n));
    }
    // With Image1, Image35 and Image37 shown, Image37 must be on top.
    window.services().show(Control::Image35);
    window.services().show(Control::Image37);
    EXPECT_EQ(WindowDriver::pictureSeen(window), "Image37");
    window.services().show(Control::Image5);
    EXPECT_EQ(WindowDriver::pictureSeen(window), "Image37") << "grade pictures lie over question pictures";
}

TEST(QuizWindow, FocusMovesOverButtonsAndOptionsInTabOrder)
{
    WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    std::vector<std::string> chain;
    QWidget* w = window.control(Control::Command3);
    // Walks the focus chain once around, from Ok back to Ok, keeping only widgets that take Tab
    // focus; Ok itself is recorded last, when the walk returns to it.
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w->objectName().toStdString());
    } while (w != window.control(Control::Command3));
    const std::vector<std::string> expected = {"Option1", "Option2", "Option3", "Option4", "Option5",
                                               "Option6", "Option7", "Command1", "Command2", "Command3"};
    EXPECT_EQ(chain, expected);

    // Labels, frames and pictures must never take the focus.
    for (const ui::ControlDescription& d : ui::controlDescriptions())
        if (d.kind == ui::ControlClass::Label || d.kind == ui::ControlClass::Frame ||
            d.kind == ui::ControlClass::Image)
            EXPECT_EQ(window.control(d.name)->focusPolicy(), Qt::NoFocus) << quiz::controlName(d.name);

    // Only "Ok" can take the focus at start, so Tab leaves it there.
    driver.key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.control(Control::Command3));
}

TEST(QuizWindow, OptionsOfOneFrameExcludeEachOtherOnly)
{
    WindowDriver driver;
    ui::QuizWindow& window = driver.window();
    // Every frame and option is enabled first, so each click below reaches its option whatever
    // state the run began in.
    for (int n = 1; n <= 3; ++n)
        window.services().enable(quiz::frame(n));
    for (int n = 1; n <= 7; ++n)
        window.services().enable(quiz::option(n));
    auto selected = [&](Control c) { return window.services().isSelected(c); };

    // Option5 and Option2 both stay selected, so they belong to different frames; Option7 then
    // displaces only Option5.
    driver.click(Control::Option5);
    driver.click(Control::Option2);
    EXPECT_TRUE(selected(Control::Option5));
    EXPECT_TRUE(selected(Control::Option2));
    driver.click(Control::Option7);
    EXPECT_FALSE(selected(Control::Option5));
    EXPECT_TRUE(selected(Control::Option7));
    EXPECT_TRUE(selected(Control::Option2));
    driver.click(Control::Option2);
    EXPECT_TRUE(selected(Control::Option2)) << "a second click keeps the option selected";

    // A disabled option keeps and reports its selection but cannot be selected.
    window.services().disable(Control::Frame3);
    window.services().disable(Control::Option4);
    // The click on the disabled option must leave Option7, the current choice in the same frame,
    // selected.
    driver.click(Control::Option4);
    EXPECT_FALSE(selected(Control::Option4));
    EXPECT_TRUE(selected(Control::Option7));
}

TEST(QuizWindow, StoredFontsShowBoldInTheirPixelSizes)
{
    WindowDriver driver;
    const struct {
        Control control;
        int pixels;
    } expected[] = {{Control::Option1, 13}, {Control::Frame2, 16}, {Control::Label6, 16},
                    {Control::Command2, 20}, {Control::Label3, 20}, {Control::Label1, 24}, {Control::Option6, 24}};
    for (const auto& e : expected) {
        // QFontInfo reports the font as actually resolved, so a missing family, size or bold face
        // shows up here, not just what was requested.
        const QFontInfo info(driver.window().control(e.control)->font());
        EXPECT_EQ(info.pixelSize(), e.pixels) << quiz::controlName(e.control);
        EXPECT_TRUE(info.bold()) << quiz::controlName(e.control);
        EXPECT_EQ(info.family(), QStringLiteral("PT Sans")) << quiz::controlName(e.control);
    }
}

TEST(QuizWindow, ServicesRefuseWhatAControlCannotDo)
{
    WindowDriver driver;
    quiz::WindowServices& services = driver.window().services();
    // Each call asks a control for something it lacks: a caption on a picture, a back colour on a
    // button, a selection state on a button, and hiding the form; each must throw ControlError.
    EXPECT_THROW(services.setCaption(Control::Image5, u"x"), quiz::ControlError);
    EXPECT_THROW(services.setBackColor(Control::Command1, 0), quiz::ControlError);
    EXPECT_THROW(services.isSelected(Control::Command3), quiz::ControlError);
    EXPECT_THROW(services.hide(Control::Form1), quiz::ControlError);
}

}  // namespace
