#include "ui/quiz_window.h"

#include "ui/form_description.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <jpeglib.h>

#if defined(QUIZ_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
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

// The bytes of an embedded JPEG lie in the program file's read-only data and are not read
// again once decoded: their pages are handed back, to be read from the file if ever needed.
void releasePages(const uchar* data, qint64 size)
{
#if defined(Q_OS_LINUX)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// What a decoding thread keeps from one picture to the next: the last two source rows decoded,
// each also stretched to the width shown, and for each column of the result its two source
// columns and the weight of the second.
struct Scratch {
    std::vector<uchar> decoded;
    std::vector<quint16> stretched[2];  // a row of blue, then of green, then of red, in 256ths
    std::vector<int> first, second, weight;
    std::vector<unsigned> dither[4];  // the ordered dither of each fourth row, across
};

// The source row or column, and the weight of the next one in 256ths, that lie under
// row or column i of `count`, for a source of `sourceCount`.
void sample(int i, int count, int sourceCount, int& first, int& second, int& weight)
{
    const int at = std::max(0, ((2 * i + 1) * sourceCount * 256 / count - 256) / 2);
    first = std::min(at >> 8, sourceCount - 1);
    second = std::min(first + 1, sourceCount - 1);
    weight = at & 0xFF;
}

// Decodes a JPEG into the picture as the window keeps it. libjpeg decodes at the smallest of
// its scales, 1/8 to 8/8, that still covers the size shown; the result is stretched to that
// size (bilinear, as it shrinks by less than half: each source row across as it comes, then
// each pair of rows down) and kept at two bytes a pixel (RGB565), which halves the memory of
// the 39 pictures. An ordered dither keeps the smooth skies of the pictures from banding.
bool decodePicture(const uchar* data, std::size_t size, QSize shown, Scratch& scratch, QImage& picture)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFailed;
    error.manager.output_message = [](j_common_ptr) {};
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
    info.scale_denom = 8;
    info.scale_num = 8;
    for (unsigned m = 1; m < 8; ++m)
        if (info.image_width * m >= 8u * static_cast<unsigned>(shown.width()) &&
            info.image_height * m >= 8u * static_cast<unsigned>(shown.height())) {
            info.scale_num = m;
            break;
        }
    jpeg_start_decompress(&info);

    const int sourceWidth = static_cast<int>(info.output_width), sourceHeight = static_cast<int>(info.output_height);
    const int w = shown.width(), h = shown.height();
    const auto across = static_cast<std::size_t>(w);
    scratch.decoded.resize(static_cast<std::size_t>(sourceWidth) * 4);
    for (std::vector<quint16>& row : scratch.stretched)
        row.resize(across * 3);
    scratch.first.resize(across);
    scratch.second.resize(across);
    scratch.weight.resize(across);
    for (std::size_t x = 0; x < across; ++x)
        sample(static_cast<int>(x), w, sourceWidth, scratch.first[x], scratch.second[x], scratch.weight[x]);
    static constexpr unsigned bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (std::size_t row = 0; row < 4; ++row) {  // 0..15, a sixteenth of a step each
        scratch.dither[row].resize(across);
        for (std::size_t x = 0; x < across; ++x)
            scratch.dither[row][x] = bayer[row][x & 3];
    }

    picture = QImage(shown, QImage::Format_RGB16);
    int decodedRows = 0;
    for (int y = 0; y < h; ++y) {
        int y0, y1, fy;
        sample(y, h, sourceHeight, y0, y1, fy);
        while (decodedRows <= y1) {  // the rows before y0 are passed over
            JSAMPROW row = scratch.decoded.data();
            jpeg_read_scanlines(&info, &row, 1);
            quint16* stretched = scratch.stretched[decodedRows & 1].data();
            for (std::size_t x = 0; x < across; ++x) {
                const uchar* a = row + scratch.first[x] * 4;
                const uchar* b = row + scratch.second[x] * 4;
                const int fx = scratch.weight[x];
                for (std::size_t k = 0; k < 3; ++k)
                    stretched[k * across + x] = static_cast<quint16>(a[k] * (256 - fx) + b[k] * fx);
            }
            ++decodedRows;
        }
        const quint16* top = scratch.stretched[y0 & 1].data();
        const quint16* bottom = scratch.stretched[y1 & 1].data();
        const unsigned* dithers = scratch.dither[y & 3].data();
        const auto above = static_cast<unsigned>(256 - fy), below = static_cast<unsigned>(fy);
        auto* out = reinterpret_cast<quint16*>(picture.scanLine(y));
        for (std::size_t x = 0; x < across; ++x) {
            auto channel = [&](std::size_t k) {
                return (top[k * across + x] * above + bottom[k * across + x] * below) >> 16;
            };
            const unsigned dither = dithers[x];
            const unsigned red = std::min(255u, channel(2) + dither / 2) >> 3;
            const unsigned green = std::min(255u, channel(1) + dither / 4) >> 2;
            const unsigned blue = std::min(255u, channel(0) + dither / 2) >> 3;
            out[x] = static_cast<quint16>(red << 11 | green << 5 | blue);
        }
    }
    jpeg_destroy_decompress(&info);  // the last source rows are not needed
    return true;
}

