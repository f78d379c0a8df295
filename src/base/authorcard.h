// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <string_view>

namespace telvora::base {

// The maker's contact details, shown on the splash, the thank-you window, the
// author box and the printed statement. Plainly fictional values: the domain
// is reserved for examples and the number belongs to no subscriber.
struct AuthorCard {
    std::string_view name;
    std::string_view institution;
    std::string_view institutionShort;
    std::string_view institutionInitials;
    std::string_view postalLine;
    std::string_view telephone;
    std::string_view email;
    std::string_view handle;
};

inline constexpr AuthorCard kAuthorCard{
    .name = "Aminah binti Contoh",
    .institution = "Institut Perisian Contoh Malaysia",
    .institutionShort = "Inst. Perisian Contoh",
    .institutionInitials = "IPC",
    .postalLine = "Peti Surat 0000, Contoh",
    .telephone = "00-000 0000",
    .email = "aminah@example.org",
    .handle = "TELVORA",
};

} // namespace telvora::base
