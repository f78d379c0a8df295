// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The statement of a calculator whose salary field holds megabytes of
// digits, printed to a PDF as "Cetak Data" prints it: the pages counted
// before the user is asked, the longest the event loop waits meanwhile, and
// the memory it takes beside the text. Answered No (the default) and, for
// the smaller text, Yes. Run on the offscreen platform; prints one line a
// figure. usage: longstatement_bench [MEGABYTES_NO [MEGABYTES_YES]]
#include "base/authorcard.h"
#include "calculator/statement.h"
#include "printing/printer.h"
#include "printing/printjobs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void statement(const QTemporaryDir &dir, int megabytes, bool yes)
{
    telvora::calculator::FieldTexts texts;
    texts[0] = std::string(std::size_t(megabytes) << 20, '7');
    const double size = double(texts[0].size());
    const long before = peakKb();
    // The longest time between two turns of the event loop.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.elapsed());
        sinceTick.start();
    });
    tick.start();
    sinceTick.start();
    QElapsedTimer clock;
    clock.start();
    qint64 toQuestion = 0;
    int pages = 0;
    const auto printer = telvora::printing::makeSystemPrinter(dir.filePath(QStringLiteral("statement.pdf")));
    auto lines = telvora::calculator::statementLines(std::move(texts), telvora::base::kAuthorCard);
    const auto outcome = telvora::printing::printStatement(*printer, std::move(lines), [&](int n) {
        toQuestion = clock.elapsed();
        pages = n;
        return yes;
    });
    const qint64 total = clock.elapsed();
    std::printf("statement of a %d MB field, answered %s: %d pages, %s; question after %lld ms, done after %lld ms, "
                "longest wait of the event loop %lld ms, peak memory %.2f x the text",
                megabytes, yes ? "Yes" : "No", pages,
                std::holds_alternative<telvora::printing::PrintFailure>(outcome) ? "failed" : "ok",
                static_cast<long long>(toQuestion), static_cast<long long>(total), static_cast<long long>(longestGap),
                double(peakKb() - before) * 1024 / size);
    if (yes)
        std::printf(", PDF %.2f x the text",
                    double(QFileInfo(dir.filePath(QStringLiteral("statement.pdf"))).size()) / size);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int no = argc > 1 ? std::atoi(argv[1]) : 100;
    const int yes = argc > 2 ? std::atoi(argv[2]) : 10;
    QTemporaryDir dir;
    // The smaller first: the peak memory of a run only grows.
    statement(dir, yes, true);
    statement(dir, no, false);
    return 0;
}