// Decodes the 39 pictures on up to four helper threads, at the size they are shown at; the
// thread that takes the pictures decodes those still waiting. More helpers would slow Qt's own
// start, which the decoding runs beside. The decoding needs neither Qt's image plugins nor the
// application object, so it can begin with the program.
class PictureDecoder {
public:
    explicit PictureDecoder(QSize shown) : shown_(shown), pictures_(39)
    {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned t = 0; t < threads; ++t)
            pool_.emplace_back([this] { decodeRemaining(); });
    }

    // The pictures, once all are decoded; the calling thread helps with those still waiting.
    std::vector<QImage> take()
    {
        decodeRemaining();
        pool_.clear();  // joins
#if defined(__GLIBC__)
        malloc_trim(0);  // what the decoding threads freed goes back to the system
#endif
        return std::move(pictures_);
    }

private:
    void decodeRemaining()
    {
        Scratch scratch;
        for (std::size_t i; (i = next_++) < pictures_.size();)
            pictures_[i] = decode(static_cast<int>(i) + 1, scratch);
    }

    QImage decode(int number, Scratch& scratch) const
    {
        const QResource resource(pictureResource(number));
        const bool embedded = resource.compressionAlgorithm() == QResource::NoCompression;
        const QByteArray uncompressed = embedded ? QByteArray() : resource.uncompressedData();
        const uchar* data = embedded ? resource.data() : reinterpret_cast<const uchar*>(uncompressed.constData());
        const auto size = static_cast<std::size_t>(embedded ? resource.size() : uncompressed.size());
        QImage picture;
        if (!decodePicture(data, size, shown_, scratch, picture))
            return {};
        if (embedded)  // in the program file, and not read again
            releasePages(data, static_cast<qint64>(size));
        return picture;
    }

    const QSize shown_;
    std::vector<QImage> pictures_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> pool_;  // last, so that it is joined before the rest goes
};

QSize shownPictureSize() { return PictureControl::pictureArea(pixelRect(describe(Control::Image1).place).size()); }

std::mutex earlyWorkMutex;
std::unique_ptr<PictureDecoder> earlyDecoder;
// fontconfig reads its configuration, some dozens of XML files, when the first font is used;
// read in advance, it no longer holds up building the controls.
std::jthread fontConfigurationReader;

// The pictures decoded in advance, if any, once the font configuration has been read.
std::unique_ptr<PictureDecoder> takeEarlyWork()
{
    const std::lock_guard lock(earlyWorkMutex);
    if (fontConfigurationReader.joinable())
        fontConfigurationReader.join();
    return std::move(earlyDecoder);
}

}  // namespace

QString pictureResource(int number) { return QStringLiteral(":/pictures/Image%1.jpg").arg(number); }

QColor toQColor(quiz::Colour colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void startLoadingEarly()
{
    const std::lock_guard lock(earlyWorkMutex);
    if (!earlyDecoder)
        earlyDecoder = std::make_unique<PictureDecoder>(shownPictureSize());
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
    setPalette(ownPalette(toQColor(form.backColor)));
    setAutoFillBackground(true);

    setFailureHandler([this](const std::exception& error) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Ошибка выполнения программы:\n%1").arg(QString::fromUtf8(error.what())));
        QCoreApplication::exit(EXIT_FAILURE);
    });

    // The pictures are decoded on helper threads while the controls are built, unless the
    // decoding began with the program.
    std::unique_ptr<PictureDecoder> decoder = takeEarlyWork();
    if (!decoder)
        decoder = std::make_unique<PictureDecoder>(shownPictureSize());
    {
        // Qt fills its font database from fontconfig's list of fonts when a text is first
        // measured; filled on a helper thread while the controls are built (its functions are
        // thread-safe), it is ready for the first paint.
        const std::jthread fontDatabaseFiller([] { QFontDatabase::families(); });
        buildControls();
    }
    loadPictures(decoder->take());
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
            widget = new PictureControl(parent);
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

void QuizWindow::loadPictures(std::vector<QImage> pictures)
{
    for (std::size_t i = 0; i < pictures.size(); ++i)
        static_cast<PictureControl*>(control(quiz::image(static_cast<int>(i) + 1)))->setPicture(std::move(pictures[i]));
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
