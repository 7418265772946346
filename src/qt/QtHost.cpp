#include "QtHost.h"

#include "Accessibility.h"
#include "FormWindow.h"

#include <QDesktopServices>
#include <QSocketNotifier>
#include <QUrl>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* PlatformVariable = "QT_QPA_PLATFORM";
bool platformChosenHere = false;

// Fractional screen scales would stretch the game's pixels unevenly; whole
// factors keep every pixel square and sharp. On a Wayland desktop the game
// goes through XWayland whenever there is an X display (the README says
// why), and on Wayland itself only when there is none; a platform that the
// user names wins.
int& prepareDesktop(int& argc)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    if (qEnvironmentVariableIsEmpty(PlatformVariable)) {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platformChosenHere = qputenv(PlatformVariable, "xcb;wayland");
        else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platformChosenHere = qputenv(PlatformVariable, "wayland");
    }
    return argc;
}

int terminationPipe[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminationPipe[1], &byte, 1);
}

}  // namespace

QtDesktop::QtDesktop(int& argc, char** argv) : app(prepareDesktop(argc), argv)
{
    // The programs the game starts (the web browser) choose their own.
    if (platformChosenHere)
        qunsetenv(PlatformVariable);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("dreloT"));
    Accessibility::install();
}

// The desktop's registered handler opens addresses; what it answers is not
// the game's concern, and a failure is the desktop's to report.
QtHost::QtHost(int& argc, char** argv)
    : QtDesktop(argc, argv), THostKit([](TForm*, const std::string& address) {
          QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
      })
{
}

void QtHost::TitleChanged(const std::string& title)
{
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

std::unique_ptr<TFormHandle> QtHost::MakeWindow(TForm& form)
{
    if (form.BorderStyle == TBorderStyle::bsDialog)
        return std::make_unique<DialogWindow>(form);
    return std::make_unique<FormWindow>(form);
}

void QtHost::RunEvents(TForm& mainForm)
{
    // The end of the desktop session (SIGTERM, as a session manager sends
    // at log-out) closes the main window as its close button does, so that
    // the game ends as it always does.
    if (terminationPipe[0] < 0 && ::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, &mainForm] {
            char byte = 0;
            while (::read(terminationPipe[0], &byte, 1) > 0) {
            }
            notifier->setEnabled(false);
            mainForm.Close();
        });
        struct sigaction action {};
        action.sa_handler = onTermination;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
    }
    QApplication::exec();
}

void QtHost::EndEvents()
{
    QCoreApplication::exit(0);
}
