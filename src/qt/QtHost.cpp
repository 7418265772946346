#include "QtHost.h"

#include "FormWindow.h"
#include "LazyFormHandle.h"
#include "TimerScheduler.h"
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Fractional screen scales would stretch the game's pixels unevenly; whole
// factors keep every pixel square and sharp.
int& prepareHighDpi(int& argc)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return argc;
}

}  // namespace

QtHost::QtHost(int& argc, char** argv)
    : app(prepareHighDpi(argc), argv), scheduler(std::make_unique<TimerScheduler>())
{
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("dreloT"));
    TTimer::SetScheduler(scheduler.get());
    // The desktop's registered handler opens addresses; what it answers is
    // not the game's concern, and a failure is the desktop's to report.
    Shell::SetOpenHandler([](TForm*, const std::string& address) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    });
}

QtHost::~QtHost()
{
    Shell::SetOpenHandler({});
    TTimer::SetScheduler(nullptr);
}

void QtHost::TitleChanged(const std::string& title)
{
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

std::unique_ptr<TFormHandle> QtHost::CreateFormHandle(TForm& form)
{
    if (form.BorderStyle == TBorderStyle::bsDialog)
        return std::make_unique<LazyFormHandle>([&form] { return std::make_unique<DialogWindow>(form); });
    return std::make_unique<FormWindow>(form);
}

void QtHost::Run(TForm&)
{
    if (!Application || !Application->Terminated())
        QApplication::exec();
}

void QtHost::Terminate()
{
    scheduler->stopAll();
    QCoreApplication::exit(0);
}
