// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Where a document the user keeps as a PDF file goes: the rules of the name,
// apart from the dialog that asks for it.

#include <QString>

#include <functional>

namespace telvora::printing {

// The path with ".pdf" after it, unless it already ends so (in any case).
QString withPdfSuffix(const QString &path);

// Where the save dialog starts: `name` in the documents folder, or in the
// home folder when there is no documents folder (`isFolder` says), or
// `name` alone when neither is known.
QString startingPdfPath(const QString &documents, const QString &home, const QString &name,
                        const std::function<bool(const QString &)> &isFolder);

} // namespace telvora::printing
