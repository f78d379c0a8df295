// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/edittext.h"
#include "field/wordsteps.h"

#include <gtest/gtest.h>

using telvora::field::EditText;
using Kind = EditText::EditKind;

namespace {

// Types text at the caret, over the selection if there is one.
void type(EditText &t, const QString &text)
{
    // Kind::Type is what lets one call after another join into a single undo step.
    t.replace(t.selectionStart(), t.selectionEnd(), text, Kind::Type);
}

// Takes the character before the caret and pays no heed to a selection. The caret must not be at
// 0, or the range would start at -1.
void backspace(EditText &t)
{
    t.replace(t.cursor() - 1, t.cursor(), QString(), Kind::Backspace);
}

void moveTo(EditText &t, int position)
{
    // Ends the running undo step, so what is typed after the move starts a new one. The false
    // below moves the caret without extending a selection.
    t.separate();
    t.moveCursor(position, false);
}

TEST(EditTextUndo, takes_back_one_step_as_a_line_edit_groups_them)
{
    {
        SCOPED_TRACE("typing, then backspaces: the backspaces are one step");
        EditText t;
        type(t, "1");
        type(t, "2");
        type(t, "3");
        backspace(t);
        backspace(t);
        // The two backspaces left "1". One undo brings both characters back and puts the caret at
        // 3; the next one takes back the three typed keys together.
        t.undo();
        EXPECT_EQ(t.text(), "123");
        EXPECT_EQ(t.cursor(), 3);
        t.undo();
        EXPECT_EQ(t.text(), "");
    }
    {
        SCOPED_TRACE("typing over a selection is one step with the removal");
        EditText t;
        // reset() sets the text without recording a step, which is why nothing is left to undo
        // once the typing has been taken back.
        t.reset("55");
        t.select(0, 2);
        type(t, "2");
        type(t, "3");
        t.undo();
        EXPECT_EQ(t.text(), "55");
        EXPECT_EQ(t.selectionStart(), 0);
        EXPECT_EQ(t.selectionEnd(), 2);
        EXPECT_FALSE(t.canUndo());
    }
    {
        SCOPED_TRACE("a caret moved in between parts the typing");
        EditText t;
        type(t, "1");
        // The caret ends up where it was, at 1, yet the typing is still parted: the move counts,
        // not the final position.
        moveTo(t, 0);
        moveTo(t, 1);
        type(t, "2");
        t.undo();
        EXPECT_EQ(t.text(), "1");
    }
}

TEST(EditTextUndo, a_run_of_keys_is_one_step_however_long)
{
    // More keys than the history keeps steps: each run must still be one.
    EditText t;
    for (int i = 0; i < 1'500; ++i)
        type(t, QString(QChar(u'0' + i % 10)));
    const QString typed = t.text();
    // 1,500 keys less 1,001 backspaces leave 499 characters. Two undos must then empty the text,
    // one for each run.
    for (int i = 0; i < 1'001; ++i)
        backspace(t);
    ASSERT_EQ(t.size(), 499);
    t.undo();
    EXPECT_EQ(t.text(), typed);
    EXPECT_EQ(t.cursor(), 1'500);
    t.undo();
    EXPECT_EQ(t.text(), "");
    EXPECT_FALSE(t.canUndo());
}

TEST(EditTextUndo, redo_makes_again_one_step_at_a_time)
{
    EditText t;
    type(t, "a");
    // Without this call "a" and "b" would be one step, and the first redo would bring back both.
    t.separate();
    type(t, "b");
    t.undo();
    t.undo();
    ASSERT_EQ(t.text(), "");
    t.redo();
    EXPECT_EQ(t.text(), "a");
    EXPECT_TRUE(t.canRedo());
    t.redo();
    EXPECT_EQ(t.text(), "ab");
    EXPECT_FALSE(t.canRedo());
}

// After a redo the caret and the selection stand where the next step began
// when the caret had moved before it, and what is typed then is a step of
// its own.
TEST(EditTextUndo, redo_leaves_the_caret_where_the_next_step_began)
{
    // In both cases the next step puts "2" at position 0 after the caret moved there from 1.
    // anchor and cursor are what the first redo must restore.
    struct Case {
        const char *name;
        bool selectBeforeNext; // the next step replaced a selection
        int anchor;
        int cursor;
    };
    for (const Case &c : {Case{"over a selection", true, 1, 0}, Case{"after the caret moved", false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        EditText t;
        type(t, "1");
        t.separate();
        // With true the anchor stays at 1 and the "1" is selected, so "2" replaces it; with false
        // "2" goes in front of it.
        t.moveCursor(0, c.selectBeforeNext);
        type(t, "2");
        t.undo();
        t.undo();
        ASSERT_EQ(t.text(), "");
        t.redo();
        EXPECT_EQ(t.text(), "1");
        EXPECT_EQ(t.anchor(), c.anchor);
        EXPECT_EQ(t.cursor(), c.cursor);
        // Shows that the restored state is live: with the "1" selected the "3" replaces it,
        // otherwise it goes in front and gives "31". The undo after it returns to "1", not to an
        // empty text, so the key did not join the redone step.
        type(t, "3");
        EXPECT_EQ(t.text(), c.selectBeforeNext ? "3" : "31");
        t.undo();
        EXPECT_EQ(t.text(), "1");
    }
    // Without a move the caret stays after what was redone.
    EditText t;
    type(t, "12");
    // The backspace starts at the caret that the typing left behind, so redoing the typing keeps
    // it at 2.
    backspace(t);
    t.undo();
    t.undo();
    t.redo();
    EXPECT_EQ(t.text(), "12");
    EXPECT_EQ(t.cursor(), 2);
    EXPECT_FALSE(t.hasSelection());
}

TEST(EditTextUndo, an_edit_that_changes_nothing_keeps_redo)
{
    EditText t;
    type(t, "12");
    t.undo();
    ASSERT_TRUE(t.canRedo());
    // Replacing nothing with nothing reports false and must leave the undone step available.
    EXPECT_FALSE(t.replace(0, 0, QString(), Kind::Backspace));
    EXPECT_TRUE(t.canRedo());
    t.redo();
    EXPECT_EQ(t.text(), "12");
    EXPECT_EQ(t.cursor(), 2);
}

TEST(EditTextUndo, keeps_a_bounded_history)
{
    EditText t;
    // 1 Mi characters. Each round selects and replaces the previous paste, and separate() makes it
    // a step of its own, so 20 steps are offered to the history.
    const QString megabyte(1 << 20, QLatin1Char('7'));
    for (int i = 0; i < 20; ++i) {
        t.select(0, t.size());
        t.separate();
        type(t, megabyte);
    }
    int steps = 0;
    while (t.canUndo()) {
        t.undo();
        ++steps;
    }
    // At most 8 Mi characters of history: the last few pastes.
    EXPECT_GE(steps, 3);
    // Eight steps of 1 Mi would fill the limit. A step that holds both the removed and the
    // inserted text takes twice that, hence a range instead of one number.
    EXPECT_LE(steps, 8);
}

// A forward step passes the rest of the word and the blanks after it: from 0 in "12 34" it lands
// on 3, and in "RM300  " it runs to the end at 7. A backward step lands on the start of a word.
// Punctuation is a stop of its own, so "1,234.50" stops at 1 and at 2, and a step back from 8 in
// the path lands on the backslash at 7.
TEST(WordSteps, stop_as_a_line_edit_stops)
{
    const struct {
        const char *text;
        int from;
        int next;
        int previous;
    } cases[] = {
        {"12 34", 0, 3, 0},
        {"12 34", 3, 5, 0},
        {"12 34", 5, 5, 3},
        {"1,234.50", 0, 1, 0},
        {"1,234.50", 1, 2, 0},
        {"1,234.50", 8, 8, 6},
        {"$ 5", 0, 2, 0},
        {"", 0, 0, 0},
        {"RM300  ", 2, 7, 0},
        {"C:\\gaji\\2026", 12, 12, 8},
        {"C:\\gaji\\2026", 8, 12, 7},
        {"1\\542", 1, 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
        EXPECT_EQ(telvora::field::nextWordBoundary(QString::fromUtf8(c.text), c.from), c.next);
        EXPECT_EQ(telvora::field::previousWordBoundary(QString::fromUtf8(c.text), c.from), c.previous);
    }
    // However long the word.
    const QString digits(2'000'000, QLatin1Char('7'));
    EXPECT_EQ(telvora::field::nextWordBoundary(digits, 0), 2'000'000);
    EXPECT_EQ(telvora::field::previousWordBoundary(digits, 2'000'000), 0);
}

} // namespace
