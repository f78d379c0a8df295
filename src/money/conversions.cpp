// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace telvora::money {
namespace {

// Length of the blank at s[i], or 0: space, tab, and the Unicode spaces
// (no-break, ogham, en to hair, narrow no-break, medium mathematical,
// ideographic) in UTF-8.
std::size_t blankAt(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0U; };
    const unsigned b0 = byte(0);
    if (b0 == ' ' || b0 == '\t')
        return 1;
    if (b0 < 0xC2)
        return 0;
    const unsigned b1 = byte(1);
    if (b0 == 0xC2)
        return b1 == 0xA0 ? 2 : 0;
    const unsigned b2 = byte(2);
    const bool space = (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80)
                       || (b0 == 0xE2 && b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xAF))
                       || (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) || (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80);
    return space ? 3 : 0;
}
// Index past the blanks that start at i.
std::size_t skipBlanks(std::string_view s, std::size_t i)
{
    while (const std::size_t n = blankAt(s, i))
        i += n;
    return i;
}
// The text without the blanks at either end.
std::string_view trimBlanks(std::string_view t)
{
    const std::size_t b = skipBlanks(t, 0);
    std::size_t e = t.size();
    for (;;) {
        // A blank is at most three bytes long.
        std::size_t n = 0;
        for (std::size_t len = 1; len <= 3 && len <= e - b && n == 0; ++len)
            if (blankAt(t.substr(0, e), e - len) == len)
                n = len;
        if (n == 0)
            break;
        e -= n;
    }
    return t.substr(b, e - b);
}
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where a decimal number stands in a text: its digit runs (the integer run
// may hold group commas) and its exponent, which saturates far outside the
// range of a double so that huge exponents cannot overflow.
struct DecimalSpan {
    bool negative = false;
    std::size_t intBegin = 0, intEnd = 0; // integer digits, commas included
    std::size_t fracBegin = 0, fracEnd = 0;
    bool grouped = false; // a comma stands in the integer run
    long long exponent = 0;
    std::size_t end = 0; // index just past the number
};

constexpr long long kExponentClamp = 1'000'000'000LL;

// Mantissa and exponent starting at i (after any sign or currency). Returns false
// when no digit stands before the exponent.
bool readUnsigned(std::string_view s, std::size_t i, DecimalSpan &p)
{
    p.intBegin = i;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            ++i;
        } else if (s[i] == ',' && i > p.intBegin && i + 1 < s.size() && isDigit(s[i + 1])) {
            // Between two digits only: the run so far ends in a digit.
            p.grouped = true;
            ++i;
        } else {
            break;
        }
    }
    p.intEnd = i;
    p.fracBegin = p.fracEnd = i;
    if (i < s.size() && s[i] == '.') {
        p.fracBegin = ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        p.fracEnd = i;
    }
    if (p.intEnd == p.intBegin && p.fracEnd == p.fracBegin)
        return false;
    p.end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            long long e = 0;
            for (; j < s.size() && isDigit(s[j]); ++j) {
                if (e < kExponentClamp)
                    e = e * 10 + (s[j] - '0');
            }
            p.exponent = expNegative ? -e : e;
            p.end = j;
        }
    }
    return true;
}

// The significant digits of a number: its digit runs without commas or
// point, and how many of them stand before the point.
struct Digits {
    std::string_view run; // all digits, no commas; may point into `storage`
    long long point = 0;  // digits of `run` before the decimal point
    std::string storage;
};

Digits digitsOf(std::string_view s, const DecimalSpan &p)
{
    Digits d;
    if (!p.grouped && p.fracBegin == p.fracEnd) {
        d.run = s.substr(p.intBegin, p.intEnd - p.intBegin);
        d.point = static_cast<long long>(d.run.size()) + p.exponent;
        return d;
    }
    d.storage.reserve(p.intEnd - p.intBegin + p.fracEnd - p.fracBegin);
    for (std::size_t i = p.intBegin; i < p.intEnd; ++i)
        if (s[i] != ',')
            d.storage.push_back(s[i]);
    d.point = static_cast<long long>(d.storage.size()) + p.exponent;
    d.storage.append(s.substr(p.fracBegin, p.fracEnd - p.fracBegin));
    d.run = d.storage;
    return d;
}

