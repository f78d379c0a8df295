// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The one way a step of the program says it failed, with what to tell the
// user. A step that makes nothing returns std::optional<Failure>: nothing
// when it went well. A step that makes something returns Result<T>: the
// thing, or the failure. (A lookup whose every miss is met the same way, a
// stored value or a number read from a text, returns std::optional<T>; a
// miss there is an answer, not a failure to tell.)

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace telvora::base {

struct Failure {
    // What went wrong, as the user is told it.
    QString message;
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
