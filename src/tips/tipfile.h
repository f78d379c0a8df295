// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "tips/tipbook.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace telvora::tips {

// The largest tip file the program holds: 1 GiB.
inline constexpr std::size_t kMaxTipFileBytes = std::size_t(1) << 30;

// Where the tip file of a directory is: TIPOFDAY.TXT, or, when no file has
// that exact name, the one file whose name matches it ignoring case (as a
// file copied from a case-blind file system may be named). The exact name
// when there is none, or more than one; the empty name for no directory.
QString findTipFile(const QString &directory);

// Why a tip file was not read: it could not be opened or a read failed, or
// it is too large to hold (more than the limit, or than the memory that
// can be had).
enum class TipFileProblem { NotRead, TooLarge };

// The whole file in binary, read in bounded chunks straight into one buffer,
// or why it was not: too large when it holds more than maxBytes (a file that
// reads on without end stops there) or its memory cannot be had. The file
// is closed again on return.
std::variant<TipBytes, TipFileProblem> readTipFile(const QString &fileName, std::size_t maxBytes = kMaxTipFileBytes);

} // namespace telvora::tips
