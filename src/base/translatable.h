// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Qt's mark for a text that lupdate collects and the window that shows it
// translates (QCoreApplication::translate with the same context), for the
// code that does without Qt: the texts stay in the source language there,
// and tests read them so. Defined exactly as Qt defines it, so that a file
// that includes Qt as well sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
