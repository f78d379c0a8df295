// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/pdfpath.h"

#include <gtest/gtest.h>

#include <set>

using namespace telvora::printing;

namespace {

// Checks the two steps that give a PDF its path. withPdfSuffix runs over a table of chosen and
// saved names, compared as whole paths, so a change to the folder part would fail too.
// startingPdfPath gets two folders, a file name and a predicate that stands in for the disk, so no
// real folder has to exist and the order of the fallbacks is tested by changing the predicate's
// answers.
struct SuffixCase {
    const char *chosen;
    const char *saved;
};

class PdfSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(PdfSuffix, is_added_only_where_the_name_lacks_it)
{
    EXPECT_EQ(withPdfSuffix(QString::fromUtf8(GetParam().chosen)), QString::fromUtf8(GetParam().saved));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, PdfSuffix, ::testing::Values(
    SuffixCase{"/home/aminah/Dokumen/Penyata Zakat",     "/home/aminah/Dokumen/Penyata Zakat.pdf"},
    SuffixCase{"/home/aminah/Dokumen/Penyata Zakat.pdf", "/home/aminah/Dokumen/Penyata Zakat.pdf"},
    SuffixCase{"/home/aminah/Penyata.PDF",               "/home/aminah/Penyata.PDF"},
    // Another suffix is part of the name.
    SuffixCase{"/home/aminah/Penyata 2026.01",           "/home/aminah/Penyata 2026.01.pdf"},
    SuffixCase{"/home/aminah/penyata.txt",               "/home/aminah/penyata.txt.pdf"},
    SuffixCase{"/home/aminah/penyata.pdf.txt",           "/home/aminah/penyata.pdf.txt.pdf"},
    // Only the suffix: a name before it.
    SuffixCase{"/home/aminah/.pdf",                      "/home/aminah/.pdf.pdf"},
    SuffixCase{"/home/aminah.pdf/Penyata",               "/home/aminah.pdf/Penyata.pdf"},
    SuffixCase{"C:/Users/Aminah/Documents/Penyata Zakat", "C:/Users/Aminah/Documents/Penyata Zakat.pdf"},
    SuffixCase{"Penyata Zakat ✓",                        "Penyata Zakat ✓.pdf"}));
// clang-format on

TEST(StartingPdfPath, is_the_documents_folder_then_home_then_the_name_alone)
{
    const QString name = QStringLiteral("Penyata Zakat.pdf");
    const QString documents = QStringLiteral("/home/aminah/Documents");
    const QString home = QStringLiteral("/home/aminah");
    const auto folders = [](std::set<QString> present) {
        // The predicate keeps its own copy of the set, so it stays valid after the call that made
        // it has returned.
        return [present](const QString &f) { return present.count(f) != 0; };
    };
    EXPECT_EQ(startingPdfPath(documents, home, name, folders({documents, home})),
              QStringLiteral("/home/aminah/Documents/Penyata Zakat.pdf"));
    EXPECT_EQ(startingPdfPath(documents, home, name, folders({home})),
              QStringLiteral("/home/aminah/Penyata Zakat.pdf"));
    EXPECT_EQ(startingPdfPath(documents, home, name, folders({})), name);
    // Here the predicate says yes even to an empty folder name, and still the bare name must come
    // back: joining the two with a slash would give a path at the root, /Penyata Zakat.pdf.
    EXPECT_EQ(startingPdfPath(QString(), QString(), name, folders({QString()})), name);
    // A folder given with its slash gets no second one.
    EXPECT_EQ(startingPdfPath(QStringLiteral("C:/"), home, name, folders({QStringLiteral("C:/")})),
              QStringLiteral("C:/Penyata Zakat.pdf"));
}

} // namespace
