// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QPointer>

namespace telvora::ui {
namespace {

// Objects are marked with dynamic properties, and a factory registered with Qt reads the marks to
// choose the role a screen reader hears. The marking functions and the Announcer constructor first
// install that factory, then set the property. Qt keeps an interface once it has made one for an
// object, so a mark has to be set before the object's interface is first asked for. Spoken
// messages take the same path: the text becomes the accessible name of a marked child widget, and
// showing that child anew is what gets it said.
constexpr const char *kReadAsDialog = "telvoraReadAsDialog";
constexpr const char *kAnnouncement = "telvoraAnnouncement";

constexpr const char *kReadAsMenu = "telvoraReadAsMenu";

// An entry of a menu bar, told as a menu. Its parent is the menu bar's own
// interface, which lists it among its children.
class AccessibleMenuEntry final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QMenuBar *bar, QAction *entry) : m_bar(bar), m_entry(entry) {}

    bool isValid() const override { return m_bar && m_entry; }
    QObject *object() const override { return m_entry; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    // Goes through Qt's lookup, so that a marked bar comes back as the AccessibleMenuBar that
    // lists this entry.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Works on a copy, since remove() edits in place and the caption on screen must keep its
        // mnemonic: "&Help" is told as "Help". Text kinds other than the name come back empty.
        return t == QAccessible::Name && m_entry ? QString(m_entry->text()).remove(QLatin1Char('&')) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = m_bar->actionGeometry(m_entry);
        // actionGeometry() counts from the bar's corner, while an accessible rectangle is in
        // screen coordinates.
        return {m_bar->mapToGlobal(box.topLeft()), box.size()};
    }
    // A menu, which no role of Qt's own is on Linux: a popup menu is the
    // nearest a screen reader says as one.
    QAccessible::Role role() const override { return QAccessible::PopupMenu; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        // Focus needs the keyboard in the bar as well as the active entry; an entry that is active
        // without it is only hot-tracked.
        s.focused = m_bar->hasFocus() && m_bar->activeAction() == m_entry;
        s.hotTracked = m_bar->activeAction() == m_entry;
        s.disabled = !m_entry->isEnabled();
        s.invisible = !m_bar->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, at another address than this
        // object, and a void pointer could not be adjusted afterwards.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_entry->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Guarded pointers, which turn null when the bar or entry is destroyed; isValid() then answers
    // false, and the methods above check before they use them.
    QPointer<QMenuBar> m_bar;
    QPointer<QAction> m_entry;
};

// A menu bar whose entries are told as menus: Qt's own finds only entries
// told as menu items among its children.
class AccessibleMenuBar final : public QAccessibleWidget {
public:
    explicit AccessibleMenuBar(QMenuBar *bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    // The count, child() and indexOfChild() all go by the bar's action list, so their indexes
    // agree.
    int childCount() const override { return int(bar()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> entries = bar()->actions();
        return index >= 0 && index < entries.size() ? QAccessible::queryAccessibleInterface(entries.at(index))
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An interface of something other than an action casts to null, which is not in the list,
        // so the answer is -1 as for a null child.
        return child ? int(bar()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() && bar()->activeAction() ? QAccessible::queryAccessibleInterface(bar()->activeAction())
                                                          : nullptr;
    }

private:
    QMenuBar *bar() const { return static_cast<QMenuBar *>(widget()); }
};

// The factory Qt calls with an object's class name and, as long as the answer is null, with those
// of its base classes. Comparing the name makes a marked widget answer for its own class; null
// leaves the object to Qt's usual interfaces. The order of the tests decides for an object with
// two marks: a window marked both as announcement and as dialog becomes a notification.
QAccessibleInterface *accessibleRole(const QString &className, QObject *object)
{
    if (auto *bar = qobject_cast<QMenuBar *>(object);
        bar && bar->property(kReadAsMenu).toBool() && className == QLatin1String(object->metaObject()->className()))
        return new AccessibleMenuBar(bar);
    if (auto *entry = qobject_cast<QAction *>(object); entry && entry->property(kReadAsMenu).toBool())
        if (auto *bar = qobject_cast<QMenuBar *>(entry->parent()))
            return new AccessibleMenuEntry(bar, entry);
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
    // The static's initializer runs once, so callers may call this for each window or entry.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleRole);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

// The child is owned through Qt's parent link. The explicit hide() at the end keeps this widget
// down when its parent is shown; the child is not hidden itself, so it comes up with this widget
// in announce().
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

// Needs a parent widget, whose visibility it reads. The name is set before the early return, so
// message() gives the latest text even when nothing is told.
void Announcer::announce(const QString &message)
{
    m_message->setAccessibleName(message);
    if (!QAccessible::isActive() || !parentWidget()->isVisible())
        return;
    // Each appearing is one message. The last one stays up, empty and out
    // of the tab order, so that a screen reader that asks about it later
    // still finds it.
    show();
    // A second show() of a visible widget does nothing, so the child is hidden first; otherwise a
    // second message would bring no new appearing.
    m_message->hide();
    m_message->show();
}

void Announcer::replace(const QString &message)
{
    m_message->setAccessibleName(message);
}

// The entry must already have the menu bar as its parent: the bar is marked here, and
// accessibleRole() looks for it there again. Under another parent the entry keeps its usual
// reading.
void readAsMenu(QAction *entry)
{
    installRoles();
    entry->setProperty(kReadAsMenu, true);
    // Its bar lists every entry read so; the thank-you window's has one.
    if (auto *bar = qobject_cast<QMenuBar *>(entry->parent()))
        bar->setProperty(kReadAsMenu, true);
}

// The mark counts only while the widget is a window of its own, which accessibleRole() tests when
// the interface is made, not here.
void readAsDialog(QWidget *window)
{
    installRoles();
    window->setProperty(kReadAsDialog, true);
}

} // namespace telvora::ui
