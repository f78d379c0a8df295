// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/cents.h"

#include "money/conversions.h"

#include <algorithm>

namespace telvora::money {
namespace {

// Digit strings, most significant digit first, without leading zeros.

int compareMagnitudes(const std::string &a, const std::string &b)
{
    // Without leading zeros the longer number is the larger: 100 beats 99, which a plain string
    // comparison would order the other way.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addMagnitudes(const std::string &a, const std::string &b)
{
    const std::string &longer = a.size() >= b.size() ? a : b;
    const std::string &shorter = a.size() >= b.size() ? b : a;
    // One spare place in front takes a last carry: 95 + 7 gives 2 carry 1, then 0 carry 1, then
    // the leading 1 of 102. Without a carry it is erased, as a leading zero would upset
    // compareMagnitudes.
    std::string sum(longer.size() + 1, '0');
    int carry = 0;
    std::size_t i = longer.size();
    std::size_t j = shorter.size();
    std::size_t k = sum.size();
    while (i > 0) {
        int d = longer[--i] - '0' + carry;
        if (j > 0)
            d += shorter[--j] - '0';
        carry = d >= 10;
        sum[--k] = static_cast<char>('0' + d - 10 * carry);
    }
    if (carry)
        sum[0] = '1';
    else
        sum.erase(0, 1);
    return sum;
}

// a - b for a >= b.
std::string subtractMagnitudes(const std::string &a, const std::string &b)
{
    std::string difference(a);
    int borrow = 0;
    std::size_t j = b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        int d = a[i] - '0' - borrow;
        if (j > 0)
            d -= b[--j] - '0';
        borrow = d < 0;
        difference[i] = static_cast<char>('0' + d + 10 * borrow);
    }
    // For 100 - 99 the loop leaves 001, cut to 1. If all digits were zero, find_first_not_of would
    // give npos, and the cap at size - 1 keeps one 0.
    const std::size_t lead = std::min(difference.find_first_not_of('0'), difference.size() - 1);
    difference.erase(0, lead);
    return difference;
}

// Signed sum of two amounts given as sign and magnitude.
Cents signedSum(bool aNegative, const std::string &a, bool bNegative, const std::string &b)
{
    if (aNegative == bNegative)
        return Cents(aNegative, addMagnitudes(a, b));
    // The signs differ, so the larger magnitude gives the sign: 300 - 500 has order -1 and becomes
    // minus 200.
    const int order = compareMagnitudes(a, b);
    if (order == 0)
        return Cents();
    return order > 0 ? Cents(aNegative, subtractMagnitudes(a, b)) : Cents(bNegative, subtractMagnitudes(b, a));
}

} // namespace

Cents::Cents(bool negative, std::string_view digits)
{
    const std::size_t lead = digits.find_first_not_of('0');
    // No digits or only zeros leave the default, so zero is not negative even when asked for;
    // operator== compares the sign too and would tell -0 from 0.
    if (lead == std::string_view::npos)
        return;
    m_digits.assign(digits.substr(lead));
    m_negative = negative;
}

bool Cents::fitsDouble() const
{
    // Up to 310 digits of cents the amount is below 10^308 < DBL_MAX; from
    // 312 on it is at least 10^309. In between the conversion decides.
    if (m_digits.size() <= 310)
        return true;
    if (m_digits.size() >= 312)
        return false;
    // With 311 digits the amount can lie on either side of DBL_MAX, about 1.798 * 10^308;
    // textToNumber gives nullopt when it overflows.
    return textToNumber(plainText()).has_value();
}

std::string Cents::plainText() const
{
    std::string out;
    if (m_negative)
        out.push_back('-');
    if (m_digits.size() <= 2) {
        out.push_back('0');
    } else {
        out.append(m_digits, 0, m_digits.size() - 2);
    }
    // A single digit is padded: 5 gives 05 and prints 0.05, while 979740 splits into 9797 and 40
    // and prints 9797.4.
    const std::string fraction = m_digits.size() >= 2 ? m_digits.substr(m_digits.size() - 2) : "0" + m_digits;
    if (fraction != "00") {
        out.push_back('.');
        out.push_back(fraction[0]);
        if (fraction[1] != '0')
            out.push_back(fraction[1]);
    }
    return out;
}

Cents operator+(const Cents &a, const Cents &b)
{
    return signedSum(a.m_negative, a.m_digits, b.m_negative, b.m_digits);
}

Cents operator-(const Cents &a, const Cents &b)
{
    // Adds b with its sign turned; a zero b stays positive, as zero carries no minus sign.
    return signedSum(a.m_negative, a.m_digits, !b.m_negative && !b.isZero(), b.m_digits);
}

} // namespace telvora::money
