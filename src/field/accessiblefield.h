// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

class QAccessibleEvent;

namespace telvora::field {

// What a screen reader reads and edits in an amount field: the whole text,
// the caret and the selection, as for any line edit. Installed once, by the
// first field made.
void installAccessibleField();

// Sends the event to a screen reader, when one listens.
void notifyAccessibility(QAccessibleEvent *event);

} // namespace telvora::field
