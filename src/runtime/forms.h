// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The window lifecycle every window of the program follows: each window
// exists at most once, is reached by its name, and goes through load (built
// and its formLoad() run, still hidden), show (loads first when needed) and
// unload (closed, its timers stopped, deleted once its handler has returned).
// The program ends when no window is loaded any more, or at once on end().

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace telvora {

class Forms;

class Form : public QWidget {
    Q_OBJECT
public:
    Form(Forms &forms, const QString &name, Qt::WindowFlags flags);
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    const QString &formName() const { return m_name; }
    // Runs once per load, before the window is first shown. It may unload the
    // window itself.
    virtual void formLoad() {}

    // Keeps the window's place when the whole window, frame included, lies
    // within its screen's available area (panels excluded); else moves it
    // just enough to lie within it, to the area's top-left corner where it is
    // larger. Forms::show() calls it before the window shows and again once
    // the window manager has framed it.
    void fitToScreen();

protected:
    Forms &forms() { return m_forms; }
    // Whether the window manager's close button unloads the window. A window
    // without a control box returns false and closes only by its own code.
    virtual bool closesByCloseBox() const { return true; }
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class Forms;
    void fitOnceFramed(int triesLeft);

    Forms &m_forms;
    QString m_name;
    bool m_unloading = false;
    bool m_framedFitDone = false;
};

class Forms final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Form>(Forms &)>;

    Forms() = default;
    ~Forms() override;
    Q_DISABLE_COPY_MOVE(Forms)

    void define(const QString &name, const Factory &factory);

    // The loaded instance, or nullptr.
    Form *find(const QString &name) const;
    template <class T> T *find(const QString &name) const { return qobject_cast<T *>(find(name)); }

    // Loads the window if it is not loaded; nullptr when its formLoad()
    // unloaded it again.
    Form *load(const QString &name);
    // Shows the window in front and active, loading it first when needed.
    // Shows nothing when that load unloads it again.
    void show(const QString &name);
    void unload(const QString &name);
    // Immediate end: every window closes, no handler runs, the program ends.
    void end();

    int loadedCount() const { return static_cast<int>(m_loaded.size()); }

    // Called once the last window is gone (default: quit the event loop).
    void setOnLastWindowGone(std::function<void()> callback) { m_onLastGone = std::move(callback); }

private:
    // Takes a window out of the program: no handler of it runs any more, its
    // timers stop, and it is deleted once the running handler has returned.
    void retire(Form *form, bool closeIt);
    void scheduleEndCheck();

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<Form>> m_loaded;
    std::function<void()> m_onLastGone;
    bool m_endCheckPending = false;
};

} // namespace telvora
