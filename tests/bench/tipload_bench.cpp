// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// Loads a tip file the way the tip window does (read whole, count its tips,
// step to the first) and prints the time and the peak memory it added.
// usage: tipload_bench FILE
#include "tips/tipbook.h"
#include "tips/tipfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
long peakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const long before = peakKb();
    QElapsedTimer clock;
    clock.start();
    auto read = telvora::tips::readTipFile(QString::fromLocal8Bit(argv[1]));
    auto *bytes = std::get_if<telvora::tips::TipBytes>(&read);
    if (!bytes)
        return 1;
    telvora::tips::TipBook book;
    book.append(std::move(*bytes));
    book.advance();
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("%zu tips %.1f ms %ld KiB\n", book.count(), ms, peakKb() - before);
    return 0;
}
