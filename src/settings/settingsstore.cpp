// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>

#if defined(_WIN32)
#include <QSettings>
#else
#include "settings/inifile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace telvora::settings {

namespace {
// A value the store could not keep, where, when it knows, and the
// system's reason, when it gave one.
base::Failure notKept(const QString &place, const QString &why = {})
{
    return {base::Failure::Kind::NotKept, place, why};
}
} // namespace

#if !defined(_WIN32)
namespace {

// A file's bytes, when it is a regular file within the cap.
struct Content {
    enum Status { Missing, Read, Unusable } status = Missing;
    std::string bytes;
    mode_t mode = 0;
    int error = 0; // why it is unusable, as an error number
};

// The error number that says why a file in the way is not one to read or
// replace.
int notAFile(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// Reads a regular file (or what a link points to) of at most `cap` bytes.
// Anything else in its place is not opened at all, and the open cannot wait
// (a FIFO put there between the look and the open).
Content readRegular(const std::string &path, long long cap)
{
    Content c;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        c.status = errno == ENOENT ? Content::Missing : Content::Unusable;
        c.error = errno;
        return c;
    }
    c.status = Content::Unusable;
    c.error = !S_ISREG(info.st_mode) ? notAFile(info.st_mode) : EFBIG;
    if (!S_ISREG(info.st_mode) || info.st_size > cap)
        return c;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        c.error = errno;
        return c;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > cap) {
        ::close(fd);
        return c;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || static_cast<long long>(bytes.size()) + got > cap) {
            c.error = got < 0 ? errno : EFBIG;
            ::close(fd);
            return c;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    c.status = Content::Read;
    c.bytes = std::move(bytes);
    c.mode = info.st_mode & 07777;
    return c;
}

bool isDirectory(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The folder, made (private to the user) with every missing folder above
// it, as far up as `existing`, which must be there already.
bool ensureFolder(const std::string &path, const std::string &existing)
{
    if (isDirectory(path))
        return true;
    if (path.size() <= existing.size() || path.compare(0, existing.size(), existing) != 0) {
        errno = ENOENT;
        return false;
    }
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return false;
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    if (!ensureFolder(parent, existing))
        return false;
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    // Made meanwhile by another save, or something else stands there.
    if (isDirectory(path))
        return true;
    errno = ENOTDIR;
    return false;
}

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The temporaries that saves killed half-way left beside `target`: the
// save's own name pattern (".NAME.XXXXXX"), regular files of the user's,
// untouched for a minute (a save under way is never as old).
void removeStaleTemporaries(const std::string &target)
{
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = target.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = "." + target.substr(slash + 1) + ".";
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const bool random = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        struct stat info {};
        if (!random || ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime > 60)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Replaces `target` with `bytes` at once: a new file beside it, written
// whole, then renamed over it. `mode` is kept from the file replaced; a new
// file is the user's alone.
// The system's error number when it could not, else 0.
int replaceFile(const std::string &target, const std::string &bytes, std::optional<mode_t> mode)
{
    const std::size_t slash = target.find_last_of('/');
    std::string temp = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return errno;
    const bool written = (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temp.c_str());
    return error;
}

} // namespace

QString IniFileStore::parentOf(const QString &folder)
{
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/").left(slash == 0 ? 1 : 0) : folder.left(slash);
}

QString IniFileStore::location(const QString &app) const
{
    if (m_root.isEmpty())
        return QString();
    return m_root + QLatin1Char('/') + app + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QString IniFileStore::get(const QString &app, const QString &section, const QString &key, const QString &defaultValue)
{
    const QString file = location(app);
    if (file.isEmpty())
        return defaultValue;
    const Content c = readRegular(QFile::encodeName(file).toStdString(), kMaxBytes);
    if (c.status != Content::Read)
        return defaultValue;
    const auto v = ini::value(c.bytes, section.toStdString(), key.toStdString());
    return v ? QString::fromUtf8(v->data(), static_cast<qsizetype>(v->size())) : defaultValue;
}

std::optional<base::Failure> IniFileStore::save(const QString &app, const QString &section, const QString &key,
                                                const QString &value)
{
    const int error = write(app, section, key, value);
    if (error == 0)
        return std::nullopt;
    return notKept(location(app), error > 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString());
}

std::optional<base::Failure> IniFileStore::readFailure(const QString &app) const
{
    const QString file = location(app);
    struct stat info {};
    if (file.isEmpty() || ::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size <= kMaxBytes)
        return std::nullopt;
    return base::Failure{base::Failure::Kind::NotRead, file, QString::fromLocal8Bit(std::strerror(EFBIG))};
}

int IniFileStore::write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    const QString file = location(app);
    if (file.isEmpty())
        return -1; // no place, so no reason of the system's
    const std::string path = QFile::encodeName(file).toStdString();
    if (!ensureFolder(path.substr(0, path.find_last_of('/')), QFile::encodeName(m_existing).toStdString()))
        return errno;

    // Only a regular file, or a link to one, is ever replaced; a link is
    // followed to the file it names and stays a link.
    std::string target = path;
    struct stat info {};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists && S_ISLNK(info.st_mode)) {
        char *resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            return errno; // a dangling link: nothing is made through it
        target = resolved;
        std::free(resolved); // NOLINT(cppcoreguidelines-no-malloc): realpath's own allocation
    } else if (exists && !S_ISREG(info.st_mode)) {
        return notAFile(info.st_mode);
    }
    const Content old = readRegular(target, kMaxBytes);
    if (old.status == Content::Unusable || (exists && old.status != Content::Read))
        return old.error != 0 ? old.error : ENOENT;
    if (old.status == Content::Read && ::access(target.c_str(), W_OK) != 0)
        return errno;
    const std::string updated =
        ini::withValue(old.bytes, section.toStdString(), key.toStdString(), value.toStdString());
    if (old.status == Content::Read && updated == old.bytes)
        return 0;
    // A value the file's own lines would hide from the next reading (a
    // section of a path within it further on, a line that runs on into
    // the new one) is not kept, however well it is written.
    if (ini::value(updated, section.toStdString(), key.toStdString()) != value.toStdString())
        return EINVAL;
    // A file the next start would not read is not written: the setting
    // would be lost with it.
    if (static_cast<long long>(updated.size()) > kMaxBytes)
        return EFBIG;
    removeStaleTemporaries(target);
    return replaceFile(target, updated, old.status == Content::Read ? std::optional<mode_t>(old.mode) : std::nullopt);
}

std::unique_ptr<SettingsStore> makeUserSettingsStore()
{
    // XDG's configuration folder when it is set (and absolute), else the
    // home folder's .config; without a home folder there is none.
    QString root = qEnvironmentVariable("XDG_CONFIG_HOME");
    const bool xdgRoot = !root.isEmpty() && QDir::isAbsolutePath(root);
    if (!xdgRoot) {
        const QString home = qEnvironmentVariable("HOME");
        root = !home.isEmpty() && QDir::isAbsolutePath(home) && QFileInfo(home).isDir()
                   ? QDir::cleanPath(home) + QStringLiteral("/.config")
                   : QString();
    }
    if (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // XDG's folder is made whole, as far up as it is missing (as Qt's
    // settings make it); .config only in a home folder that is there.
    if (!xdgRoot)
        return std::make_unique<IniFileStore>(root);
    return std::make_unique<IniFileStore>(root, QStringLiteral("/"));
}

#else

QString RegistryStore::get(const QString &app, const QString &section, const QString &key, const QString &defaultValue)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, app, app);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

std::optional<base::Failure> RegistryStore::save(const QString &app, const QString &section, const QString &key,
                                                 const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, app, app);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::AccessError:
        return notKept(location(app), QStringLiteral("access error"));
    case QSettings::FormatError:
        break;
    }
    return notKept(location(app), QStringLiteral("format error"));
}

QString RegistryStore::location(const QString &app) const
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, app, app).fileName();
}

std::unique_ptr<SettingsStore> makeUserSettingsStore()
{
    return std::make_unique<RegistryStore>();
}

#endif

} // namespace telvora::settings
