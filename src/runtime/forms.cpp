// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "forms.h"

#include "screenfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace telvora {

Form::Form(Forms &forms, const QString &name, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), m_forms(forms), m_name(name)
{
    setObjectName(name);
}

Form::~Form() = default;

void Form::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    if (!closesByCloseBox()) {
        event->ignore();
        return;
    }
    event->accept();
    m_forms.unload(m_name);
}

void Form::fitToScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    const ScreenRect fitted = fitWithin({frame.x(), frame.y(), frame.width(), frame.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    if (fitted.x != frame.x() || fitted.y != frame.y())
        setGeometry(geometry().translated(fitted.x - frame.x(), fitted.y - frame.y()));
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_framedFitDone && !event->spontaneous())
        fitOnceFramed(20);
}

// The frame is known once the window manager has put one round the window,
// shortly after the first show; until then the fit counts the client area.
void Form::fitOnceFramed(int triesLeft)
{
    QTimer::singleShot(50, this, [this, triesLeft] {
        if (m_unloading || !isVisible())
            return;
        const bool framed = frameGeometry() != geometry();
        if (!framed && triesLeft > 1) {
            fitOnceFramed(triesLeft - 1);
            return;
        }
        m_framedFitDone = true;
        fitToScreen();
    });
}

Forms::~Forms()
{
    for (const auto &form : std::as_const(m_loaded))
        delete form.data();
}

void Forms::define(const QString &name, const Factory &factory)
{
    m_factories.insert(name, factory);
}

Form *Forms::find(const QString &name) const
{
    return m_loaded.value(name).data();
}

Form *Forms::load(const QString &name)
{
    if (Form *existing = find(name))
        return existing;
    const auto factory = m_factories.value(name);
    if (!factory)
        return nullptr;
    // From here the window's lifetime follows unload() and end().
    Form *form = factory(*this).release();
    m_loaded.insert(name, form);
    form->formLoad();
    return find(name) == form ? form : nullptr;
}

void Forms::show(const QString &name)
{
    Form *form = load(name);
    if (!form)
        return;
    form->fitToScreen();
    form->show();
    form->raise();
    // A Wayland client cannot ask for the focus (Qt would warn of it); the
    // compositor gives it to a new window.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        form->activateWindow();
}

void Forms::unload(const QString &name)
{
    if (const QPointer<Form> form = m_loaded.take(name))
        retire(form, true);
    scheduleEndCheck();
}

void Forms::end()
{
    const auto forms = m_loaded.values();
    m_loaded.clear();
    for (const auto &form : forms) {
        if (form)
            retire(form, false);
    }
    QCoreApplication::exit(0);
}

void Forms::retire(Form *form, bool closeIt)
{
    form->m_unloading = true;
    // Its timers stop now: no event of the window arrives any more, even one
    // that is already due.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();
    if (closeIt) {
        form->close();
        form->setEnabled(false);
    } else {
        form->hide();
    }
    // The handler that asked for this may belong to the window itself.
    form->deleteLater();
}

void Forms::scheduleEndCheck()
{
    // Checked from the event loop, not here: a handler that unloads its own
    // window and then loads the next ones (the splash) leaves no gap.
    if (m_endCheckPending)
        return;
    m_endCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_endCheckPending = false;
        if (!m_loaded.isEmpty())
            return;
        if (m_onLastGone)
            m_onLastGone();
        else
            QCoreApplication::quit();
    });
}

} // namespace telvora
