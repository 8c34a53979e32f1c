#pragma once
// The one Qt application of a test program, made on first use and kept for
// the life of the process (Qt allows one per process): the program's own,
// which reports what escapes a handler. It draws offscreen unless the
// environment names another platform.
#include "platform/ui/GuardedApplication.h"

inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new GuardedApplication(argc, argv);
    return *app;
}
