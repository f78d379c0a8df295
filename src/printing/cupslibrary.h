// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The libcups calls the CUPS queue makes (cupsqueue.h), as pointers: the
// library the program opens, or one a test gives in its place.

#include <cups/cups.h>

namespace telvora::printing::cups {

// libcups is opened on the first print rather than at start-up: linking it
// would load it and the libraries it needs (TLS, Kerberos, ...) into every
// run, memory and time spent before the first window.
#define TELVORA_CUPS_FUNCTIONS(F)                                                                                      \
    F(cupsCopyDestInfo)                                                                                                \
    F(cupsCreateDestJob)                                                                                               \
    F(cupsDoRequest)                                                                                                   \
    F(cupsEncryption)                                                                                                  \
    F(cupsFreeDestInfo)                                                                                                \
    F(cupsFreeDests)                                                                                                   \
    F(cupsGetDestMediaDefault)                                                                                         \
    F(cupsGetNamedDest)                                                                                                \
    F(cupsGetResponse)                                                                                                 \
    F(cupsLastError)                                                                                                   \
    F(cupsLastErrorString)                                                                                             \
    F(cupsServer)                                                                                                      \
    F(cupsSetPasswordCB2)                                                                                              \
    F(cupsStartDestDocument)                                                                                           \
    F(cupsUser)                                                                                                        \
    F(cupsWriteRequestData)                                                                                            \
    F(httpAssembleURIf)                                                                                                \
    F(httpClose)                                                                                                       \
    F(httpConnect2)                                                                                                    \
    F(httpGetStatus)                                                                                                   \
    F(httpSetTimeout)                                                                                                  \
    F(httpUpdate)                                                                                                      \
    F(ippAddInteger)                                                                                                   \
    F(ippAddString)                                                                                                    \
    F(ippDelete)                                                                                                       \
    F(ippFindAttribute)                                                                                                \
    F(ippGetInteger)                                                                                                   \
    F(ippGetStatusCode)                                                                                                \
    F(ippNewRequest)                                                                                                   \
    F(ippPort)

struct Library {
// The argument is a name, not an expression: it cannot be parenthesised.
#define TELVORA_CUPS_POINTER(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    TELVORA_CUPS_FUNCTIONS(TELVORA_CUPS_POINTER)
#undef TELVORA_CUPS_POINTER
    bool loaded = false;
};

// From now on the queue's calls go to `library` (all of it set, `loaded`
// true), or again to libcups when null. For tests: set before a print, and
// left in place until it has ended.
void useLibrary(const Library *library);

} // namespace telvora::printing::cups
