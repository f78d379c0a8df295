// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// How a step of the program's failed: what went wrong, as a kind and the
// facts, never as words for the user; the window that tells the user words
// it (the tip window, main() for the terminal). A step returns
// std::optional<Failure>: nothing when it went well. (A lookup whose every
// miss is met the same way, a stored value or a number read from a text,
// returns std::optional<T>; a miss there is an answer, not a failure to
// tell.) A print's failures are printing's own (printing/printfailure.h).

#include <QString>

namespace telvora::base {

struct Failure {
    enum class Kind {
        NoDisplay, // nothing to show the windows on
        NotKept,   // a setting was not stored; `where` is its place, when known,
                   // `why` the system's reason
        NotRead,   // the settings are there but too large to read; `where` is their place
    };
    Kind kind;
    QString where = {};
    QString why = {};
    bool operator==(const Failure &) const = default;
};

} // namespace telvora::base
