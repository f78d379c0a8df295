// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Shared set-up of the widget tests: the offscreen platform unless another is
// set, settings in a temporary folder, the font substitutes, and a watchdog
// that closes any modal box that would otherwise block a test (and tells the
// test what it saw).

#include "language/translators.h"
#include "settings/settingsstore.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace telvora::testing {

// A store in which the tips' start-up setting ("Show Tips at Startup" in
// "Options") reads as the given text, and every other key as nothing
// stored; saves go nowhere. With the tips off the calculator is the only
// window after the splash.
template <const char *Stored> class FixedSetting final : public settings::SettingsStore {
public:
    QString get(const QString &, const QString &section, const QString &key, const QString &defaultValue) override
    {
        if (section == QLatin1String("Options") && key == QLatin1String("Show Tips at Startup"))
            return QString::fromLatin1(Stored);
        return defaultValue;
    }
    std::optional<base::Failure> save(const QString &, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};
inline constexpr char kOff[] = "0";
inline constexpr char kOn[] = "1";
using TipsOff = FixedSetting<kOff>;
using TipsOn = FixedSetting<kOn>;

inline void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(0);
    else
        modal->close();
}

// The modal window up, else a message box shown without modality (the
// print's question), which waits for its answer all the same.
inline QWidget *boxUp()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(top) && top->isVisible())
            return top;
    return nullptr;
}

// Closes modal boxes, so that no test hangs on one. A guard a test makes
// (no patience) closes each box at once and hands it to onModal first. The
// guard of the whole executable waits seconds, for the boxes tests close
// themselves, and marks the run failed when it has to close one.
class ModalGuard : public QObject {
public:
    explicit ModalGuard(int patienceMs = 0) : m_patience(patienceMs)
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    // Called with each modal box found; the guard then closes it.
    std::function<void(QWidget *)> onModal;
    int seen = 0;
    bool tripped = false; // a box was closed that no one expected

private:
    void poll()
    {
        QWidget *modal = boxUp();
        if (modal != m_current) {
            m_current = modal;
            m_since.start();
        }
        if (!modal || m_since.elapsed() < m_patience)
            return;
        ++seen;
        if (onModal) {
            onModal(modal);
        } else {
            tripped = true;
            qWarning("a modal window was left open: %s", qPrintable(modal->windowTitle()));
        }
        closeModal(modal);
    }
    const int m_patience;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
};

// Every caption of a window that needs more room than its box gives: more
// wrapped lines than the box holds, or, unwrapped, more width. Each entry
// names the label and what it needs; `widest` gets each caption's need
// against its box, for the record.
inline QStringList captionsThatDoNotFit(QWidget *window, QStringList *widest = nullptr)
{
    QStringList misfits;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        const QString name = label->objectName() + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        if (label->wordWrap()) {
            const int needed =
                metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, label->text()).height();
            // n lines take one line's height and n - 1 line spacings (give or
            // take a pixel of rounding).
            const int spacing = metrics.lineSpacing();
            const int lines = 1 + std::max(0, (needed - metrics.height() + spacing / 2) / spacing);
            const int room = 1 + std::max(0, (box.height() - metrics.height()) / spacing);
            if (widest)
                *widest << QStringLiteral("%1: %2 of %3 lines, %4 of %5 ui::px wide")
                               .arg(name)
                               .arg(lines)
                               .arg(room)
                               .arg(metrics.horizontalAdvance(label->text()))
                               .arg(box.width());
            if (lines > room)
                misfits << QStringLiteral("%1 needs %2 lines, its box holds %3").arg(name).arg(lines).arg(room);
        } else {
            const int needed = metrics.horizontalAdvance(label->text());
            if (widest)
                *widest << QStringLiteral("%1: %2 of %3 ui::px").arg(name).arg(needed).arg(box.width());
            if (needed > box.width())
                misfits << QStringLiteral("%1 needs %2 ui::px, its box is %3").arg(name).arg(needed).arg(box.width());
        }
    }
    return misfits;
}

// The ink of a drawn caption: the pixels that differ from its background.
struct Ink {
    QRect box;         // in device pixels
    int pixels = 0;    // how many
    int lines = 0;     // bands of rows with ink, between empty rows
    int widestGap = 0; // the widest run of empty columns inside the box
};

inline Ink inkOf(const QImage &image, const QColor &background = Qt::white)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto isInk = [&](int x, int y) {
        const QColor c = rgb.pixelColor(x, y);
        return std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                         std::abs(c.blue() - background.blue())})
               > 64;
    };
    Ink ink;
    std::vector<bool> column(static_cast<size_t>(rgb.width()));
    bool previousRow = false;
    for (int y = 0; y < rgb.height(); ++y) {
        bool row = false;
        for (int x = 0; x < rgb.width(); ++x) {
            if (!isInk(x, y))
                continue;
            row = true;
            column[static_cast<size_t>(x)] = true;
            ++ink.pixels;
            ink.box |= QRect(x, y, 1, 1);
        }
        if (row && !previousRow)
            ++ink.lines;
        previousRow = row;
    }
    int gap = 0;
    for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
        gap = column[static_cast<size_t>(x)] ? 0 : gap + 1;
        ink.widestGap = std::max(ink.widestGap, gap);
    }
    return ink;
}

// The text drawn in black on white at a device pixel ratio.
inline QImage drawnText(const QFont &font, const QString &text, qreal scale)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 8) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, 4 + metrics.ascent()), text);
    return image;
}

inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

// The language the windows speak in the run, as the program would be
// told it: TELVORA_TEST_LANGUAGE. Unset, no translation is installed: the
// windows show their source texts, and a test installs the language it
// looks at.
inline std::optional<std::string> languageOfTheRun()
{
    if (!qEnvironmentVariableIsSet("TELVORA_TEST_LANGUAGE"))
        return std::nullopt;
    return qEnvironmentVariable("TELVORA_TEST_LANGUAGE").toStdString();
}

} // namespace telvora::testing

#define TELVORA_WIDGET_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        telvora::testing::prepareEnvironment();                                                                        \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        const auto language = telvora::testing::languageOfTheRun();                                                    \
        const auto translators = language ? std::make_unique<telvora::language::Translators>(*language) : nullptr;     \
        telvora::ui::fonts::registerSubstitutes();                                                                     \
        telvora::testing::ModalGuard guard(3000);                                                                      \
        TestClass tc;                                                                                                  \
        const int failures = QTest::qExec(&tc, argc, argv);                                                            \
        return failures != 0 || guard.tripped ? 1 : 0;                                                                 \
    }
