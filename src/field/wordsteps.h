// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QStringView>

namespace telvora::field {

// Where Ctrl+Right and Ctrl+Left stop, as in a line edit: over a run of
// punctuation, or of other characters that are not blanks, and then over
// the blanks after it (before it, going left). The search goes as far as
// the word reaches, however long, and costs only that.
int nextWordBoundary(QStringView text, int position);
int previousWordBoundary(QStringView text, int position);

} // namespace telvora::field
