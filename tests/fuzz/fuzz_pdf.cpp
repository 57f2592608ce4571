// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry: any bytes as a PDF in a file, read as the reader plugin reads it.
#include "BookFileInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem =
        BookFileInput::runPdf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "fuzz_pdf: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
