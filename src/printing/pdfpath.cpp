// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/pdfpath.h"

namespace telvora::printing {

QString withPdfSuffix(const QString &path)
{
    static const QString suffix = QStringLiteral(".pdf");
    // A name that is only the suffix (".pdf") is a hidden file with no
    // name of its own: it gets one.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype nameLength = path.size() - slash - 1;
    if (nameLength > suffix.size() && path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString startingPdfPath(const QString &documents, const QString &home, const QString &name,
                        const std::function<bool(const QString &)> &isFolder)
{
    for (const QString &folder : {documents, home}) {
        if (!folder.isEmpty() && isFolder(folder))
            return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + name;
    }
    return name;
}

} // namespace telvora::printing