// Decimal exponent of the first significant digit: the value is
// 0.d1d2... * 10^magnitude. nullopt for a zero value.
std::optional<long long> magnitudeOf(std::string_view s, const DecimalSpan &p)
{
    for (std::size_t i = p.intBegin; i < p.intEnd; ++i) {
        if (s[i] == ',' || s[i] == '0')
            continue;
        long long remaining = 0;
        for (std::size_t j = i; j < p.intEnd; ++j)
            remaining += s[j] != ',';
        return remaining + p.exponent;
    }
    for (std::size_t i = p.fracBegin; i < p.fracEnd; ++i)
        if (s[i] != '0')
            return -static_cast<long long>(i - p.fracBegin) + p.exponent;
    return std::nullopt;
}

// The double nearest to the number; nullopt on overflow, a signed zero (or
// the subnormal) on underflow.
std::optional<double> toDouble(std::string_view s, const DecimalSpan &p)
{
    const double zero = p.negative ? -0.0 : 0.0;
    // Far outside the range of a double: decided without asking the library
    // (which would read every digit). Short numbers with small exponents
    // cannot be, so they skip the extra scan.
    const bool small = p.end - p.intBegin <= 64 && p.exponent > -100 && p.exponent < 100;
    std::optional<long long> magnitude;
    if (!small) {
        magnitude = magnitudeOf(s, p);
        if (!magnitude)
            return zero;
        if (*magnitude > 400)
            return std::nullopt;
        if (*magnitude < -400)
            return zero;
    }

    double value = 0;
    std::errc ec{};
    if (!p.grouped) {
        // The number stands in the text as the library reads it.
        const auto r = std::from_chars(s.data() + p.intBegin, s.data() + p.end, value);
        ec = r.ec;
    } else {
        std::string buf;
        buf.reserve(p.end - p.intBegin);
        for (std::size_t i = p.intBegin; i < p.end; ++i)
            if (s[i] != ',')
                buf.push_back(s[i]);
        const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), value);
        ec = r.ec;
    }
    if (ec == std::errc::result_out_of_range) {
        if (!magnitude)
            magnitude = magnitudeOf(s, p);
        return magnitude && *magnitude > 0 ? std::nullopt : std::optional<double>(zero);
    }
    if (ec != std::errc() || std::isinf(value))
        return std::nullopt;
    return p.negative ? -value : value;
}

// Past the currency a number may carry after its sign: "$", or the
// ringgit's "RM" (or "rm") with or without one space after it.
std::size_t skipCurrency(std::string_view t, std::size_t i, std::size_t end)
{
    if (i < end && t[i] == '$')
        return i + 1;
    if (end - i >= 2 && ((t[i] == 'R' && t[i + 1] == 'M') || (t[i] == 'r' && t[i + 1] == 'm'))) {
        i += 2;
        if (i < end && t[i] == ' ')
            ++i;
    }
    return i;
}

// The money pattern's reading of a text (a number, which may carry a
// currency after its sign, and nothing else but blanks); nullopt when it
// holds no number.
std::optional<DecimalSpan> parsePatternNumber(std::string_view t)
{
    // The spans index the whole text.
    const std::string_view inner = trimBlanks(t);
    const std::size_t b = static_cast<std::size_t>(inner.data() - t.data());
    const std::size_t e = b + inner.size();
    DecimalSpan p;
    std::size_t i = b;
    if (i < e && (t[i] == '+' || t[i] == '-')) {
        p.negative = t[i] == '-';
        ++i;
    }
    i = skipCurrency(t, i, e);
    if (!readUnsigned(t.substr(0, e), i, p) || p.end != e)
        return std::nullopt;
    return p;
}

void appendGrouped(std::string &out, std::string_view digits)
{
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
}

// Where the number a text begins with starts: past leading blanks, a sign
// and a currency; the sign is noted in `p`.
std::size_t leadingNumberStart(std::string_view text, DecimalSpan &p)
{
    std::size_t i = skipBlanks(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        p.negative = text[i] == '-';
        ++i;
    }
    return skipCurrency(text, i, text.size());
}

// Whether the number lies beyond the range of a double. Below 10^300 every
// number fits; only nearer the top is the library asked.
bool beyondDouble(std::string_view s, const DecimalSpan &p)
{
    if (static_cast<long long>(p.intEnd - p.intBegin) + p.exponent <= 300)
        return false;
    const auto magnitude = magnitudeOf(s, p);
    return magnitude && *magnitude > 308 && !toDouble(s, p);
}

