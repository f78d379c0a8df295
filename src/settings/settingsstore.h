// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/failure.h"

#include <QString>

#include <memory>
#include <optional>

namespace telvora::settings {

// The per-user settings store: texts by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultValue when nothing is stored.
    virtual QString get(const QString &app, const QString &section, const QString &key,
                        const QString &defaultValue) = 0;
    // Keeps the value beyond the end of the program. A store that cannot
    // fails with NotKept, the place it could not write, when it has one,
    // and the system's reason; the caller may go on regardless.
    virtual std::optional<base::Failure> save(const QString &app, const QString &section, const QString &key,
                                              const QString &value) = 0;
    // Where the application's values are kept, for telling the user; empty
    // when the store has no such place.
    virtual QString location(const QString &) const { return QString(); }
    // Why the application's values, which may be there, could not be read
    // (get() then gives the defaults): nothing when they could.
    virtual std::optional<base::Failure> readFailure(const QString &) const { return std::nullopt; }
};

// The store of the user running the program: an INI file in the user's
// configuration folder on Linux ($XDG_CONFIG_HOME/<app>/<app>.ini, or
// ~/.config/...), the registry on Windows.
std::unique_ptr<SettingsStore> makeUserSettingsStore();

#if !defined(_WIN32)
// <root>/<app>/<app>.ini, written as Qt's INI settings write it. The file is
// one the user did not choose, so it is read only when it is a regular file
// (or a link to one) of at most 1 MiB, without waiting on anything else in
// its place; a save goes only to such a file or to a new one, through a new
// file of the user's own that replaces it at once, and keeps every other
// byte of it. An empty root (no home folder) stores nothing. The folders
// that are missing on the way to the file are made, each for the user
// alone, below `existing`, which must be there: by default the root's own
// parent folder.
class IniFileStore final : public SettingsStore {
public:
    explicit IniFileStore(const QString &root) : IniFileStore(root, parentOf(root)) {}
    IniFileStore(QString root, QString existing) : m_root(std::move(root)), m_existing(std::move(existing)) {}
    QString get(const QString &app, const QString &section, const QString &key, const QString &defaultValue) override;
    std::optional<base::Failure> save(const QString &app, const QString &section, const QString &key,
                                      const QString &value) override;
    QString location(const QString &app) const override;
    // A file over the cap is there but not read.
    std::optional<base::Failure> readFailure(const QString &app) const override;

    static constexpr long long kMaxBytes = 1 << 20;

private:
    // The system's error number when the value could not be kept, else 0.
    int write(const QString &app, const QString &section, const QString &key, const QString &value);
    static QString parentOf(const QString &folder);

    QString m_root;
    QString m_existing;
};
#else
// The registry, through QSettings' native format on Windows.
class RegistryStore final : public SettingsStore {
public:
    QString get(const QString &app, const QString &section, const QString &key, const QString &defaultValue) override;
    std::optional<base::Failure> save(const QString &app, const QString &section, const QString &key,
                                      const QString &value) override;
    QString location(const QString &app) const override;
};
#endif

} // namespace telvora::settings
