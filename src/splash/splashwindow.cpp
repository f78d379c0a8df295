// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "splash/splashwindow.h"

#include "base/authorcard.h"
#include "base/programinfo.h"
#include "platform/platform.h"
#include "ui/fonts.h"
#include "ui/qthelpers.h"
#include "ui/screenreader.h"
#include "ui/twips.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

namespace telvora::splash {
namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, QColor fg, QColor bg,
              const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setGeometry(geometry);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Window);
    l->setForegroundRole(QPalette::WindowText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, fg);
    pal.setColor(QPalette::Window, bg);
    l->setPalette(pal);
    return l;
}

} // namespace

SplashWindow::SplashWindow()
    // A thin border and no caption bar, like a fixed dialog without one.
    : ui::TopLevelWindow(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(Name));
    ui::readAsDialog(this);
    setWindowTitle(QString());
    setFont(ui::fonts::defaultFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(ui::twipsRect(3090, 2565, 6300, 3525));
    setFixedSize(size());

    auto *frame = new SurfaceFrame(this);
    frame->setObjectName(QStringLiteral("splashFrame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(ui::twipsRect(120, 120, 6075, 3330));
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Window);
    QPalette purple = frame->palette();
    purple.setColor(QPalette::Window, QColor(0x80, 0x00, 0x80));
    frame->setPalette(purple);
    frame->setAccessibleName(QStringLiteral("Telvora"));
    connect(frame, &SurfaceFrame::clicked, this, &SplashWindow::dismiss);

    const QColor violet(0x80, 0x00, 0x80);
    const QColor yellow(0xFF, 0xFF, 0x00);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    m_handle = label(frame, "authorHandleLabel", QString::fromUtf8(base::kAuthorCard.handle),
                     ui::twipsRect(600, 240, 1485, 555), QColor(0x00, 0x00, 0xFF), violet,
                     ui::fonts::face(QStringLiteral("Arial"), 18, true));
    m_title = label(frame, "titleLabel", QString(), ui::twipsRect(600, 720, 5175, 855), Qt::white, violet,
                    ui::fonts::face(QStringLiteral("Arial Narrow"), 26.25, true));
    m_version = label(frame, "versionLabel", QString(), ui::twipsRect(4080, 1680, 1620, 285), Qt::white, violet,
                      ui::fonts::face(QStringLiteral("Arial"), 12, true));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label(frame, "authorNameLabel", QString::fromUtf8(base::kAuthorCard.name), ui::twipsRect(4080, 2160, 1935, 255),
          buttonText, yellow, ui::fonts::face(QStringLiteral("Arial"), 8.25));
    label(frame, "institutionLabel", QString::fromUtf8(base::kAuthorCard.institutionShort),
          ui::twipsRect(4080, 2400, 1935, 255), buttonText, yellow, ui::fonts::face(QStringLiteral("Arial"), 8.25));
    label(frame, "postalLineLabel", QString::fromUtf8(base::kAuthorCard.postalLine),
          ui::twipsRect(4080, 2640, 1935, 255), buttonText, yellow, ui::fonts::defaultFont());

    const QIcon logo(QStringLiteral(":/telvora/logo.ico"));
    for (const auto &[name, left] : {std::pair{"leftLogo", 960}, std::pair{"rightLogo", 2400}}) {
        auto *image = new QLabel(frame);
        image->setObjectName(QString::fromLatin1(name));
        image->setGeometry(ui::twipsRect(left, 1560, 1215, 1275));
        image->setScaledContents(true);
        image->setPixmap(logo.pixmap(32, 32));
    }

    // The timer starts when the window is on screen (see start()).
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("closeTimer"));
    m_timer->setInterval(kTimerInterval);
    // Exactly 1.5 s: a coarse timer may end the splash up to 5 % early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::dismiss);
    platform::hideFromTaskbar(this);
    platform::sendEmptyTitle(this);
}

void SplashWindow::start()
{
    m_version->setText(
        QString::fromStdString(base::versionText(base::kVersion, tr(base::kVersionWords).toStdString())));
    m_title->setText(QString::fromUtf8(base::kTitle));
    // The window has no caption; a screen reader names it by the title and
    // the version, which are too short for it to read as the window's text.
    setAccessibleName(m_title->text() + QLatin1Char(' ') + m_version->text());
    // The 1.5 s count from when the window is first on screen (exposed):
    // on a busy machine the window manager and the X server may take
    // seconds to put it there, and a count from here would end it before
    // anyone saw it. One that never comes on screen (covered whole, on a
    // platform that shows nothing) goes after a longer wait.
    m_timer->start(kNotOnScreenLimit);
    // Both boxes fit their text. Measuring it loads the fonts, which can
    // wait until the window is on screen: on the purple frame the boxes'
    // edges do not show, and this runs before the first paint.
    QTimer::singleShot(0, this, [this] {
        m_handle->adjustSize();
        m_version->adjustSize();
    });
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    if (!yieldsCharacter(*event)) {
        ui::TopLevelWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    dismiss();
}

void SplashWindow::showEvent(QShowEvent *event)
{
    ui::TopLevelWindow::showEvent(event);
    platform::decorateWithBorderOnly(this);
    if (!m_onScreen && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() && !m_onScreen
        && !m_closed) {
        m_onScreen = true;
        windowHandle()->removeEventFilter(this);
        m_timer->start(kTimerInterval);
    }
    return ui::TopLevelWindow::eventFilter(watched, event);
}

bool SplashWindow::focusNextPrevChild(bool)
{
    // Nothing on the splash takes the focus: Tab and Shift+Tab reach
    // keyPressEvent as the characters they yield.
    return false;
}

bool yieldsCharacter(const QKeyEvent &event)
{
    // Shift+Tab yields a Tab, though Qt names the key Backtab and gives it
    // no text.
    if (event.key() == Qt::Key_Backtab)
        return true;
    // Alt with a key yields a menu command, not a character; Delete yields
    // none (X11 reports it as the DEL control character).
    if (event.modifiers() & Qt::AltModifier)
        return false;
    if (event.key() == Qt::Key_Delete)
        return false;
    return !event.text().isEmpty();
}

void SplashWindow::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    m_timer->stop();
    emit dismissed();
}

} // namespace telvora::splash
