// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/accessiblefield.h"

#include "field/amountfield.h"
#include "field/textboundaries.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace telvora::field {
namespace {

// What a screen reader means by a boundary, in the field's own terms.
TextUnit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return TextUnit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return TextUnit::Whole;
}

// What a screen reader reads and edits: the whole text, the caret and the
// selection, as for any line edit.
class AccessibleAmountField final : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit AccessibleAmountField(AmountField *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // Qt finds the text and the editable text through this call; without the two answers a reader
    // would see a plain widget. The casts matter: each interface is a base of its own at its own
    // address inside the object, and a void pointer can't be adjusted afterwards.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        // A screen reader's edit, bound as the user's are.
        if (t == QAccessible::Value && !field()->isReadOnly() && field()->admits(text.size()))
            field()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (field()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // Text
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    QString attributes(int, int *start, int *end) const override
    {
        // The text is plain: one run of the same (no) attributes covers it
        // all, whatever the offset. A screen reader reads a line as the runs
        // it is told, so a run of less would cut the figure it reads, and a
        // run a character would cost it a question a character.
        *start = 0;
        *end = characterCount();
        return {};
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->characterRect(offset);
        return r.isEmpty() ? QRect() : r.translated(globalOrigin());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override { return field()->positionAt(field()->mapFromGlobal(point)); }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    QString text(int start, int end) const override
    {
        const QString all = field()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end < 0 ? int(all.size()) : end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(field()->text().size()); }
    void removeSelection(int) override { field()->deselect(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    void setSelection(int index, int start, int end) override
    {
        // Either way round, as a line edit takes it; ends beyond the text
        // stop at it.
        const qint64 size = field()->text().size();
        const int from = int(std::clamp<qint64>(start, 0, size));
        const int to = int(std::clamp<qint64>(end, 0, size));
        if (index == 0)
            field()->setSelection(from, to - from);
    }
    void scrollToSubstring(int start, int end) override
    {
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, TextSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, TextSide::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, TextSide::At, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override
    {
        if (offset >= 0 && offset <= field()->text().size())
            replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        TextRange range;
        if (field()->isReadOnly() || !clampRange(field()->text().size(), start, end, &range)
            || !field()->admits(field()->text().size() - (range.end - range.start) + text.size()))
            return;
        field()->setSelection(range.start, range.end - range.start);
        field()->insert(text);
    }

private:
    // The cast needs no check: the constructor accepts nothing but an AmountField.
    AmountField *field() const { return static_cast<AmountField *>(object()); }

    // Where the field stands on screen. A screen reader's question is
    // answered within one pass of the event loop, in which no window moves,
    // and the bridge asks for the box of every character of a range in one
    // question: the place is found once for such a pass.
    QPoint globalOrigin() const
    {
        if (!m_origin) {
            m_origin = field()->mapToGlobal(QPoint(0, 0));
            QTimer::singleShot(0, field(), [this] { m_origin.reset(); });
        }
        return *m_origin;
    }
    mutable std::optional<QPoint> m_origin;

    // -2 is the caret, as for a line edit.
    QString piece(int offset, QAccessible::TextBoundaryType type, TextSide side, int *start, int *end) const
    {
        const TextPiece found =
            textPiece(field()->text(), offset == -2 ? field()->cursorPosition() : offset, unitOf(type), side);
        // Nothing before the offset (the piece would start before the
        // text): no piece at all, as AT-SPI has it, where a line edit
        // answers an empty piece that ends at 0.
        if (found.start < 0) {
            *start = *end = -1;
            return {};
        }
        *start = found.start;
        *end = found.end;
        return found.text;
    }
};

// Qt offers each object's class name to its factories. Null for every other class leaves the
// object to the other factories; the interface made here passes to Qt, which deletes it.
QAccessibleInterface *accessibleAmountField(const QString &className, QObject *object)
{
    if (className == QLatin1String(AmountField::staticMetaObject.className()))
        if (auto *field = qobject_cast<AmountField *>(object))
            return new AccessibleAmountField(field);
    return nullptr;
}

} // namespace

void installAccessibleField()
{
    // Every field's constructor calls this, and the initializer of a local static runs only the
    // first time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAmountField);
        return true;
    }();
    Q_UNUSED(installed)
}

void notifyAccessibility(QAccessibleEvent *event)
{
    // The event is only lent for the call, so callers may build it on the stack.
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

} // namespace telvora::field
