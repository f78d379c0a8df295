// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/tipbook.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace telvora::tips {

namespace {

// The number of CR bytes: 64 at a time with SSE2 (every x86-64 has it).
// Each byte's lane counts the CRs it saw, up to 63 blocks of four (at most
// 252); the lanes are then summed at once, so a file of CRs alone costs no
// more than any other.
std::size_t countCarriageReturns(std::string_view bytes)
{
    const char *p = bytes.data();
    std::size_t n = bytes.size();
    std::size_t count = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    while (n >= 64) {
        __m128i lanes = zero;
        const std::size_t blocks = std::min<std::size_t>(n / 64, 63);
        for (std::size_t k = 0; k < blocks; ++k, p += 64) {
            const auto *q = reinterpret_cast<const __m128i *>(p);
            // A compare gives -1 for each CR: subtracting counts it.
            const __m128i a =
                _mm_add_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(q), cr), _mm_cmpeq_epi8(_mm_loadu_si128(q + 1), cr));
            const __m128i b =
                _mm_add_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(q + 2), cr), _mm_cmpeq_epi8(_mm_loadu_si128(q + 3), cr));
            lanes = _mm_sub_epi8(lanes, _mm_add_epi8(a, b));
        }
        n -= blocks * 64;
        const __m128i sums = _mm_sad_epu8(lanes, zero); // two 64-bit halves
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums))
                 + static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
    for (; n >= 16; p += 16, n -= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, cr)));
        count += static_cast<std::size_t>(std::popcount(mask));
    }
#endif
    for (; n > 0; ++p, --n)
        count += *p == '\r';
    return count;
}

// The end of the tip that starts at `offset`: its CR, or the end of the bytes.
std::size_t tipEnd(std::string_view bytes, std::size_t offset)
{
    const void *cr = std::memchr(bytes.data() + offset, '\r', bytes.size() - offset);
    return cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - bytes.data()) : bytes.size();
}

// Buffers of at least this size start on a huge page's boundary.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void TipBytesRelease::operator()(char *p) const
{
    ::operator delete[](p, std::align_val_t(alignment));
}

TipBytes::TipBytes(std::string_view bytes)
{
    if (auto room = withRoom(bytes.size(), bytes.size())) {
        *this = std::move(*room);
        if (!bytes.empty())
            std::memcpy(data(), bytes.data(), bytes.size());
    } else {
        throw std::bad_alloc();
    }
}

std::optional<TipBytes> TipBytes::withRoom(std::size_t size, std::size_t capacity)
{
    TipBytes bytes;
    const std::size_t alignment = capacity >= kHugePage ? kHugePage : alignof(std::max_align_t);
    // Whole huge pages: the last one is no smaller page of its own.
    const std::size_t rounded = (std::max<std::size_t>(capacity, 1) + alignment - 1) / alignment * alignment;
    auto *p = static_cast<char *>(::operator new[](rounded, std::align_val_t(alignment), std::nothrow));
    if (!p)
        return std::nullopt;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Before the first byte is written: the pages are made as they are
    // first touched, 512 times fewer of them.
    if (alignment == kHugePage)
        ::madvise(p, rounded, MADV_HUGEPAGE);
#endif
    bytes.m_data = std::unique_ptr<char[], TipBytesRelease>(p, TipBytesRelease{alignment});
    bytes.m_size = size;
    bytes.m_capacity = rounded;
    return bytes;
}

bool TipBytes::grow(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return true;
    auto bigger = withRoom(m_size, capacity);
    if (!bigger)
        return false;
    if (m_size > 0)
        std::memcpy(bigger->data(), data(), m_size);
    *this = std::move(*bigger);
    return true;
}

bool isValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length;
        std::uint32_t min;
        std::uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            length = 2, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[k] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

std::size_t countTips(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const bool endsWithLineEnd =
        bytes.back() == '\r' || (bytes.back() == '\n' && bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r');
    return countCarriageReturns(bytes) + (endsWithLineEnd ? 0 : 1);
}

void TipBook::append(TipBytes bytes)
{
    const std::size_t tips = countTips(bytes.view());
    if (tips == 0)
        return;
    m_buffers.push_back(std::move(bytes));
    m_count += tips;
}

void TipBook::advance()
{
    if (m_number < 1 || static_cast<std::size_t>(m_number) >= m_count
        || m_number == std::numeric_limits<std::int32_t>::max()) {
        m_number = 1;
        m_buffer = 0;
        m_offset = 0;
        return;
    }
    m_number += 1;
    // The tip after the one on show: past its line end, or the next file's
    // first. There is one, as the tip on show is not the last.
    const std::string_view bytes = m_buffers[m_buffer].view();
    std::size_t next = tipEnd(bytes, m_offset) + 1;
    if (next < bytes.size() && bytes[next] == '\n' && bytes[next - 1] == '\r')
        ++next;
    if (next >= bytes.size()) {
        ++m_buffer;
        next = 0;
    }
    m_offset = next;
}

std::optional<std::string_view> TipBook::current() const
{
    if (m_count == 0 || m_number < 1)
        return std::nullopt;
    const std::string_view bytes = m_buffers[m_buffer].view();
    return bytes.substr(m_offset, tipEnd(bytes, m_offset) - m_offset);
}

TipEncoding TipBook::currentEncoding() const
{
    const auto tip = current();
    return !tip || isValidUtf8(*tip) ? TipEncoding::Utf8 : TipEncoding::Windows1252;
}

std::string missingFileText(std::string_view words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words.substr(i, 2) == "%1") {
            text += kTipFileName;
            ++i;
        } else if (words[i] == '\n') {
            text += "\r\n";
        } else {
            text += words[i];
        }
    }
    return text;
}

} // namespace telvora::tips
