// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The one way a step of the program says it failed: what went wrong, as a
// kind and the facts, never as words for the user; the window that tells
// the user words it (the print box, the tip window, main() for the
// terminal). A step that makes nothing returns std::optional<Failure>:
// nothing when it went well. A step that makes something returns Result<T>:
// the thing, or the failure. (A lookup whose every miss is met the same
// way, a stored value or a number read from a text, returns
// std::optional<T>; a miss there is an answer, not a failure to tell.)

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace telvora::base {

struct Failure {
    enum class Kind {
        NoDisplay,     // nothing to show the windows on
        NotKept,       // a setting was not stored; `where` is its place, when known,
                       // `why` the system's reason
        NotRead,       // the settings are there but too large to read; `where` is their place
        ProgramEnding, // cut short because the program ends: told to no one
        Declined,      // the user chose not to go on: told to no one
        // Printing; `where` is the printer, `why` the print system's own
        // words, where it gave any.
        NoPrintLibrary,
        PrintSystemSilent,
        NoDefaultPrinter,
        NeedsPassword,
        ConnectionLost,
        DefaultNotNamed,
        DefaultNotDescribed,
        Refused,
        CannotStart,
        PrintingFailed,
        NotSent,
    };
    Kind kind;
    QString where = {};
    QString why = {};
    bool operator==(const Failure &) const = default;
};

template <typename T> class Result {
public:
    Result(T value) : m_outcome(std::in_place_index<0>, std::move(value)) {} // NOLINT(google-explicit-constructor)
    Result(Failure failure)
        : m_outcome(std::in_place_index<1>, std::move(failure)) {} // NOLINT(google-explicit-constructor)

    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }
    T &operator*() { return std::get<0>(m_outcome); }
    const T &operator*() const { return std::get<0>(m_outcome); }
    T *operator->() { return &std::get<0>(m_outcome); }
    const T *operator->() const { return &std::get<0>(m_outcome); }
    // Only when !ok().
    const Failure &failure() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Failure> m_outcome;
};

} // namespace telvora::base
