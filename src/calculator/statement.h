// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The calculator's statement, the document "Cetak Data" prints: the
// headings of the three sections, under each the label and the text of its
// fields as they stand (nothing is computed or formatted here), then the
// author block; 49 lines with the fourteen fields. It is made of printed
// lines; how they reach a page is the printing's business.

#include "base/authorcard.h"
#include "calculator/fields.h"
#include "printing/printline.h"

#include <string>
#include <vector>

namespace telvora::calculator {

inline constexpr const char *kLongRule =
    " --------------------------------------------------------------------------------------";
inline constexpr const char *kShortRule = " -------------------";

// The statement's words in the language it is printed in: a Malay text of
// the table of fields or of the statement, in the context lupdate files it
// under (kWindowWords, kStatementWords), to the text printed.
using StatementWords = std::string (*)(const char *context, const char *malay);

// The Malay texts as they are.
std::string malayWords(const char *context, const char *malay);

// The texts are taken over (pass them with std::move when they are done
// with): a field may hold megabytes. Only the words are translated; the
// field texts and the author's card are printed as they are.
std::vector<printing::PrintLine> statementLines(FieldTexts texts, const base::AuthorCard &card,
                                                StatementWords words = malayWords);

} // namespace telvora::calculator
