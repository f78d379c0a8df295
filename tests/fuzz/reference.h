// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Slow, independent readings of the conversions for the fuzzers: a regular
// expression finds the number, plain string arithmetic rounds it, strtod
// (correctly rounded, C locale) gives the double.

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace reference {

struct Decimal {
    bool negative = false;
    std::string digits;  // without commas or point
    long long point = 0; // digits before the decimal point
};

inline std::string stripCommas(const std::string &s)
{
    std::string out;
    for (char c : s)
        if (c != ',')
            out += c;
    return out;
}

inline long long exponentOf(const std::string &e)
{
    long long v = 0;
    for (char c : e)
        if (c >= '0' && c <= '9' && v < 100000000)
            v = v * 10 + (c - '0');
    return !e.empty() && e[0] == '-' ? -v : v;
}

inline Decimal make(bool negative, const std::string &intPart, const std::string &frac, const std::string &exp)
{
    Decimal d;
    d.negative = negative;
    d.digits = stripCommas(intPart) + frac;
    d.point = static_cast<long long>(stripCommas(intPart).size()) + exponentOf(exp);
    return d;
}

// A blank: space, tab or one of the Unicode spaces, in UTF-8.
inline std::string blankPattern()
{
    std::string p = "(?:[ \t]|\xC2\xA0|\xE1\x9A\x80|\xE2\x80\xAF|\xE2\x81\x9F|\xE3\x80\x80";
    for (char c = '\x80'; c != '\x8B'; ++c)
        p += std::string("|\xE2\x80") + c;
    return p + ")";
}

// The money pattern's reading of a whole text (a sign, then "$" or the
// ringgit's "RM", with or without a blank, may stand before the number).
inline std::optional<Decimal> patternNumber(const std::string &text)
{
    static const std::regex re(
        "^" + blankPattern()
        + R"(*([+-]?)(?:\$|RM ?|rm ?)?((?:[0-9](?:,?[0-9])*)?)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?)" + blankPattern()
        + "*$");
    std::smatch m;
    if (!std::regex_match(text, m, re))
        return std::nullopt;
    if (m[2].str().empty() && m[3].str().empty())
        return std::nullopt;
    return make(m[1] == "-", m[2], m[3], m[4]);
}

// The reading of the number a text begins with.
inline std::optional<Decimal> leadingNumber(const std::string &text)
{
    static const std::regex re(
        "^" + blankPattern()
        + R"(*([+-]?)(?:\$|RM ?|rm ?)?((?:[0-9](?:,(?=[0-9])[0-9]|[0-9])*)?)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?)");
    std::smatch m;
    if (!std::regex_search(text, m, re) || (m[2].str().empty() && m[3].str().empty()))
        return std::nullopt;
    return make(m[1] == "-", m[2], m[3], m[4]);
}

inline bool isZero(const Decimal &d)
{
    return d.digits.find_first_not_of('0') == std::string::npos;
}

// strtod on the normalised text; nullopt on overflow.
inline std::optional<double> toDouble(const Decimal &d)
{
    if (isZero(d))
        return d.negative ? -0.0 : 0.0;
    const std::string digits = d.digits.substr(d.digits.find_first_not_of('0'));
    const long long lead = static_cast<long long>(d.digits.find_first_not_of('0'));
    const long long magnitude = d.point - lead;
    if (magnitude > 400)
        return std::nullopt;
    if (magnitude < -400)
        return d.negative ? -0.0 : 0.0;
    std::string s = (d.negative ? "-0." : "0.") + digits + "e" + std::to_string(magnitude);
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

// "$#,##0.00" by adding half a cent to the magnitude and cutting.
inline std::string money(Decimal d)
{
    const std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
    } else {
        d.digits.erase(0, lead);
        d.point -= static_cast<long long>(lead);
    }
    // Whole digits and at least three decimals, exactly.
    std::string whole, frac;
    for (long long k = 0; k < std::max<long long>(d.point, 1); ++k) {
        const long long i = k - (std::max<long long>(d.point, 1) - d.point);
        whole += (i >= 0 && i < static_cast<long long>(d.digits.size())) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    for (long long k = 0; k < 3; ++k) {
        const long long i = d.point + k;
        frac += (i >= 0 && i < static_cast<long long>(d.digits.size())) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    std::string n = whole + frac; // value * 1000
    // + 5, then drop the last digit.
    int carry = 5;
    for (std::size_t i = n.size(); i-- > 0 && carry;) {
        const int v = (n[i] - '0') + carry;
        n[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    if (carry)
        n.insert(n.begin(), '1');
    n.pop_back();
    std::string ip = n.substr(0, n.size() - 2);
    const std::string cents = n.substr(n.size() - 2);
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size() - 1));
    std::string grouped;
    for (std::size_t i = 0; i < ip.size(); ++i) {
        if (i && (ip.size() - i) % 3 == 0)
            grouped += ',';
        grouped += ip[i];
    }
    const bool zero = (ip == "0" && cents == "00");
    return std::string(d.negative && !zero ? "-" : "") + "$" + grouped + "." + cents;
}

// The decimal times a small factor, by adding its digits to themselves.
inline Decimal times(Decimal d, unsigned factor, long long shift)
{
    std::string total(d.digits.size(), '0');
    for (unsigned k = 0; k < factor; ++k) {
        std::string sum;
        int carry = 0;
        std::size_t a = total.size(), b = d.digits.size();
        while (a > 0 || b > 0 || carry) {
            int v = carry;
            if (a > 0)
                v += total[--a] - '0';
            if (b > 0)
                v += d.digits[--b] - '0';
            sum.insert(sum.begin(), static_cast<char>('0' + v % 10));
            carry = v / 10;
        }
        total = sum;
    }
    d.point += static_cast<long long>(total.size()) - static_cast<long long>(d.digits.size()) - shift;
    d.digits = total;
    return d;
}

// Whole cents as a signed digit string, by long addition and subtraction.
struct Cents {
    bool negative = false;
    std::string digits = "0"; // no leading zeros
};

inline std::string trimZeros(std::string d)
{
    d.erase(0, std::min(d.find_first_not_of('0'), d.size() - 1));
    return d;
}

inline bool lessMagnitude(const std::string &a, const std::string &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

inline Cents add(const Cents &x, const Cents &y)
{
    std::string a = x.digits, b = y.digits;
    const std::size_t n = std::max(a.size(), b.size()) + 1;
    a.insert(0, n - a.size(), '0');
    b.insert(0, n - b.size(), '0');
    Cents r;
    if (x.negative == y.negative) {
        int carry = 0;
        for (std::size_t i = n; i-- > 0;) {
            const int v = (a[i] - '0') + (b[i] - '0') + carry;
            a[i] = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        r.negative = x.negative;
        r.digits = trimZeros(a);
    } else {
        const bool swap = lessMagnitude(trimZeros(a), trimZeros(b));
        std::string &big = swap ? b : a;
        const std::string &small = swap ? a : b;
        int borrow = 0;
        for (std::size_t i = n; i-- > 0;) {
            int v = (big[i] - '0') - (small[i] - '0') - borrow;
            borrow = v < 0;
            big[i] = static_cast<char>('0' + v + 10 * borrow);
        }
        r.negative = swap ? y.negative : x.negative;
        r.digits = trimZeros(big);
    }
    if (r.digits == "0")
        r.negative = false;
    return r;
}

inline Cents negate(Cents c)
{
    c.negative = !c.negative && c.digits != "0";
    return c;
}

// The cents that money() shows for a number.
inline Cents centsShown(const Decimal &d)
{
    Cents c;
    for (char ch : money(d))
        if (ch >= '0' && ch <= '9')
            c.digits += ch;
    c.digits = trimZeros(c.digits);
    c.negative = money(d)[0] == '-';
    return c;
}

inline Decimal decimalOf(const Cents &c)
{
    Decimal d;
    d.negative = c.negative;
    d.digits = c.digits;
    d.point = static_cast<long long>(c.digits.size()) - 2;
    return d;
}

// A 32-bit integer setting: blanks around an optionally signed digit run.
inline std::optional<long long> int32Setting(const std::string &text)
{
    static const std::regex re(R"(^[ \t]*([+-]?)([0-9]+)[ \t]*$)");
    std::smatch m;
    if (!std::regex_match(text, m, re))
        return std::nullopt;
    const std::string digits = m[2].str().substr(std::min(m[2].str().find_first_not_of('0'), m[2].str().size()));
    if (digits.size() > 10)
        return std::nullopt;
    const long long v = (m[1] == "-" ? -1 : 1) * (digits.empty() ? 0 : std::stoll(digits));
    if (v < -2147483648LL || v > 2147483647LL)
        return std::nullopt;
    return v;
}

} // namespace reference
