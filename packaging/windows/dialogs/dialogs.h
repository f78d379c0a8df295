// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The installer's own dialogs, whose every text (the buttons' too) the
// installer gives in the language the user reads.
#define TELVORA_DIALOG_LANGUAGE 100
#define TELVORA_DIALOG_QUESTION 101
#define TELVORA_DIALOG_CHOICE 102
#define TELVORA_CONTROL_ICON 1000
#define TELVORA_CONTROL_TEXT 1001
#define TELVORA_CONTROL_LANGUAGES 1002
// The choice's buttons, left to right.
#define TELVORA_CONTROL_ANSWER_FIRST 1101
#define TELVORA_ANSWERS_AT_MOST 3
