// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>

namespace telvora {

// The per-user settings store: texts by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when nothing is stored.
    virtual QString get(const QString &app, const QString &section, const QString &key,
                        const QString &defaultValue) = 0;
    // Keeps the value beyond the end of the program. A store that cannot be
    // written is reported by false; the caller may go on regardless.
    virtual bool save(const QString &app, const QString &section, const QString &key, const QString &value) = 0;
    // Where the application's values are kept, for telling the user; empty
    // when the store has no such place.
    virtual QString location(const QString &) const { return QString(); }
};

// The real store: QSettings, INI format in the user scope on Linux
// ($XDG_CONFIG_HOME/<app>/<app>.ini), the native store on Windows. Every save
// is written through at once.
class QtSettingsStore final : public SettingsStore {
public:
    QString get(const QString &app, const QString &section, const QString &key, const QString &defaultValue) override;
    bool save(const QString &app, const QString &section, const QString &key, const QString &value) override;
    QString location(const QString &app) const override;
};

} // namespace telvora
