// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The amount field against a QLineEdit, where the users' habits come from:
// both are driven by the same random sequences of keys, clicks, clipboard
// texts, focus changes and input-method commits, and after every step they
// must hold the same text, caret, selection and undo and redo. The keyboard
// scheme is the platform's: Windows' on the offscreen platform, X11's under
// xcb (CTest runs both).
//
// What the field does differently on purpose is kept out of the sequences,
// in one place (the list below). Sequences where the two once parted are
// kept as rows of their own.
#include "field/amountfield.h"
#include "widgettest.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <map>
#include <optional>
#include <random>

using namespace telvora;
using namespace telvora::field;

namespace {

// Where the field departs from a line edit on purpose, and so what the
// sequences leave out:
//  - characters that draw nothing never enter the field, but for a joiner,
//    a selector or tags that are part of an emoji (none is typed);
//  - its context menu is its own, in Malay (opened only by the known
//    sequences, which choose "Hapus" and "Pilih Semua", the line edit's
//    Delete and Select All);
//  - its text stands right-aligned (positions are compared, never pixels);
//  - Enter and Esc are left to the window (never pressed);
//  - Alt with a letter or digit types nothing, as in the system's own text
//    boxes (Windows' edit box, GTK's entry), where a line edit types it:
//    it is the window's, for its buttons' Alt+letter (no Alt is pressed
//    with a character here); AltGr, as Ctrl+Alt or as its own modifier,
//    types as in a line edit;
//  - a right-to-left text still runs left to right, as every amount does
//    (no right-to-left letter is typed);
//  - there is no drag out of it and no pre-edit text drawn in it (drags
//    come from elsewhere; pre-edit strings are not sent);
//  - a read-only field shows its caret, which a line edit hides (pixels are
//    never compared);
//  - after a redo, where the next step began with typing after the caret
//    moved, a line edit puts the caret one character past where that step
//    began (past the text's end when it began there), the field where it
//    began (the random sequences end there; the known ones begin the next
//    step with a selection or a Delete);
//  - the field takes 1,048,576 characters (1 MiB) from the user, not the
//    line edit's 32,767, and refuses whole an edit that would pass that
//    (a line edit cuts a paste to what fits): so a screen reader's every
//    question is answered in time at any length the field takes (the line
//    edit's limit is lifted; the sequences stay far below either);
//  - a point in the right half of a letter with a combining accent is
//    after that letter, where a line edit puts it at its text's end (Qt's
//    own hit test; the views of texts with an accent are not compared);
//  - Ctrl+Home and Ctrl+End (with Shift: select) go to the text's start and
//    end, as in every Windows edit box, where a line edit leaves them to the
//    window (no other control of the window takes them).

// What the sequences type: digits, the amount's own signs, blanks, letters,
// a combining accent and a character beyond the basic plane.
const QStringList kTyped = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    ".",
    ",",
    "$",
    "-",
    " ",
    " ",
    "a",
    "R",
    "M",
    "e",
    QString(QChar(0x0301)),
    QStringLiteral("\U0001F600"),
};

struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};

// The keys pressed, with every modifier a line edit gives a meaning to.
std::vector<Keys> pressedKeys()
{
    std::vector<Keys> keys;
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                          Qt::ControlModifier | Qt::ShiftModifier};
    for (Qt::Key k :
         {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Insert})
        for (auto m : mods)
            if (!((k == Qt::Key_Home || k == Qt::Key_End) && (m & Qt::ControlModifier)))
                keys.push_back({k, m});
    for (Qt::Key k : {Qt::Key_Z, Qt::Key_Y, Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_K, Qt::Key_U})
        keys.push_back({k, Qt::ControlModifier});
    keys.push_back({Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier});
    keys.push_back({Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier});
    keys.push_back({Qt::Key_Backspace, Qt::AltModifier});
    return keys;
}

struct State {
    QString text;
    int cursor;
    int selectionStart; // -1 without a selection
    int selectionEnd;
    bool undo;
    bool redo;
    bool operator==(const State &) const = default;
};

bool isRedo(const QString &step)
{
    for (const QKeySequence &k : QKeySequence::keyBindings(QKeySequence::Redo))
        if (k.toString() == step)
            return true;
    return false;
}

QString describe(const State &s)
{
    return QStringLiteral("text \"%1\" (%2), caret %3, selection %4-%5, undo %6, redo %7")
        .arg(s.text.left(60))
        .arg(s.text.size())
        .arg(s.cursor)
        .arg(s.selectionStart)
        .arg(s.selectionEnd)
        .arg(s.undo)
        .arg(s.redo);
}

