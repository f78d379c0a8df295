// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// How soon a statement being laid out stops once its caller says so (as
// "Keluar" or the close box does during a print): a salary field of
// megabytes, one word of one digit or many words, printed to a PDF and
// answered Yes; the stop comes a given time into the drawing of the pages,
// and the time from it to the print's return is the figure. Run on the
// offscreen platform; prints one line a case, the worst of five stops.
// usage: printstop_bench [MEGABYTES]
#include "base/authorcard.h"
#include "calculator/statement.h"
#include "printing/printer.h"
#include "printing/printjobs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The time from the stop to the print's return, in milliseconds; the stop
// comes `afterMs` after the user's Yes.
double stopAfter(const QTemporaryDir &dir, const std::string &text, int afterMs)
{
    telvora::calculator::FieldTexts texts;
    texts[0] = text;
    bool stop = false;
    QElapsedTimer sinceStop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        stop = true;
        sinceStop.start();
    });
    const auto printer = telvora::printing::makeSystemPrinter(dir.filePath(QStringLiteral("stopped.pdf")));
    const auto outcome = telvora::printing::printStatement(
        *printer, telvora::calculator::statementLines(std::move(texts), telvora::base::kAuthorCard),
        [&](int) {
            timer.start(afterMs);
            return true;
        },
        [&] { return stop; });
    if (!stop || !std::holds_alternative<telvora::printing::PrintStopped>(outcome))
        return -1; // done before the stop: too short a text for the case
    return double(sinceStop.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 40;
    const std::size_t size = megabytes << 20;
    std::string words;
    while (words.size() < size)
        words += "7 ";
    std::string longWords;
    while (longWords.size() < size)
        longWords += "7777777 ";
    const struct {
        const char *name;
        std::string text;
    } cases[] = {{"one word of one digit", std::string(size, '7')},
                 {"words of one digit", words},
                 {"words of seven digits", longWords}};
    QTemporaryDir dir;
    for (const auto &c : cases) {
        double worst = 0;
        for (int afterMs : {0, 50, 200, 500, 1000}) {
            const double took = stopAfter(dir, c.text, afterMs);
            if (took < 0) {
                std::printf("%zu MB, %s: the print ended before a stop %d ms in\n", megabytes, c.name, afterMs);
                continue;
            }
            worst = std::max(worst, took);
        }
        std::printf("%zu MB, %s: stopped within %.0f ms of the stop (goal 500 ms): %.3f x the goal\n", megabytes,
                    c.name, worst, worst / 500);
    }
    return 0;
}
