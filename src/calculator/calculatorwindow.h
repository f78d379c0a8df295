// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// KALKULATOR, the working window. Pipeline of every button: field texts ->
// plain C++ (computation, statement) -> field texts or printer. The window
// itself only lays out its controls and wires the clicks.

#include "computation.h"
#include "forms.h"

#include <QPushButton>
#include <array>
#include <functional>

namespace telvora {

class AmountField;

class CalculatorWindow final : public Form {
    Q_OBJECT
public:
    static constexpr const char *Name = "KALKULATOR";

    struct Actions {
        std::function<void(CalculatorWindow &)> printStatement; // "Cetak Data"
        std::function<void(CalculatorWindow &)> printWindow;    // "Cetak Form"
        std::function<void(CalculatorWindow &)> leave;          // "Keluar"
    };

    CalculatorWindow(Forms &forms, Actions actions);
    Q_DISABLE_COPY_MOVE(CalculatorWindow)

    // Field TextN, 1-based.
    AmountField *field(int n) const { return m_fields[static_cast<std::size_t>(n - 1)]; }
    calc::FieldTexts texts() const;
    void setTexts(const calc::FieldTexts &texts);

    // The six buttons by their names Command1..Command6.
    QPushButton *button(int n) const { return m_buttons[static_cast<std::size_t>(n - 1)]; }

    void Command1_Click(); // Kira
    void Command2_Click(); // Pengarang
    void Command3_Click(); // Padam

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createFields();
    void createLabels();
    void createButtons();

    Actions m_actions;
    std::array<AmountField *, calc::kFieldCount> m_fields{};
    std::array<QPushButton *, 6> m_buttons{};
};

// The author box's text: five lines joined by line feeds.
QString authorBoxText();

} // namespace telvora