// The two widgets answer to the same names.
template <typename Widget> State stateOf(const Widget &w)
{
    const bool selected = w.hasSelectedText();
    return {w.text(),
            w.cursorPosition(),
            selected ? w.selectionStart() : -1,
            selected ? w.selectionEnd() : -1,
            w.isUndoAvailable(),
            w.isRedoAvailable()};
}

// The x at which each character boundary lies under the pointer, of those
// that are in view.
template <typename PositionAt> std::map<int, int> boundaryXs(int width, PositionAt positionAt)
{
    std::map<int, int> xs;
    for (int x = 0; x < width; ++x)
        xs.try_emplace(positionAt(x), x);
    return xs;
}

} // namespace

class FieldVsLineEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    AmountField *m_field = nullptr;
    QLineEdit *m_edit = nullptr;
    QStringList m_log;
    QString m_before;    // both widgets' state before the last step
    QMimeData m_dragged; // what a drag carries

    template <typename Apply> void both(const QString &step, Apply apply)
    {
        m_log << step;
        apply(static_cast<QWidget *>(m_field));
        apply(static_cast<QWidget *>(m_edit));
    }

    bool sameState(int seed)
    {
        const State field = stateOf(*m_field);
        const State edit = stateOf(*m_edit);
        if (field == edit)
            return true;
        qWarning("seed %d, after %s", seed,
                 qPrintable(m_log.mid(std::max<qsizetype>(0, m_log.size() - 12)).join(", ")));
        qWarning("before:    %s", qPrintable(m_before));
        qWarning("field:     %s", qPrintable(describe(field)));
        qWarning("line edit: %s", qPrintable(describe(edit)));
        return false;
    }

    // A click at a character boundary both widgets show; none when the
    // boundary is out of view in either.
    std::optional<std::pair<QPoint, QPoint>> clickPoints(int boundary)
    {
        const int y = m_field->height() / 2;
        const auto fieldXs = boundaryXs(m_field->width(), [&](int x) { return m_field->positionAt(QPoint(x, y)); });
        const auto editXs = boundaryXs(m_edit->width(), [&](int x) { return m_edit->cursorPositionAt(QPoint(x, y)); });
        const auto f = fieldXs.find(boundary);
        const auto e = editXs.find(boundary);
        if (f == fieldXs.end() || e == editXs.end())
            return std::nullopt;
        return std::pair{QPoint(f->second, y), QPoint(e->second, y)};
    }

    void step(std::mt19937 &random, const std::vector<Keys> &keys)
    {
        const auto pick = [&](int n) { return int(random() % unsigned(n)); };
        const int roll = pick(100);
        if (roll < 34) {
            const QString c = kTyped.at(pick(int(kTyped.size())));
            both(QStringLiteral("type '%1'").arg(c), [&](QWidget *w) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
                QApplication::sendEvent(w, &press);
            });
        } else if (roll < 84) {
            const Keys k = keys.at(std::size_t(pick(int(keys.size()))));
            both(QKeySequence(k.key | k.mods).toString(), [&](QWidget *w) { QTest::keyClick(w, k.key, k.mods); });
        } else if (roll < 88) {
            // A paste of a text of its own, now and then a long one.
            QString text;
            const int length = pick(10) == 0 ? 300 + pick(2500) : 1 + pick(6);
            for (int i = 0; i < length; ++i)
                text += pick(12) == 0 ? QStringLiteral(" ") : QString::number(pick(10));
            QGuiApplication::clipboard()->setText(text);
            both(QStringLiteral("paste %1 characters").arg(text.size()),
                 [&](QWidget *w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); });
        } else if (roll < 92) {
            QString commit = kTyped.at(pick(int(kTyped.size())));
            if (pick(3) == 0)
                commit += kTyped.at(pick(int(kTyped.size())));
            // Now and then over the character before the caret, as a
            // composing input method replaces it (ranges beyond the text are
            // the robustness tests' business).
            const int start = pick(4) == 0 && m_edit->cursorPosition() > 0 && !m_edit->hasSelectedText() ? -1 : 0;
            const int length = start < 0 ? 1 : 0;
            both(QStringLiteral("input method commits '%1' over %2,%3").arg(commit).arg(start).arg(length),
                 [&](QWidget *w) {
                     QInputMethodEvent event(QString(), {});
                     event.setCommitString(commit, start, length);
                     QApplication::sendEvent(w, &event);
                 });
        } else if (roll < 98) {
            const int boundary = pick(int(m_edit->text().size()) + 1);
            // Clicked where each shows it, and shown again after each
            // event, as on a screen (a line edit scrolls when it paints).
            m_field->repaint();
            m_edit->repaint();
            const auto points = clickPoints(boundary);
            if (!points)
                return;
            const int kind = pick(4);
            static const char *const kinds[] = {"click", "shift+click", "double-click", "triple-click"};
            m_log << QStringLiteral("%1 at %2").arg(QLatin1String(kinds[kind])).arg(boundary);
            // Straight to each widget, so that the window system's own
            // double-click timing, which both would share, plays no part.
            const auto send = [](QWidget *w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, mods);
                QApplication::sendEvent(w, &event);
                w->repaint();
            };
            for (auto [w, at] : {std::pair<QWidget *, QPoint>{m_field, points->first}, {m_edit, points->second}}) {
                const Qt::KeyboardModifiers mods = kind == 1 ? Qt::ShiftModifier : Qt::NoModifier;
                send(w, QEvent::MouseButtonPress, at, mods);
                send(w, QEvent::MouseButtonRelease, at, mods);
                if (kind >= 2) {
                    send(w, QEvent::MouseButtonDblClick, at, mods);
                    send(w, QEvent::MouseButtonRelease, at, mods);
                }
                if (kind == 3) {
                    send(w, QEvent::MouseButtonPress, at, mods);
                    send(w, QEvent::MouseButtonRelease, at, mods);
                }
            }
            // A later click is no third click of this one.
            if (kind >= 2) {
                // Past the interval, and then the timers that came due.
                QTest::qWait(QApplication::doubleClickInterval() + 15);
                QCoreApplication::processEvents();
            }
        } else {
            // The focus leaves and comes back by Tab.
            both(QStringLiteral("tab out and in"), [&](QWidget *w) {
                QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                QApplication::sendEvent(w, &out);
                QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(w, &in);
            });
        }
    }

    // Where each character boundary stands on screen, in both, as each
    // widget last painted itself (a line edit scrolls when it paints): at
    // the same pixel, in texts of every length (the field lays out only a
    // stretch of a long one, and reckons where that stretch stands from the
    // advances and kerning of what is before it).
    QString viewsDiffer()
    {
        m_field->repaint();
        m_edit->repaint();
        const int y = m_field->height() / 2;
        const auto field = boundaryXs(m_field->width(), [&](int x) { return m_field->positionAt(QPoint(x, y)); });
        const auto edit = boundaryXs(m_edit->width(), [&](int x) { return m_edit->cursorPositionAt(QPoint(x, y)); });
        const auto same = [&] {
            for (const auto &[boundary, x] : field) {
                const auto e = edit.find(boundary);
                // A boundary at the very edge may be in one view only.
                if (e == edit.end() ? x > 1 && x < m_field->width() - 2 : e->second != x)
                    return false;
            }
            return field.size() + 1 >= edit.size();
        };
        if (same())
            return {};
        QStringList parts;
        for (const auto &[boundary, x] : field)
            parts << QStringLiteral("%1@%2/%3").arg(boundary).arg(x).arg(edit.count(boundary) ? edit.at(boundary) : -1);
        for (const auto &[boundary, x] : edit)
            if (!field.count(boundary))
                parts << QStringLiteral("%1@-1/%2").arg(boundary).arg(x);
        return parts.join(' ');
    }

    // Opens the widget's context menu and chooses the entry (if it is
    // enabled); tells whether it was.
    static bool chooseFromMenu(QWidget *w, const QString &fieldCaption, const QString &lineEditCaption)
    {
        bool enabled = false;
        const auto choose = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                const QString caption = a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
                if (caption == fieldCaption || caption == lineEditCaption) {
                    enabled = a->isEnabled();
                    if (enabled)
                        a->trigger();
                }
            }
            menu->close();
        };
        // The field's menu runs a loop of its own; the line edit's pops up
        // and returns.
        QTimer::singleShot(0, choose);
        const QPoint at(5, w->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        if (QApplication::activePopupWidget())
            choose();
        QCoreApplication::processEvents();
        return enabled;
    }

    // The entries of the widget's context menu, in the line edit's words:
    // "Copy (off) | Select All" (a bar for a separator).
    static QString menuEntries(QWidget *w)
    {
        static const std::map<QString, QString> inEnglish = {
            {"Buat Asal", "Undo"},
            {"Buat Semula", "Redo"},
            {"Potong", "Cut"},
            {"Salin", "Copy"},
            {"Tampal", "Paste"},
            {"Hapus", "Delete"},
            {"Pilih Semua", "Select All"},
        };
        QStringList entries;
        const auto list = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                QString caption = a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
                if (const auto english = inEnglish.find(caption); english != inEnglish.end())
                    caption = english->second;
                entries << (a->isSeparator() ? QStringLiteral("|") : caption + (a->isEnabled() ? "" : " (off)"));
            }
            menu->close();
        };
        QTimer::singleShot(0, list);
        const QPoint at(5, w->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        if (QApplication::activePopupWidget())
            list();
        QCoreApplication::processEvents();
        return entries.join(' ');
    }

    // One step of a known sequence in one widget; what it returns (the
    // state of a menu entry, the X11 selection) must agree between the two.
    QString apply(QWidget *w, const QString &step)
    {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        const int y = w->height() / 2;
        const auto boundaryPoint = [&](int boundary) {
            for (int x = 0; x < w->width(); ++x) {
                const int at =
                    w == m_field ? m_field->positionAt(QPoint(x, y)) : m_edit->cursorPositionAt(QPoint(x, y));
                if (at == boundary)
                    return QPoint(x, y);
            }
            return QPoint(-1, y);
        };
        const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
            QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(w, &event);
            // Shown before the next, as on a screen (a line edit scrolls
            // when it paints).
            w->repaint();
        };
        if (verb == QLatin1String("type")) {
            for (const char32_t c : rest.toUcs4()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
                QApplication::sendEvent(w, &press);
            }
        } else if (verb == QLatin1String("key")) {
            const QKeyCombination k = QKeySequence::fromString(rest)[0];
            QTest::keyClick(w, k.key(), k.keyboardModifiers());
        } else if (verb == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(rest);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else if (verb == QLatin1String("commit")) {
            // commit TEXT START LENGTH, TEXT in quotes
            const QString text = rest.section(QLatin1Char('"'), 1, 1);
            const QStringList range = rest.section(QLatin1Char('"'), 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QInputMethodEvent event(QString(), {});
            event.setCommitString(text, range.value(0).toInt(), range.value(1).toInt());
            QApplication::sendEvent(w, &event);
        } else if (verb == QLatin1String("menu")) {
            const bool enabled = rest == QLatin1String("delete")
                                     ? chooseFromMenu(w, QStringLiteral("Hapus"), QStringLiteral("Delete"))
                                     : chooseFromMenu(w, QStringLiteral("Pilih Semua"), QStringLiteral("Select All"));
            return enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
        } else if (verb == QLatin1String("double-click")) {
            const QPoint at = boundaryPoint(rest.toInt());
            mouse(QEvent::MouseButtonPress, at);
            mouse(QEvent::MouseButtonRelease, at);
            mouse(QEvent::MouseButtonDblClick, at);
            mouse(QEvent::MouseButtonRelease, at);
            QTest::qWait(QApplication::doubleClickInterval() + 15);
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("drag")) {
            // drag FROM-BOUNDARY TO-X...: pressed at a boundary, moved
            // through the given x (beyond the widget's edges too), released.
            const QStringList xs = rest.split(QLatin1Char(' '));
            mouse(QEvent::MouseButtonPress, boundaryPoint(xs.value(0).toInt()));
            QPoint at;
            for (const QString &x : xs.mid(1)) {
                at = QPoint(x.toInt(), y);
                mouse(QEvent::MouseMove, at);
            }
            mouse(QEvent::MouseButtonRelease, at);
        } else if (verb == QLatin1String("double-click-drag")) {
            // double-click-drag AT-BOUNDARY TO-BOUNDARY: a double-click that
            // goes on as a drag, released at the other boundary.
            const QPoint at = boundaryPoint(rest.section(QLatin1Char(' '), 0, 0).toInt());
            mouse(QEvent::MouseButtonPress, at);
            mouse(QEvent::MouseButtonRelease, at);
            mouse(QEvent::MouseButtonDblClick, at);
            const QPoint to = boundaryPoint(rest.section(QLatin1Char(' '), 1, 1).toInt());
            mouse(QEvent::MouseMove, to);
            mouse(QEvent::MouseButtonRelease, to);
            QTest::qWait(QApplication::doubleClickInterval() + 15);
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("click") || verb == QLatin1String("middle-click")) {
            // click X: pressed and released at that x.
            const Qt::MouseButton button = verb == QLatin1String("click") ? Qt::LeftButton : Qt::MiddleButton;
            const QPoint at(rest.toInt(), y);
            mouse(QEvent::MouseButtonPress, at, button);
            mouse(QEvent::MouseButtonRelease, at, button);
        } else if (verb.startsWith(QLatin1String("drag-")) || verb == QLatin1String("drop")) {
            // drag-enter X TEXT, drag-move X, drag-leave, drop X: a drag of
            // TEXT from another program passes over the widget.
            const QPointF at(rest.section(QLatin1Char(' '), 0, 0).toInt(), y);
            if (verb == QLatin1String("drag-enter"))
                m_dragged.setText(rest.section(QLatin1Char(' '), 1));
            // Straight to the widget: the application would send the moves
            // and the drop to the widget that took the last drag in, which
            // here is the other one.
            QObject *target = w;
            const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
            if (verb == QLatin1String("drag-enter")) {
                QDragEnterEvent event(at.toPoint(), actions, &m_dragged, Qt::LeftButton, Qt::NoModifier);
                target->event(&event);
            } else if (verb == QLatin1String("drag-move")) {
                QDragMoveEvent event(at.toPoint(), actions, &m_dragged, Qt::LeftButton, Qt::NoModifier);
                target->event(&event);
            } else if (verb == QLatin1String("drag-leave")) {
                QDragLeaveEvent event;
                target->event(&event);
            } else {
                QDropEvent event(at, actions, &m_dragged, Qt::LeftButton, Qt::NoModifier);
                target->event(&event);
            }
        } else if (verb == QLatin1String("read-only")) {
            if (w == m_field)
                m_field->setReadOnly(true);
            else
                m_edit->setReadOnly(true);
        } else if (verb == QLatin1String("width")) {
            // width N: both widgets N pixels wide, side by side.
            const int width = rest.toInt();
            m_window->resize(2 * width + 30, m_window->height());
            w->setGeometry(w == m_field ? 10 : width + 20, w->y(), width, w->height());
        } else if (verb == QLatin1String("menu-entries")) {
            return menuEntries(w);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
        w->repaint();
        return {};
    }

private slots:
    void init()
    {
        // A third click counts within this time of a double-click; short, so
        // that the sequences can wait it out.
        QApplication::setDoubleClickInterval(25);
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 40);
        m_field = new AmountField(m_window.get());
        m_field->setGeometry(10, 10, 130, 19);
        m_edit = new QLineEdit(m_window.get());
        m_edit->setGeometry(150, 10, 130, 19);
        m_edit->setMaxLength(std::numeric_limits<int>::max());
        // Right-aligned as the field is, so that both show a text alike.
        m_edit->setAlignment(Qt::AlignRight);
        // A click in one must not take the focus, and with it the
        // selection, from the other.
        m_field->setFocusPolicy(Qt::TabFocus);
        m_edit->setFocusPolicy(Qt::TabFocus);
        m_window->show();
        // Once the window is active, as a line edit without the focus drops
        // its selection when the window's activation changes.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCoreApplication::processEvents();
        m_log.clear();
    }
    void cleanup() { m_window.reset(); }

    // Sequences where the two once parted, each cut to its shortest form.
    // After every step both hold the same text, caret, selection and undo
    // and redo, agree on the menu entry chosen and on the X11 selection,
    // and show the same characters at the same places.
    void known_sequences_leave_both_in_the_same_state_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("ctrl+d deletes after the caret (x11)") << QStringList{"type 123", "key Home", "key Ctrl+D"};
        QTest::newRow("ctrl+d deletes what is selected (x11)")
            << QStringList{"type 12345", "key Shift+Left", "key Shift+Left", "key Ctrl+D"};
        QTest::newRow("the menu's delete is a step of its own")
            << QStringList{"type r", "key Ctrl+A", "menu delete", "type elaun", "key Ctrl+Z", "key Ctrl+Z"};
        QTest::newRow("backslash ends a word: ctrl+left")
            << QStringList{"type C:\\gaji\\2026", "key Ctrl+Left", "key Ctrl+Left", "key Ctrl+Left"};
        QTest::newRow("backslash ends a word: ctrl+backspace")
            << QStringList{"type C:\\gaji\\2026", "key Ctrl+Backspace", "key Ctrl+Backspace", "key Ctrl+Backspace"};
        QTest::newRow("backslash ends a word: ctrl+right")
            << QStringList{"type 1\\2\\\\3", "key Home", "key Ctrl+Right", "key Ctrl+Right", "key Ctrl+Right"};
        QTest::newRow("backslash ends a word: double-click")
            << QStringList{"type 1\\542", "double-click 1", "double-click 3"};
        QTest::newRow("an input method deletes without committing")
            << QStringList{"type anak", "commit \"\" -3 1", "type s"};
        QTest::newRow("an input method deletes after the caret")
            << QStringList{"type anak", "key Home", "key Right", "commit \"\" 1 2"};
        QTest::newRow("an input method deletes around the caret")
            << QStringList{"type anak", "key Left", "commit \"\" -2 3"};
        QTest::newRow("select all is off when all is selected")
            << QStringList{"type 123", "key Shift+Home", "menu selectall", "type 4"};
        QTest::newRow("select all from the menu") << QStringList{"type 123", "key Left", "menu selectall"};
        QTest::newRow("ctrl+up gives the x11 selection what is selected")
            << QStringList{"type 123", "key Shift+Left", "key Ctrl+Up", "key Ctrl+Down", "key Ctrl+Shift+Up"};
        QTest::newRow("tabs stand where a line edit's stand")
            << QStringList{"paste \t11\t\t", "key Home", "key Right", "key Right", "key End", "paste 5\t"};
        QTest::newRow("tabs of pasted cells past the line's end")
            << QStringList{"paste 100\t200\t300\t400\t500", "key Home", "key Ctrl+Right", "key End"};
        QTest::newRow("tabs of a long paste")
            << QStringList{"paste " + QString("12\t3\t\t").repeated(300), "key Home", "key End", "key Left"};
        QTest::newRow("a double-click at the edge of a scrolled text")
            << QStringList{"type 11111 22222 33333 44444 55555 66666 77777 88888 99999",
                           "double-click 31",
                           "double-click 30",
                           "key Home",
                           "key Ctrl+Right",
                           "key Ctrl+Right",
                           "key Ctrl+Right",
                           "key Ctrl+Right",
                           "double-click 26"};
        QTest::newRow("a drag past the left edge")
            << QStringList{"type 11111 22222 33333 44444 55555 66666 77777 88888 99999", "drag 55 60 20 -5 -20 -20"};
        QTest::newRow("a drag past the right edge") << QStringList{
            "type 11111 22222 33333 44444 55555 66666 77777 88888 99999", "key Home", "drag 2 50 120 140 160 160"};

        // Where they parted in the fourth round.
        const QString sixty = QStringLiteral("1234567890").repeated(6);
        const QStringList endOfALongAmount{
            "type " + sixty, "key Left", "key Left", "key Left", "key Left", "key Left",     "key Left", "key Left",
            "key Left",      "key Left", "key Left", "key Left", "key Left", "key Left",     "key Left", "key Left",
            "key Left",      "key Left", "key Left", "key Left", "key Left", "key Shift+End"};
        QTest::newRow("the end of a long amount goes by backspace")
            << (endOfALongAmount + QStringList{"key Backspace", "key Backspace"});
        QTest::newRow("the end of a long amount goes by delete") << (endOfALongAmount + QStringList{"key Delete"});
        QTest::newRow("the end of a long amount goes by cutting") << (endOfALongAmount + QStringList{"key Ctrl+X"});
        QTest::newRow("the end of a long amount goes by typing over it")
            << (endOfALongAmount + QStringList{"type 5", "type 6"});
        QTest::newRow("an input method commits over a selected word") << QStringList{
            "width 100", "type Caruman Tabung Haji", "double-click 10", "commit \"+1E5\" 0 0", "key Left"};
        const QString words = QStringLiteral("11111 22222 33333 44444 55555 66666 77777 88888 99999");
        QTest::newRow("a drag passes over the field")
            << QStringList{"type " + words, "key Ctrl+A", "drag-enter 100 RM", "drag-move 100", "drag-move 60",
                           "drag-leave",    "type 4"};
        QTest::newRow("a drag rests near the left edge, then drops")
            << QStringList{"type " + words, "drag-enter 40 RM", "drag-move 3", "drag-move 3", "drag-move 3", "drop 3"};
        QTest::newRow("a drag rests near the right edge, then drops")
            << QStringList{"type " + words, "key Home",      "drag-enter 40 RM", "drag-move 127",
                           "drag-move 127", "drag-move 127", "drop 127"};
        QTest::newRow("a read-only field takes no drop")
            << QStringList{"type 123", "read-only", "drag-enter 40 RM", "drag-move 40", "drop 40"};
        QTest::newRow("redo brings the selection back") << QStringList{
            "type 1", "key Shift+Home", "type 2", "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Shift+Z", "type 3"};
        QTest::newRow("redo brings the selection back after the menu's delete") << QStringList{
            "type 1", "key Shift+Home", "menu delete", "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Shift+Z", "type 3"};
        QTest::newRow("redo brings back the caret the next step began at")
            << QStringList{"type 12",    "key Home",         "key Delete", "key Ctrl+Z",
                           "key Ctrl+Z", "key Ctrl+Shift+Z", "type 4",     "key Ctrl+Z"};
        QTest::newRow("a drop and the typing after it are one step")
            << QStringList{"drag-enter 60 RM", "drag-move 60", "drop 60", "type 1", "key Ctrl+Z"};
        QTest::newRow("a drop into a text and the typing after it are one step") << QStringList{
            "type 500", "drag-enter 60 RM", "drag-move 60", "drop 60", "type 1", "key Ctrl+Z", "key Ctrl+Z"};
        // A tab goes on to the next stop from the text's start, however
        // long the text before it (typed keys bring no tabs: pasted).
        QTest::newRow("tabs far into a long text") << QStringList{"paste " + QString(400, QLatin1Char('1')) + "\t2\t3",
                                                                  "key Left",
                                                                  "key Left",
                                                                  "key Left",
                                                                  "key Left",
                                                                  "key Left",
                                                                  "key Left"};
        QTest::newRow("tabs of a long text seen from its start")
            << QStringList{"paste 1\t2\t" + QString(400, QLatin1Char('1')) + "\t2\t3",
                           "key Home",
                           "key Ctrl+Right",
                           "key End",
                           "key Ctrl+Left",
                           "key Ctrl+Left",
                           "key Ctrl+Left",
                           "key Ctrl+Left"};
        // (Half a megabyte: past about 8.4 million pixels a line edit's
        // layout overflows, which a megabyte of Windows' digits is.)
        QTest::newRow("tabs far into half a megabyte")
            << QStringList{"paste " + QString(1 << 19, QLatin1Char('1')) + "\t2\t3",
                           "key Left",
                           "key Left",
                           "key Left",
                           "key Left",
                           "key Left",
                           "type 4"};
        QTest::newRow("undo brings back a long text over a short one")
            << QStringList{"paste " + QString("1234567890").repeated(100), "key Shift+Home", "type 6", "key Ctrl+Z"};
        // A line edit scrolls a step each time it paints, and it paints
        // again soon: the field stands where those steps come to rest.
        QTest::newRow("the view rests where a line edit's comes to")
            << QStringList{"type \U0001F600 3e.-0645M55e 6", "key Left", "type \U0001F600"};
        QTest::newRow("an object replacement character shows as a blank")
            << QStringList{"type 1\uFFFC2\uFFFC\uFFFC3", "key Home", "key Right"};
        QTest::newRow("a read-only field's menu copies and selects all")
            << QStringList{"type 12", "read-only", "menu-entries", "key Shift+Left", "menu-entries"};
        QTest::newRow("an editable field's menu") << QStringList{"type 12", "key Shift+Left", "menu-entries"};
        QTest::newRow("a middle click in a read-only field moves the caret")
            << QStringList{"type 11111 22222", "read-only", "middle-click 30", "middle-click 100"};
        QTest::newRow("a middle click moves the caret and pastes the x11 selection")
            << QStringList{"type 11111 22222", "middle-click 30", "type 3"};
        QTest::newRow("a double-click dragged back to nothing leaves the x11 selection")
            << QStringList{"type 11111 22222 33333", "double-click-drag 8 6"};
        QTest::newRow("a double-click dragged on takes the x11 selection at the release")
            << QStringList{"type 11111 22222 33333", "double-click-drag 8 2"};
        QString long200;
        for (int i = 0; i < 200; ++i)
            long200 += kTyped.at((i * 7 + i / 5) % 20);
        QTest::newRow("a click in a text of 200 characters")
            << QStringList{"width 400",      "type " + long200, "click 153", "key Home", "click 153", "key Ctrl+Right",
                           "key Ctrl+Right", "click 153",       "key End",   "key Left", "click 20",  "click 380"};
    }
    void known_sequences_leave_both_in_the_same_state()
    {
        QFETCH(QStringList, steps);
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString elsewhere = QStringLiteral("(what another program selected)");
        for (const QString &step : std::as_const(steps)) {
            m_log << step;
            QString answers[2];
            QString selections[2];
            int i = 0;
            for (QWidget *w : {static_cast<QWidget *>(m_field), static_cast<QWidget *>(m_edit)}) {
                if (clipboard->supportsSelection())
                    clipboard->setText(elsewhere, QClipboard::Selection);
                answers[i] = apply(w, step);
                if (clipboard->supportsSelection())
                    selections[i] = clipboard->text(QClipboard::Selection);
                ++i;
            }
            QVERIFY2(sameState(0), qPrintable(step.left(40)));
            QCOMPARE(answers[0], answers[1]);
            QCOMPARE(selections[0], selections[1]);
            const QString views = viewsDiffer();
            QVERIFY2(views.isEmpty(),
                     qPrintable(step.left(40) + QStringLiteral(": boundary@field-x/line-edit-x ") + views));
        }
    }

    void random_sequences_leave_both_in_the_same_state()
    {
        const std::vector<Keys> keys = pressedKeys();
        const int seeds = qEnvironmentVariableIntValue("TELVORA_DIFFERENTIAL_SEEDS");
        int steps = 0;
        int lineEditFaults = 0;
        int redoCarets = 0;
        // The everyday loop (TELVORA_SHORT_RUNS set) runs the first few.
        const int runs = seeds > 0 ? seeds : qEnvironmentVariableIsSet("TELVORA_SHORT_RUNS") ? 3 : 60;
        for (int seed = 1; seed <= runs; ++seed) {
            std::mt19937 random{static_cast<std::mt19937::result_type>(seed)};
            m_field->setText(QString());
            m_edit->setText(QString());
            m_log.clear();
            for (int i = 0; i < 250; ++i) {
                m_before = describe(stateOf(*m_edit));
                step(random, keys);
                // Redo in Qt 6.4's line edit can leave it a selection from
                // -1 or a caret past the text's end (the next key then
                // breaks the text): its own fault, which ends the sequence.
                const State edit = stateOf(*m_edit);
                if (edit.cursor > edit.text.size() || (m_edit->hasSelectedText() && edit.selectionStart < 0)) {
                    ++lineEditFaults;
                    break;
                }
                // After a redo the line edit puts the caret where the next
                // step began, one character into it when that step began
                // with typing; the field where it began: the same text with
                // another caret ends the sequence too.
                State field = stateOf(*m_field);
                if (isRedo(m_log.last()) && field != edit) {
                    field.cursor = edit.cursor;
                    field.selectionStart = edit.selectionStart;
                    field.selectionEnd = edit.selectionEnd;
                    if (field == edit) {
                        ++redoCarets;
                        break;
                    }
                }
                if (!sameState(seed))
                    QFAIL("the field and the line edit part ways (see the warnings above)");
                // Shown as on a screen after each step: the same characters
                // at the same pixels (but for a text with a combining
                // accent: see above).
                const bool accented = m_edit->text().contains(QChar(0x0301));
                if (const QString views = accented ? QString() : viewsDiffer(); !views.isEmpty()) {
                    qWarning("seed %d, after %s", seed,
                             qPrintable(m_log.mid(std::max<qsizetype>(0, m_log.size() - 12)).join(", ")));
                    qWarning("now %s", qPrintable(describe(stateOf(*m_field))));
                    QFAIL(qPrintable(QStringLiteral("boundary@field-x/line-edit-x ") + views));
                }
                ++steps;
            }
        }
        qInfo("%d steps compared; sequences ended early at a fault of the line edit's: %d, at its caret after a "
              "redo: %d",
              steps, lineEditFaults, redoCarets);
        // Most sequences run to their end.
        QVERIFY2((lineEditFaults + redoCarets) * 4 < runs, qPrintable(QString::number(lineEditFaults + redoCarets)));
    }
};

TELVORA_WIDGET_TEST_MAIN(FieldVsLineEditTest)
#include "fieldvslineedit_test.moc"
