#pragma once
// The quiz window: its controls are built from the stored description, and the test logic
// reaches them through the window services implemented here.

#include "quiz/test_run.h"
#include "quiz/window_services.h"
#include "ui/picture_store.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace ui {

// Begins, on a helper thread and even before the application object exists, reading the
// system's font configuration, which then runs alongside Qt's own start.
void startReadingFontConfiguration();

// Application-wide set-up the window relies on: the Fusion style, so that buttons are painted
// in their own colours on every platform, and the program's name and version.
void prepareApplication();

// The window services over the real widgets, each reached by its control's name.
class ControlServices final : public quiz::WindowServices {
public:
    void add(quiz::Control name, QWidget* widget) { controls_.at(static_cast<std::size_t>(name)) = widget; }
    QWidget* control(quiz::Control name) const { return controls_.at(static_cast<std::size_t>(name)); }

    void setVisible(quiz::Control control, bool visible) override;
    void setEnabled(quiz::Control control, bool enabled) override;
    void setCaption(quiz::Control control, std::u16string_view caption) override;
    void setBackColor(quiz::Control control, quiz::Colour colour) override;
    bool isSelected(quiz::Control option) override;

private:
    std::array<QWidget*, quiz::controlCount> controls_{};
};

class QuizWindow : public QWidget {
public:
    using FailureHandler = std::function<void(const std::exception&)>;

    explicit QuizWindow(QWidget* parent = nullptr);

    // The widget of a control, by its name.
    QWidget* control(quiz::Control name) const { return services_.control(name); }
    quiz::WindowServices& services() { return services_; }
    const quiz::TestRun& run() const { return run_; }

    // What happens when a handler raises an error. By default a message box is shown
    // and the program ends with a non-zero status.
    void setFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

    // Shows the window centred on its screen.
    void showCentred();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    template <typename Handler>
    void dispatch(Handler handler);

    PictureStore pictures_;
    bool makingTheRest_ = false;
    ControlServices services_;
    quiz::TestRun run_;
    FailureHandler failureHandler_;
};

// The colour of a stored 0x00BBGGRR value.
QColor toQColor(quiz::Colour colour);

}  // namespace ui
