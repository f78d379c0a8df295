// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The printed statement: the headings of the three sections, under each the
// label and the text of its fields as they stand (nothing is computed or
// formatted here), then the author block; 49 lines with the fourteen fields.

#include "base/authorcard.h"
#include "calculator/fields.h"
#include "printing/printline.h"

#include <vector>

namespace telvora::printing {

inline constexpr const char *kLongRule =
    " --------------------------------------------------------------------------------------";
inline constexpr const char *kShortRule = " -------------------";

// The face and size the statement is printed in.
inline constexpr const char *kStatementFont = "arial";
inline constexpr int kStatementPoints = 10;

// The texts are taken over (pass them with std::move when they are done
// with): a field may hold megabytes.
std::vector<PrintLine> statementLines(calculator::FieldTexts texts, const base::AuthorCard &card);

} // namespace telvora::printing
