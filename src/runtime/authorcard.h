// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <string_view>

namespace telvora {

// The maker's contact details, shown on the splash, the thank-you window, the
// author box and the printed statement. Plainly fictional values: the domain
// is reserved for examples and the number belongs to no subscriber.
struct AuthorCard {
    std::string_view Name;
    std::string_view Institution;
    std::string_view InstitutionShort;
    std::string_view InstitutionInitials;
    std::string_view PostalLine;
    std::string_view Telephone;
    std::string_view Email;
    std::string_view Handle;
};

inline constexpr AuthorCard kAuthorCard{
    .Name = "Aminah binti Contoh",
    .Institution = "Institut Perisian Contoh Malaysia",
    .InstitutionShort = "Inst. Perisian Contoh",
    .InstitutionInitials = "IPC",
    .PostalLine = "Peti Surat 0000, Contoh",
    .Telephone = "00-000 0000",
    .Email = "aminah@example.org",
    .Handle = "TELVORA",
};

} // namespace telvora
