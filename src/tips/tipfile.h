// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>

#include <optional>
#include <string>

namespace telvora::tips {

// The whole file in binary, read straight into one buffer; nullopt when it
// cannot be opened or a read fails. The file is closed again on return.
std::optional<std::string> readTipFile(const QString &fileName);

} // namespace telvora::tips
