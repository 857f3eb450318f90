#pragma once
// The window's 39 pictures. They are compiled into the program as JPEGs and belong to the
// window from its creation; their screen pixels are made at the size the screen shows them,
// so that they are as sharp as the screen allows, whatever its density.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

namespace ui {

// Where picture `number` (1 to 39) is embedded in the program, as a JPEG.
QString pictureResource(int number);

class PictureStore {
public:
    static constexpr int count = 39;

    PictureStore();
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // Picture `number` at `size` device pixels. If it is not made yet it is made now, or
    // waited for while the helper thread is making it. The store keeps the pictures of one
    // size: asking for another (the window has moved to a screen of another density) lets
    // go of those of the old size.
    QImage picture(int number, QSize size);

    // Begins making picture `number` at `size` on the helper thread, ahead of its first use.
    void prepare(int number, QSize size);

    // Makes every picture not made yet on the helper thread, at the size asked for last, and
    // again whenever that size changes.
    void makeTheRest();

private:
    enum class State { Waiting, Making, Made };
    struct Slot {
        QByteArray jpeg;
        bool inProgramFile = false;
        QImage picture;
        State state = State::Waiting;
    };

    void useSize(std::unique_lock<std::mutex>& lock, QSize size);
    void want(std::unique_lock<std::mutex>& lock, int number);
    void make(std::unique_lock<std::mutex>& lock, Slot& slot);
    void makeWanted(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable made_;
    std::array<Slot, count> slots_;
    QSize size_;
    bool makeAll_ = false;
    std::deque<int> wanted_;  // for the helper, in turn
    bool helping_ = false;    // the helper is at work on what is wanted
    std::jthread helper_;     // last, so that it is joined before the rest goes
};

// The JPEG resized to `size` and kept at two bytes a pixel; a null image if it cannot be read.
QImage decodePicture(std::span<const uchar> jpeg, QSize size);

}  // namespace ui
