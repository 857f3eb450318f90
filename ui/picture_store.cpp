#include "ui/picture_store.h"

#include <QResource>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ui {

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Reads the JPEG into `image`, as RGB32. (libjpeg's own reduced scales are no faster here
// than Qt's smooth scaling of the whole picture, and they blur its finest details.)
bool readJpeg(std::span<const uchar> jpeg, QImage& image)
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
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Two bytes a pixel (RGB565) halve the memory of the pictures. Each channel is rounded to its
// nearest steps through an ordered dither, which keeps the smooth skies of the pictures from
// banding and leaves their colours unbiased.
QImage toRgb565Dithered(const QImage& image)
{
    static constexpr unsigned bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // value (0..255) in steps of a channel of `top` + 1 steps, the dither (0..15) deciding between
    // the two nearest: floor(value * top / 255 + (2 * dither + 1) / 32).
    auto quantise = [](unsigned value, unsigned top, unsigned dither) {
        return (value * top * 32 + (2 * dither + 1) * 255) / (255 * 32);
    };
    QImage result(image.size(), QImage::Format_RGB16);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<quint16*>(result.scanLine(y));
        const unsigned* dithers = bayer[y & 3];
        for (int x = 0; x < image.width(); ++x) {
            const unsigned dither = dithers[x & 3];
            const unsigned red = quantise(qRed(in[x]), 31, dither);
            const unsigned green = quantise(qGreen(in[x]), 63, dither);
            const unsigned blue = quantise(qBlue(in[x]), 31, dither);
            out[x] = static_cast<quint16>(red << 11 | green << 5 | blue);
        }
    }
    return result;
}

// The bytes of a JPEG in the program file are not read again once its picture is made: their
// pages are handed back, to be read from the file again should the picture be made anew.
void releasePages(const QByteArray& bytes)
{
#if defined(Q_OS_LINUX)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto data = reinterpret_cast<std::uintptr_t>(bytes.constData());
    const std::uintptr_t begin = (data + page - 1) & ~(page - 1);
    const std::uintptr_t end = (data + static_cast<std::uintptr_t>(bytes.size())) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(bytes);
#endif
}

}  // namespace

QString pictureResource(int number) { return QStringLiteral(":/pictures/Image%1.jpg").arg(number); }

QImage decodePicture(std::span<const uchar> jpeg, QSize size)
{
    QImage decoded;
    if (size.isEmpty() || !readJpeg(jpeg, decoded))
        return {};
    if (decoded.size() != size)
        decoded = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return toRgb565Dithered(decoded);
}

PictureStore::PictureStore()
{
    for (int n = 1; n <= count; ++n) {
        const QResource resource(pictureResource(n));
        Slot& slot = slots_[static_cast<std::size_t>(n - 1)];
        // In the program file as it stands, unless the resource compiler packed it.
        slot.inProgramFile = resource.compressionAlgorithm() == QResource::NoCompression;
        slot.jpeg = slot.inProgramFile
                        ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                        : resource.uncompressedData();
    }
}

PictureStore::~PictureStore()
{
    std::unique_lock lock(mutex_);
    wanted_.clear();
    helper_.request_stop();
}

QImage PictureStore::picture(int number, QSize size)
{
    Slot& slot = slots_.at(static_cast<std::size_t>(number - 1));
    std::unique_lock lock(mutex_);
    useSize(lock, size);
    if (slot.state == State::Waiting)
        make(lock, slot);
    else
        made_.wait(lock, [&] { return slot.state == State::Made; });
    return slot.picture;
}

void PictureStore::prepare(int number, QSize size)
{
    std::unique_lock lock(mutex_);
    useSize(lock, size);
    want(lock, number);
}

void PictureStore::makeTheRest()
{
    std::unique_lock lock(mutex_);
    makeAll_ = true;
    if (!size_.isEmpty())
        for (int n = 1; n <= count; ++n)
            want(lock, n);
}

// Called with the lock held. Pictures of another size are let go of; the helper finishes the
// one it is making, then stops.
void PictureStore::useSize(std::unique_lock<std::mutex>& lock, QSize size)
{
    if (size == size_)
        return;
    wanted_.clear();
    made_.wait(lock, [&] { return !helping_; });
    for (Slot& slot : slots_) {
        slot.picture = QImage();
        slot.state = State::Waiting;
    }
    size_ = size;
    if (makeAll_)
        for (int n = 1; n <= count; ++n)
            want(lock, n);
}

// Called with the lock held: adds the picture to the helper's list, and sets the helper to
// work if it has stopped.
void PictureStore::want(std::unique_lock<std::mutex>& lock, int number)
{
    if (slots_.at(static_cast<std::size_t>(number - 1)).state != State::Waiting)
        return;
    wanted_.push_back(number);
    if (helping_)
        return;
    helping_ = true;
    lock.unlock();
    helper_ = std::jthread([this](std::stop_token stop) { makeWanted(std::move(stop)); });  // joins the last
    lock.lock();
}

void PictureStore::makeWanted(std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    while (!wanted_.empty() && !stop.stop_requested()) {
        Slot& slot = slots_[static_cast<std::size_t>(wanted_.front() - 1)];
        wanted_.pop_front();
        if (slot.state == State::Waiting)
            make(lock, slot);
    }
    helping_ = false;
    made_.notify_all();
}

// Called with the lock held; lets it go while the picture is made.
void PictureStore::make(std::unique_lock<std::mutex>& lock, Slot& slot)
{
    slot.state = State::Making;
    const QSize size = size_;
    lock.unlock();
    QImage picture = decodePicture({reinterpret_cast<const uchar*>(slot.jpeg.constData()),
                                    static_cast<std::size_t>(slot.jpeg.size())},
                                   size);
    if (slot.inProgramFile)
        releasePages(slot.jpeg);
    lock.lock();
    slot.picture = std::move(picture);
    slot.state = State::Made;
    made_.notify_all();
}

}  // namespace ui
