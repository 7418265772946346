#include "HostFixture.h"

namespace {
int argc = 1;
char name[] = "qt_tests";
char* argv[] = {name, nullptr};
QtHost* host = nullptr;
}  // namespace

QtHost& testHost()
{
    return *host;
}

int main(int realArgc, char** realArgv)
{
    ::testing::InitGoogleTest(&realArgc, realArgv);
    // These tests never need a display; listing them at build time must not either.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QtHost theHost(argc, argv);
    host = &theHost;
    return RUN_ALL_TESTS();
}
