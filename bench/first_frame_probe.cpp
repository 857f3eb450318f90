// Linked into a program beside its own main(): once the program's first window has been
// painted and flushed, a byte on stdout tells start_bench, and the program ends. The probe
// hooks in when the application object is created, so main() stays exactly as it is.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, "f", 1);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installProbe() { qApp->installEventFilter(new FirstFrame(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
