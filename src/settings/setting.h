// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/failure.h"
#include "settings/settingsstore.h"
#include "settings/storedinteger.h"

#include <QString>

#include <optional>
#include <utility>

namespace telvora::settings {

// How a setting's value is kept as text.
template <typename T> struct SettingText;

// A switch: kept as "1" or "0", read back as a decimal 32-bit integer
// (0 off, any other number on).
template <> struct SettingText<bool> {
    static std::optional<bool> read(const QString &text) { return switchFromText(text.toStdString()); }
    static QString write(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
};

// One setting of the program: kept in a store under the application's
// name, its section and its key, with the value it has when nothing is
// stored or what is stored does not read as a T.
template <typename T> class Setting {
public:
    Setting(SettingsStore &store, QString app, QString section, QString key, T defaultValue)
        : m_store(&store), m_app(std::move(app)), m_section(std::move(section)), m_key(std::move(key)),
          m_default(std::move(defaultValue))
    {}

    T value() const
    {
        const QString text = m_store->get(m_app, m_section, m_key, SettingText<T>::write(m_default));
        return SettingText<T>::read(text).value_or(m_default);
    }
    // Why a value that may be stored could not be read (its file is too
    // large); value() then gives the default.
    std::optional<base::Failure> readFailure() const { return m_store->readFailure(m_app); }
    // Keeps the value beyond the end of the program, or says why it could
    // not.
    std::optional<base::Failure> setValue(const T &value)
    {
        return m_store->save(m_app, m_section, m_key, SettingText<T>::write(value));
    }

private:
    SettingsStore *m_store;
    QString m_app;
    QString m_section;
    QString m_key;
    T m_default;
};

} // namespace telvora::settings
