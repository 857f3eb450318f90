#include "ui/quiz_window.h"

#include "ui/form_description.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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

// A text colour for the usable look only; disabled, the text keeps the platform's greyed look.
void setActiveColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

QString pictureResource(int number) { return QStringLiteral(":/pictures/Image%1.jpg").arg(number); }

}  // namespace

QColor toQColor(quiz::Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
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
    setWindowIcon(QIcon(QString::fromLatin1(form.iconResource)));
    setFixedSize(pixels(form.clientWidthTwips), pixels(form.clientHeightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(form.backColor));
    setPalette(palette);
    setAutoFillBackground(true);

    setFailureHandler([this](const std::exception& error) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Ошибка выполнения программы:\n%1").arg(QString::fromUtf8(error.what())));
        QCoreApplication::exit(EXIT_FAILURE);
    });

    buildControls();
    loadPictures();
    connectHandlers();
    dispatch([this] { run_.formLoad(); });
    control(Control::Command3)->setFocus();
}

void QuizWindow::buildControls()
{
    // Containers come before the controls they hold in the description's order of
    // stacking, so build the frames first.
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
            auto* button = new QPushButton(toQString(d->caption), parent);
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
            auto* box = new QGroupBox(toQString(d->caption), parent);
            palette.setColor(QPalette::Window, toQColor(*d->backColor));
            palette.setColor(QPalette::WindowText, toQColor(d->foreColor));
            palette.setColor(QPalette::Text, toQColor(d->foreColor));
            box->setAutoFillBackground(true);
            box->setFocusPolicy(Qt::NoFocus);
            widget = box;
            break;
        }
        case ControlClass::Label: {
            auto* label = new LabelControl(parent, d->border, d->centred);
            label->setText(toQString(d->caption));
            label->setBackColor(toQColor(*d->backColor));
            label->setTextColour(d->textColour == TextColour::Highlight
                                     ? QApplication::palette().color(QPalette::Highlight)
                                     : toQColor(d->foreColor));
            widget = label;
            break;
        }
        case ControlClass::Image:
            widget = new PictureControl(parent);
            break;
        }
        widget->setObjectName(QString::fromLatin1(quiz::controlName(d->name)));
        widget->setPalette(palette);
        if (d->fontCentipoints != 0)
            widget->setFont(storedFont(d->fontCentipoints));
        widget->setGeometry(pixelRect(d->place));
        services_.add(d->name, widget);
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

void QuizWindow::loadPictures()
{
    // All pictures are decoded with the window, in parallel and straight to the size shown.
    std::vector<PictureControl*> targets;
    for (int n = 1; n <= 39; ++n)
        targets.push_back(static_cast<PictureControl*>(control(quiz::image(n))));
    const QSize shown = PictureControl::pictureArea(targets.front()->size());
    std::vector<QImage> decoded(targets.size());
    std::atomic<std::size_t> next{0};
    auto decode = [&] {
        for (std::size_t i; (i = next++) < decoded.size();) {
            QImageReader reader(pictureResource(static_cast<int>(i) + 1));
            reader.setScaledSize(shown);
            decoded[i] = reader.read();
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < helpers; ++t)
        pool.emplace_back(decode);
    decode();
    pool.clear();
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i]->setPicture(std::move(decoded[i]));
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
    control(name)->setVisible(visible);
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
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(toQString(caption));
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