// The number's magnitude in whole cents, rounded half away from zero on its
// exact decimal value (only the first dropped digit decides), as digits: the
// whole part ("0" below 1, no other leading zero) and then two decimals. The
// number must lie within a double's range, so this is at most a few hundred
// digits, however long the text.
std::string roundedCents(std::string_view s, const DecimalSpan &p)
{
    const Digits d = digitsOf(s, p);
    std::string_view all = d.run;
    long long point = d.point;
    const std::size_t lead = all.find_first_not_of('0');
    if (lead == std::string_view::npos) {
        all = {};
        point = 0;
    } else {
        all.remove_prefix(lead);
        point -= static_cast<long long>(lead);
    }
    // Digit at position k of the value, k = 0 being the first digit of `all`.
    auto digitAt = [&](long long k) -> char {
        if (k < 0 || k >= static_cast<long long>(all.size()))
            return '0';
        return all[static_cast<std::size_t>(k)];
    };
    const std::size_t wholeDigits = point > 0 ? static_cast<std::size_t>(point) : 1;
    std::string run(wholeDigits + 2, '0');
    if (point > 0)
        for (std::size_t k = 0; k < wholeDigits; ++k)
            run[k] = digitAt(static_cast<long long>(k));
    run[wholeDigits] = digitAt(point);
    run[wholeDigits + 1] = digitAt(point + 1);
    if (digitAt(point + 2) >= '5') {
        std::size_t k = run.size();
        bool carry = true;
        while (carry && k > 0) {
            --k;
            if (run[k] == '9') {
                run[k] = '0';
            } else {
                ++run[k];
                carry = false;
            }
        }
        if (carry)
            run.insert(run.begin(), '1');
    }
    return run;
}

} // namespace

std::optional<double> textToNumber(std::string_view text)
{
    DecimalSpan p;
    if (!readUnsigned(text, leadingNumberStart(text, p), p))
        return 0.0;
    return toDouble(text, p);
}

std::optional<std::string> scaledNumberText(std::string_view text, unsigned factor, unsigned shift)
{
    DecimalSpan p;
    if (!readUnsigned(text, leadingNumberStart(text, p), p))
        return std::string("0");
    const auto value = toDouble(text, p);
    if (!value)
        return std::nullopt;
    if (*value == 0 || factor == 0)
        return std::string("0");

    const Digits d = digitsOf(text, p);
    std::string_view run = d.run;
    const std::size_t lead = run.find_first_not_of('0');
    run.remove_prefix(lead); // the value is not zero, so a digit is found
    // The digits times the factor, written from the right, then reversed.
    std::string product;
    product.reserve(run.size() + 11);
    std::uint64_t carry = 0;
    for (std::size_t k = run.size(); k-- > 0;) {
        carry += static_cast<std::uint64_t>(run[k] - '0') * factor;
        product.push_back(static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    for (; carry > 0; carry /= 10)
        product.push_back(static_cast<char>('0' + carry % 10));
    std::reverse(product.begin(), product.end());
    const std::size_t significant = product.find_last_not_of('0') + 1;
    const long long exponent = d.point - static_cast<long long>(lead) - static_cast<long long>(run.size())
                               - static_cast<long long>(shift) + static_cast<long long>(product.size() - significant);
    product.resize(significant);

    // The value is product * 10^exponent; it lies within a double's range,
    // so the zeros written around the digits are at most a few hundred.
    std::string out;
    if (p.negative)
        out.push_back('-');
    // Digits of the product before the point.
    const long long whole = static_cast<long long>(product.size()) + exponent;
    if (exponent >= 0) {
        out += product;
        out.append(static_cast<std::size_t>(exponent), '0');
        return out;
    }
    if (whole > 0) {
        out.append(product, 0, static_cast<std::size_t>(whole));
    } else {
        out.push_back('0');
    }
    out.push_back('.');
    out.append(static_cast<std::size_t>(std::max(-whole, 0LL)), '0');
    out.append(product, static_cast<std::size_t>(std::max(whole, 0LL)));
    return out;
}

std::optional<std::string> formatAmount(std::string_view text)
{
    const auto parsed = parsePatternNumber(text);
    if (!parsed)
        return std::string(text);
    if (beyondDouble(text, *parsed))
        return std::nullopt;
    const std::string cents = roundedCents(text, *parsed);
    const bool isZero = cents.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (cents.size() > 10)
        out.reserve(cents.size() + cents.size() / 3 + 4);
    if (parsed->negative && !isZero)
        out.push_back('-');
    out.push_back('$');
    appendGrouped(out, std::string_view(cents).substr(0, cents.size() - 2));
    out.push_back('.');
    out.append(cents, cents.size() - 2, 2);
    return out;
}

std::optional<Cents> amountOf(std::string_view text)
{
    DecimalSpan p;
    if (!readUnsigned(text, leadingNumberStart(text, p), p))
        return Cents();
    if (beyondDouble(text, p))
        return std::nullopt;
    return Cents(p.negative, roundedCents(text, p));
}

} // namespace telvora::money
