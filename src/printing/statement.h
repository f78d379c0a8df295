// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The printed statement: 49 lines of labels and the fourteen field texts as
// they stand (nothing is computed or formatted here), then the author block.

#include "base/authorcard.h"
#include "calculator/computation.h"
#include "printing/printline.h"

#include <vector>

namespace telvora::printing {

inline constexpr const char *kLongRule =
    " --------------------------------------------------------------------------------------";
inline constexpr const char *kShortRule = " -------------------";

// The face and size the statement is printed in.
inline constexpr const char *kStatementFont = "arial";
inline constexpr int kStatementPoints = 10;

std::vector<PrintLine> statementLines(const calculator::FieldTexts &texts, const base::AuthorCard &card);

} // namespace telvora::printing
