// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The calculator, the working window. "Kira" and "Padam" take the field
// texts through plain C++ (the computation) and back into the fields; the
// window itself lays out its controls from the table of fields and wires the
// clicks, and what reaches beyond it (printing, leaving) it asks for by a
// signal.

#include "calculator/computation.h"
#include "ui/toplevelwindow.h"

#include <QMessageBox>
#include <QPointer>

#include <array>
#include <vector>

class QPushButton;

namespace telvora::field {
class AmountField;
}
namespace telvora::ui {
class Announcer;
}
namespace telvora::calculator {

class CalculatorWindow final : public ui::TopLevelWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "calculator";

    // The buttons, in their tab order (each a row of the window's table of
    // buttons).
    enum class Button { Compute, Author, Clear, Leave, PrintStatement, PrintWindow };

    CalculatorWindow();
    Q_DISABLE_COPY_MOVE(CalculatorWindow)

    field::AmountField *field(calculator::Field f) const { return m_fields[static_cast<std::size_t>(f)]; }
    calculator::FieldTexts texts() const;
    void setTexts(const calculator::FieldTexts &texts);

    QPushButton *button(Button b) const { return m_buttons[static_cast<std::size_t>(b)]; }

    void compute(); // "Kira"
    // What a screen reader hears after "Kira": the net income and the zakat.
    QString resultsSpoken() const;
    void showAuthor();  // "Pengarang"
    void clearFields(); // "Padam"
    // Tells a screen reader what happened where nothing on screen shows it
    // (a print that went to the printer); see ui::Announcer.
    void announce(const QString &message);
    // Replaces the last message without telling it (ui::Announcer::replace).
    void replaceAnnouncement(const QString &message);
    // The last thing a screen reader was told.
    QString announced() const;
    // Tells the user that an edit of a field was refused, as it would have
    // made the field's text `length` characters long: a box over the
    // window, one at a time, that does not hold up the edit's handler.
    void tellTooLong(qsizetype length);

signals:
    void printStatementRequested(); // "Cetak Data"
    void printWindowRequested();    // "Cetak Form"
    void leaveRequested();          // "Keluar"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createFields();
    void createLabels();
    void createButtons();

    std::array<field::AmountField *, calculator::kFieldCount> m_fields{};
    std::vector<QPushButton *> m_buttons;
    ui::Announcer *m_announcer;
    QPointer<QMessageBox> m_tooLongBox;
};

// The author box's text: five lines joined by line feeds.
QString authorBoxText();

} // namespace telvora::calculator
