// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry: any bytes as a user's profile at login.
#include "ProfileInput.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_profile";
    static char* argv[] = {name, nullptr};
    // Never torn down: the window lives to the end of the process, and tearing the application
    // down under it at exit crashes in Qt's own clean-up.
    new QApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem =
        ProfileInput::run(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_profile: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
