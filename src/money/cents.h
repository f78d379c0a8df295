// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// An exact amount of money in whole cents, of any size: the totals are sums
// of these, so that they never lose a cent however large the amounts are.

#include <string>
#include <string_view>

namespace telvora::money {

class Cents {
public:
    Cents() = default; // zero

    // From the decimal digits of the number of cents (leading zeros allowed).
    Cents(bool negative, std::string_view digits);

    bool isZero() const { return m_digits == "0"; }

    // Whether the amount lies within the range of a double (what the
    // conversions can still read as a number).
    bool fitsDouble() const;

    // The amount as plain decimal text without trailing zeros: "9797.4",
    // "-0.01", "100000000000000000009", "0".
    std::string plainText() const;

    friend Cents operator+(const Cents &a, const Cents &b);
    friend Cents operator-(const Cents &a, const Cents &b);
    friend bool operator==(const Cents &, const Cents &) = default;

private:
    bool m_negative = false;
    // The number of cents without its sign: no leading zeros, "0" for zero.
    std::string m_digits = "0";
};

} // namespace telvora::money
