// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settingsstore.h"

#include "platform.h"

#include <QSettings>

namespace telvora {

QString QtSettingsStore::get(const QString &app, const QString &section, const QString &key,
                             const QString &defaultValue)
{
    QSettings settings(platform::settingsFormat(), QSettings::UserScope, app, app);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    // An INI value with a comma reads back as a list; take it as one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool QtSettingsStore::save(const QString &app, const QString &section, const QString &key, const QString &value)
{
    QSettings settings(platform::settingsFormat(), QSettings::UserScope, app, app);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString QtSettingsStore::location(const QString &app) const
{
    return QSettings(platform::settingsFormat(), QSettings::UserScope, app, app).fileName();
}

} // namespace telvora
