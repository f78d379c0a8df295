// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tipbook.h"

#include "conversions.h"

#include <cstring>

namespace telvora::tips {

namespace {

// Adds the lines of `bytes` to `lines` in one pass.
void splitInto(std::string_view bytes, std::vector<std::string_view> &lines)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        const void *cr = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
        const char *stop = cr ? static_cast<const char *>(cr) : end;
        lines.emplace_back(p, static_cast<std::size_t>(stop - p));
        if (!cr)
            break;
        p = stop + 1;
        if (p < end && *p == '\n')
            ++p;
    }
}

} // namespace

std::vector<std::string_view> splitTips(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    splitInto(bytes, lines);
    return lines;
}

void TipBook::append(std::string bytes)
{
    if (bytes.empty())
        return;
    splitInto(m_buffers.emplace_back(std::move(bytes)), m_list);
}

void TipBook::advance()
{
    m_number += 1;
    if (static_cast<std::size_t>(m_number) > m_list.size())
        m_number = 1;
}

std::optional<std::string_view> TipBook::current() const
{
    if (m_list.empty() || m_number < 1)
        return std::nullopt;
    return entry(m_number);
}

std::string missingFileText()
{
    return std::string("That the ") + kTipFileName + " file was not found? " + "\r\n" + "\r\n"
           + "Create a text file named " + kTipFileName + " using NotePad with 1 tip per line. "
           + "Then place it in the same directory as the application. ";
}

bool tipsTurnedOn(std::string_view storedText)
{
    const auto value = conv::textToInt32(storedText);
    return !value || *value != 0;
}

} // namespace telvora::tips
