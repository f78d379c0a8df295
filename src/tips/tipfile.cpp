// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/tipfile.h"

#include "tips/tipbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace telvora::tips {

namespace {
constexpr std::size_t kChunk = std::size_t(16) << 20;
}

QString findTipFile(const QString &directory)
{
    const QString name = QString::fromLatin1(kTipFileName);
    // No directory (the program's own path unknown) holds no tip file: the
    // working directory is not the program's.
    if (directory.isEmpty())
        return QString();
    const QDir dir(directory);
    QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    // Name filters match ignoring case unless told otherwise.
    const QStringList matches = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    return matches.size() == 1 ? dir.filePath(matches.front()) : exact;
}

std::variant<TipBytes, TipFileProblem> readTipFile(const QString &fileName, std::size_t maxBytes)
{
    QFile file(fileName);
    // Unbuffered: large reads go straight into the buffer, not through
    // QFile's own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return TipFileProblem::NotRead;
    const qint64 size = std::max<qint64>(file.size(), 0);
    if (static_cast<quint64>(size) > maxBytes)
        return TipFileProblem::TooLarge;
    // The size is a hint: read up to it in bounded chunks, then look for
    // more (the file grew, or is no plain file) before growing the buffer.
    auto bytes = TipBytes::withRoom(0, static_cast<std::size_t>(size));
    if (!bytes)
        return TipFileProblem::TooLarge;
    const std::size_t hint = static_cast<std::size_t>(size);
    while (bytes->size() < hint) {
        const std::size_t want = std::min(hint - bytes->size(), kChunk);
        const qint64 got = file.read(bytes->data() + bytes->size(), static_cast<qint64>(want));
        if (got < 0)
            return TipFileProblem::NotRead;
        if (got == 0)
            break;
        bytes->resize(bytes->size() + static_cast<std::size_t>(got));
    }
    char probe[4096];
    for (;;) {
        const qint64 got = file.read(probe, sizeof probe);
        if (got < 0)
            return TipFileProblem::NotRead;
        if (got == 0)
            break;
        const std::size_t total = bytes->size() + static_cast<std::size_t>(got);
        if (total > maxBytes)
            return TipFileProblem::TooLarge;
        // Room doubles as it fills, up to the limit.
        if (total > bytes->capacity() && !bytes->grow(std::min(std::max(total, bytes->capacity() * 2), maxBytes)))
            return TipFileProblem::TooLarge;
        std::memcpy(bytes->data() + bytes->size(), probe, static_cast<std::size_t>(got));
        bytes->resize(total);
    }
    return std::move(*bytes);
}

} // namespace telvora::tips
