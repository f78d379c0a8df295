// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tipfile.h"

#include <QFile>

#include <algorithm>

namespace telvora::tips {

std::optional<std::string> readTipFile(const QString &fileName)
{
    QFile file(fileName);
    // Unbuffered: large reads go straight into the buffer, not through
    // QFile's own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The size was a hint (the file grew, or is no plain file): look
            // for more before growing the buffer.
            char probe[4096];
            const qint64 got = file.read(probe, sizeof probe);
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                break;
            bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
            std::copy(probe, probe + got, bytes.begin() + static_cast<std::ptrdiff_t>(filled));
            filled += static_cast<std::size_t>(got);
            continue;
        }
        const qint64 got = file.read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace telvora::tips
