#include "ui/quiz_window.h"

#include "ui/form_description.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#if defined(QUIZ_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif


namespace ui {

using quiz::Control;

namespace {

// The stored font is not on this platform; a face with a bold weight and Cyrillic letters
// stands in for it (Debian package fonts-paratype).
QString standInFace(std::string_view family)
{
    if (family == "MS Sans Serif")
        return QStringLiteral("PT Sans");
    return QString::fromLatin1(family.data(), static_cast<qsizetype>(family.size()));
}

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QRect pixelRect(const TwipRect& r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

// 9.75, 12, 15 and 18 points at 96 dots an inch: 13, 16, 20 and 24 pixels.
QFont storedFont(int centipoints)
{
    QFont font(standInFace(formDescription().fontFamily));
    font.setPixelSize((centipoints * 96 + 3600) / 7200);
    font.setBold(true);
    return font;
}

// A text colour for the usable look only; disabled, the text keeps the window's greyed look.
void setActiveColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

// The window's own colours on any desktop, light, dark or high-contrast: its background, and
// the black captions, greyed disabled text and blue keyboard focus of the light look it was
// designed in (Fusion's). The other roles derive from a button's light grey. Every role of
// every group is marked as set: a palette marks only the roles set on it, and the unmarked
// ones would follow the desktop's. The controls start from a copy of it, so theirs are whole too.
QPalette ownPalette(const QColor& background)
{
    QPalette palette(QColor(239, 239, 239));
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(190, 190, 190));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

// The system's colour for selected items: the one colour the window takes from the desktop.
QColor desktopHighlight() { return QApplication::palette().color(QPalette::Highlight); }

std::mutex fontConfigurationMutex;
// fontconfig reads its configuration, some dozens of XML files, when the first font is used;
// read in advance, it no longer holds up building the controls.
std::jthread fontConfigurationReader;

// Waits for the font configuration, if it is being read in advance: Qt must not read it at
// the same time.
void awaitFontConfiguration()
{
    const std::lock_guard lock(fontConfigurationMutex);
    if (fontConfigurationReader.joinable())
        fontConfigurationReader.join();
}

}  // namespace

QColor toQColor(quiz::Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void startReadingFontConfiguration()
{
    const std::lock_guard lock(fontConfigurationMutex);
#if defined(QUIZ_FONTCONFIG)
    if (!fontConfigurationReader.joinable())
        fontConfigurationReader = std::jthread([] { FcInit(); });
#endif
}

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setApplicationName(QStringLiteral("nuclear-quiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIZ_DISPLAY_VERSION));
}

QuizWindow::QuizWindow(QWidget* parent) : QWidget(parent), run_(services_)
{
    const FormDescription& form = formDescription();
    services_.add(Control::Form1, this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(form.caption));
    setWindowIcon(QPixmap(form.icon));
    setFixedSize(pixels(form.clientWidthTwips), pixels(form.clientHeightTwips));
    // The title picture is made on the helper thread while the controls are built, for the
    // screen the window is about to be shown on.
    const QRect pictureSquare = pixelRect(describe(Control::Image1).place);
    pictures_.prepare(1, PictureControl::pictureArea(pictureSquare, devicePixelRatio()).size());
    setPalette(ownPalette(toQColor(form.backColor)));
    setAutoFillBackground(true);

    setFailureHandler([this](const std::exception& error) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Ошибка выполнения программы:\n%1").arg(QString::fromUtf8(error.what())));
        QCoreApplication::exit(EXIT_FAILURE);
    });

    awaitFontConfiguration();
    {
        // Qt fills its font database from fontconfig's list of fonts when a text is first
        // measured; filled on a helper thread while the controls are built (its functions are
        // thread-safe), it is ready for the first paint.
        const std::jthread fontDatabaseFiller([] { QFontDatabase::families(); });
        buildControls();
    }
    connectHandlers();
    dispatch([this] { run_.formLoad(); });
    control(Control::Command3)->setFocus();
}

void QuizWindow::buildControls()
{
    // A control inside a frame needs its frame to exist, so the frames are built first.
    const auto descriptions = controlDescriptions();
    std::vector<const ControlDescription*> order;
    for (const ControlDescription& d : descriptions)
        order.push_back(&d);
    std::stable_partition(order.begin(), order.end(),
                          [](const ControlDescription* d) { return d->kind == ControlClass::Frame; });

    for (const ControlDescription* d : order) {
        QWidget* parent = control(d->container);
        QWidget* widget = nullptr;
        QPalette palette = parent->palette();
        switch (d->kind) {
        case ControlClass::CommandButton:
        case ControlClass::OptionButton: {
            auto* button = new QPushButton(parent);
            if (d->kind == ControlClass::OptionButton) {
                button->setCheckable(true);    // stays pressed while selected
                button->setAutoExclusive(true);  // one selected option a frame
                setActiveColour(palette, QPalette::ButtonText, toQColor(d->foreColor));
            }
            palette.setColor(QPalette::Button, toQColor(*d->backColor));
            button->setFocusPolicy(Qt::StrongFocus);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case ControlClass::Frame: {
            palette.setColor(QPalette::Window, toQColor(*d->backColor));
            palette.setColor(QPalette::WindowText, toQColor(d->foreColor));
            widget = new FrameControl(parent);
            break;
        }
        case ControlClass::Label: {
            auto* label = new LabelControl(parent, d->border, d->centred);
            label->setBackColor(toQColor(*d->backColor));
            label->setTextColour(d->textColour == TextColour::Highlight ? desktopHighlight() : toQColor(d->foreColor));
            widget = label;
            break;
        }
        case ControlClass::Image:
            widget = new PictureControl(parent, pictures_, quiz::imageNumber(d->name));
            break;
        }
        widget->setObjectName(QString::fromLatin1(quiz::controlName(d->name)));
        widget->setPalette(palette);
        if (d->fontCentipoints != 0)
            widget->setFont(storedFont(d->fontCentipoints));
        widget->setGeometry(pixelRect(d->place));
        services_.add(d->name, widget);
        if (d->kind != ControlClass::Image)  // after the font, so that no other font is measured
            services_.setCaption(d->name, d->caption);
    }

    // Stacking: raise every control from the bottom up, so the one numbered 1 ends on top.
    std::vector<const ControlDescription*> bottomUp = order;
    std::sort(bottomUp.begin(), bottomUp.end(),
              [](const ControlDescription* a, const ControlDescription* b) { return a->stack > b->stack; });
    for (const ControlDescription* d : bottomUp)
        control(d->name)->raise();

    // Tab order: only buttons and options take the focus.
    std::vector<const ControlDescription*> tabbing;
    for (const ControlDescription* d : order)
        if (d->tabIndex >= 0 && (d->kind == ControlClass::CommandButton || d->kind == ControlClass::OptionButton))
            tabbing.push_back(d);
    std::sort(tabbing.begin(), tabbing.end(),
              [](const ControlDescription* a, const ControlDescription* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < tabbing.size(); ++i)
        QWidget::setTabOrder(control(tabbing[i - 1]->name), control(tabbing[i]->name));
}

bool QuizWindow::event(QEvent* event)
{
    // The one colour taken from the desktop follows a change of the desktop's palette.
    if (event->type() == QEvent::ApplicationPaletteChange)
        for (const ControlDescription& d : controlDescriptions())
            if (d.textColour == TextColour::Highlight)
                static_cast<LabelControl*>(control(d.name))->setTextColour(desktopHighlight());
    return QWidget::event(event);
}

void QuizWindow::paintEvent(QPaintEvent*)
{
    // The first frame needs only the picture on top. Once it is on the screen, the others are
    // made on a helper thread, so that no click waits for its picture.
    if (!makingTheRest_) {
        makingTheRest_ = true;
        QTimer::singleShot(0, this, [this] { pictures_.makeTheRest(); });
    }
}

void QuizWindow::connectHandlers()
{
    auto onClick = [this](Control name, auto handler) {
        connect(static_cast<QAbstractButton*>(control(name)), &QAbstractButton::clicked, this,
                [this, handler] { dispatch(handler); });
    };
    onClick(Control::Command3, [this] { run_.okClick(); });
    onClick(Control::Command2, [this] { run_.enterClick(); });
    onClick(Control::Command1, [this] { run_.gradeClick(); });
    for (quiz::Level level : quiz::allLevels)
        onClick(quiz::levelOption(level), [this, level] { run_.levelOptionClick(level); });
}

template <typename Handler>
void QuizWindow::dispatch(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        failureHandler_(error);
    }
}

void QuizWindow::showCentred()
{
    if (QScreen* screen = this->screen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void ControlServices::setVisible(Control name, bool visible)
{
    if (name == Control::Form1)
        throw quiz::ControlError(name, "Visible");
    QWidget* widget = control(name);
    widget->setVisible(visible);
    // Qt passes the focus on from a widget it hides only when some other widget can take
    // it; otherwise the hidden button keeps it, and a key press would still click it.
    if (!visible) {
        QWidget* focus = widget->window()->focusWidget();
        if (focus != nullptr && (focus == widget || widget->isAncestorOf(focus)))
            focus->clearFocus();
    }
}

void ControlServices::setEnabled(Control name, bool enabled)
{
    if (name == Control::Form1)
        throw quiz::ControlError(name, "Enabled");
    control(name)->setEnabled(enabled);
}

void ControlServices::setCaption(Control name, std::u16string_view caption)
{
    QWidget* widget = control(name);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        button->setText(toQString(caption));
    else if (auto* frame = dynamic_cast<FrameControl*>(widget))
        frame->setCaption(toQString(caption));
    else if (auto* label = dynamic_cast<LabelControl*>(widget))
        label->setText(toQString(caption));
    else
        throw quiz::ControlError(name, "Caption");
}

void ControlServices::setBackColor(Control name, quiz::Colour colour)
{
    auto* label = dynamic_cast<LabelControl*>(control(name));
    if (label == nullptr)
        throw quiz::ControlError(name, "BackColor");
    label->setBackColor(toQColor(colour));
}

bool ControlServices::isSelected(Control name)
{
    auto* button = qobject_cast<QPushButton*>(control(name));
    if (button == nullptr || !button->isCheckable())
        throw quiz::ControlError(name, "Value");
    return button->isChecked();
}

}  // namespace ui
