// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace telvora::ui {
namespace {

constexpr const char *kReadAsDialog = "telvoraReadAsDialog";
constexpr const char *kAnnouncement = "telvoraAnnouncement";

QAccessibleInterface *accessibleRole(const QString &className, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object);
        announcer && className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(announcer, QAccessible::Window);
    if (auto *message = qobject_cast<QWidget *>(object);
        message && message->property(kAnnouncement).toBool()
        && className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(message, QAccessible::Notification);
    if (auto *window = qobject_cast<QWidget *>(object);
        window && window->isWindow() && window->property(kReadAsDialog).toBool()
        && className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    return nullptr;
}

void installRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRole);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent), m_message(new QWidget(this))
{
    installRoles();
    setObjectName(QStringLiteral("announcer"));
    for (QWidget *w : {static_cast<QWidget *>(this), m_message}) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setGeometry(0, 0, 1, 1);
    }
    m_message->setObjectName(QStringLiteral("announcement"));
    m_message->setProperty(kAnnouncement, true);
    hide();
}

void Announcer::announce(const QString &message)
{
    m_message->setAccessibleName(message);
    if (!QAccessible::isActive() || !parentWidget()->isVisible())
        return;
    // Each appearing is one message. The last one stays up, empty and out
    // of the tab order, so that a screen reader that asks about it later
    // still finds it.
    show();
    m_message->hide();
    m_message->show();
}

void readAsDialog(QWidget *window)
{
    installRoles();
    window->setProperty(kReadAsDialog, true);
}

} // namespace telvora::ui
