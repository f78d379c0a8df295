#include "conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace telvora::conv {
namespace {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number split into its parts, as found in a text. Group commas are
// dropped from the digit runs; the exponent saturates far outside the range
// of a double so that huge exponents cannot overflow.
struct DecimalParts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    long long exponent = 0;
    std::size_t end = 0; // index just past the number
};

constexpr long long kExponentClamp = 1'000'000'000LL;

// Reads a digit run starting at i; "," counts only between two digits.
std::size_t readDigits(std::string_view s, std::size_t i, std::string &out, bool allowGroups)
{
    while (i < s.size()) {
        if (isDigit(s[i])) {
            out.push_back(s[i]);
            ++i;
        } else if (allowGroups && s[i] == ',' && !out.empty() && i + 1 < s.size() && isDigit(s[i + 1])
                   && isDigit(s[i - 1])) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

// Mantissa and exponent starting at i (after any sign or "$"). Returns false
// when no digit stands before the exponent.
bool readUnsigned(std::string_view s, std::size_t i, DecimalParts &p)
{
    i = readDigits(s, i, p.intDigits, true);
    if (i < s.size() && s[i] == '.')
        i = readDigits(s, i + 1, p.fracDigits, false);
    if (p.intDigits.empty() && p.fracDigits.empty())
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

// Position of the decimal point relative to the first significant digit:
// the value is 0.d1d2... * 10^decimalExponent. nullopt for a zero value.
std::optional<long long> decimalExponent(const DecimalParts &p)
{
    std::size_t firstInt = p.intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos)
        return static_cast<long long>(p.intDigits.size() - firstInt) + p.exponent;
    std::size_t firstFrac = p.fracDigits.find_first_not_of('0');
    if (firstFrac != std::string::npos)
        return -static_cast<long long>(firstFrac) + p.exponent;
    return std::nullopt;
}

// The double nearest to the parts; nullopt on overflow, a signed zero (or the
// subnormal) on underflow.
std::optional<double> toDouble(const DecimalParts &p)
{
    const auto magnitude = decimalExponent(p);
    if (!magnitude)
        return p.negative ? -0.0 : 0.0;
    // Far outside the range of a double: decided without asking the library.
    if (*magnitude > 400)
        return std::nullopt;
    if (*magnitude < -400)
        return p.negative ? -0.0 : 0.0;

    std::string buf;
    buf.reserve(p.intDigits.size() + p.fracDigits.size() + 24);
    if (p.negative)
        buf.push_back('-');
    buf += p.intDigits.empty() ? std::string_view("0") : std::string_view(p.intDigits);
    if (!p.fracDigits.empty()) {
        buf.push_back('.');
        buf += p.fracDigits;
    }
    if (p.exponent != 0) {
        buf.push_back('e');
        buf += std::to_string(p.exponent);
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (*magnitude > 0)
            return std::nullopt;
        return p.negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || std::isinf(value))
        return std::nullopt;
    return value;
}

// The money pattern's reading of a text; nullopt when it holds no number.
std::optional<DecimalParts> parsePatternNumber(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    const std::string_view t = s.substr(b, e - b);
    DecimalParts p;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        p.negative = t[i] == '-';
        ++i;
    }
    if (!readUnsigned(t, i, p) || p.end != t.size())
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

} // namespace

std::optional<double> textToNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    DecimalParts p;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        p.negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$')
        ++i;
    if (!readUnsigned(text, i, p))
        return 0.0;
    return toDouble(p);
}

std::optional<std::string> numberToText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return std::string("0");

    // Shortest round-trip digits with their exponent: d[.ddd]e[+-]xx
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    std::string_view s(sci, static_cast<std::size_t>(res.ptr - sci));
    std::string out;
    if (s.front() == '-') {
        out.push_back('-');
        s.remove_prefix(1);
    }
    const std::size_t ePos = s.find('e');
    std::string digits;
    for (char c : s.substr(0, ePos))
        if (c != '.')
            digits.push_back(c);
    int exp10 = 0;
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+'), s.data() + s.size(), exp10);

    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exp10 < 0 ? '-' : '+');
        const int absExp = exp10 < 0 ? -exp10 : exp10;
        if (absExp < 10)
            out.push_back('0');
        out += std::to_string(absExp);
        return out;
    }
    // Plain decimal: the point stands after digit exp10 (counting from 0).
    const int pointAt = exp10 + 1;
    if (pointAt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAt), '0');
        out += digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(pointAt));
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(pointAt));
    }
    return out;
}

bool holdsNumber(std::string_view text)
{
    return parsePatternNumber(text).has_value();
}

std::optional<std::string> formatAmount(std::string_view text)
{
    const auto parsed = parsePatternNumber(text);
    if (!parsed)
        return std::string(text);
    const DecimalParts &p = *parsed;
    if (!toDouble(p))
        return std::nullopt;

    // All significant digits in one run, with the point after `point` of them.
    std::string all = p.intDigits + p.fracDigits;
    long long point = static_cast<long long>(p.intDigits.size()) + p.exponent;
    const std::size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) {
        all.clear();
        point = 0;
    } else {
        all.erase(0, lead);
        point -= static_cast<long long>(lead);
    }

    // Digit at position k of the value, k = 0 being the first digit of `all`.
    auto digitAt = [&](long long k) -> char {
        if (k < 0 || k >= static_cast<long long>(all.size()))
            return '0';
        return all[static_cast<std::size_t>(k)];
    };
    // Integer digits, then two decimals; the value fits a double, so point is
    // at most a few hundred.
    std::string cents;
    if (point > 0)
        for (long long k = 0; k < point; ++k)
            cents.push_back(digitAt(k));
    else
        cents.push_back('0');
    cents.push_back(digitAt(point));
    cents.push_back(digitAt(point + 1));
    // Half away from zero: only the first dropped digit decides.
    if (digitAt(point + 2) >= '5') {
        std::size_t k = cents.size();
        while (k > 0) {
            --k;
            if (cents[k] == '9') {
                cents[k] = '0';
            } else {
                ++cents[k];
                break;
            }
            if (k == 0)
                cents.insert(cents.begin(), '1');
        }
    }
    const std::string_view whole(cents.data(), cents.size() - 2);
    const bool isZero = cents.find_first_not_of('0') == std::string::npos;

    std::string out;
    out.reserve(cents.size() + cents.size() / 3 + 4);
    if (p.negative && !isZero)
        out.push_back('-');
    out.push_back('$');
    appendGrouped(out, whole);
    out.push_back('.');
    out.append(cents, cents.size() - 2, 2);
    return out;
}

std::optional<std::int32_t> textToInt32(std::string_view text)
{
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    std::string_view t = text.substr(b, e - b);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-')
            return std::nullopt;
    }
    if (t.empty() || t.front() == '+')
        return std::nullopt;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    return value;
}

std::string int32ToText(std::int32_t value)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

} // namespace telvora::conv
