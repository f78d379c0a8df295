// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The settings file is one the user did not choose: whatever stands in its
// place, the store neither hangs on it, harms it nor reads more than a little.

#include "settings/settingsstore.h"
#include "widgettest.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace telvora;
using namespace telvora::settings;

namespace {

// Serves as both folder and file name: init() sets up telvora/telvora.ini from it below the
// temporary root.
const QString kApp = QStringLiteral("telvora");
const QString kSection = QStringLiteral("Options");
// The spaces matter: in the file the key stands as Show%20Tips%20at%20Startup, the escaping
// QSettings uses for INI keys.
const QString kKey = QStringLiteral("Show Tips at Startup");

#if !defined(Q_OS_WIN)
// A file that cannot be opened gives a marker instead of an empty array, so a comparison with an
// empty file cannot pass by mistake.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole content and needs the folder to exist. The bytes are flushed when f is
// destroyed on return, so the store sees them in its next call.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
#endif

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

#if !defined(Q_OS_WIN)
    std::unique_ptr<QTemporaryDir> m_root;
    // Declared after m_root, so the store is destroyed before the folder it works in is removed.
    std::unique_ptr<IniFileStore> m_store;
    QString m_file;

    QString get()
    {
        // No test stores the word "default", so getting it back means that the store found no
        // value it would use.
        return m_store->get(kApp, kSection, kKey, QStringLiteral("default"));
    }
    // Whether the value was kept.
    bool save(const char *value)
    {
        // The store returns a failure or nothing; the negation turns "no failure" into true, so
        // save() reads as "was kept".
        return !m_store->save(kApp, kSection, kKey, QString::fromLatin1(value));
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<IniFileStore>(m_root->path());
        // Made by hand because many tests write the file themselves before the store has saved
        // anything.
        QVERIFY(QDir(m_root->path()).mkdir(kApp));
        m_file = m_root->filePath(QStringLiteral("telvora/telvora.ini"));
    }

    void a_new_file_is_made_for_the_user_alone_and_reads_as_qt_reads_it()
    {
        QVERIFY(!QFile::exists(m_file));
        QCOMPARE(get(), QStringLiteral("default"));
        QVERIFY(save("0"));
        QCOMPARE(get(), QStringLiteral("0"));
        // Pins the exact bytes of a new file: one section, one escaped key, a plain line feed at
        // each end and no spaces around the equals sign.
        QCOMPARE(readAll(m_file), QByteArray("[Options]\nShow%20Tips%20at%20Startup=0\n"));
        // Qt gives each class of user its own hex digit, and the last two are group and others.
        // Mode 0600 is 0x6600 and leaves 0 under the mask; 0644 would leave 0x0044.
        QCOMPARE(QFileInfo(m_file).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QSettings(m_file, QSettings::IniFormat).value("Options/Show Tips at Startup").toString(), "0");
        // And what Qt writes, the store reads.
        QSettings(m_file, QSettings::IniFormat).setValue("Options/Show Tips at Startup", "1");
        // The temporary QSettings of the line before writes its change when it is destroyed at the
        // end of that statement, so the file is complete by now.
        QCOMPARE(get(), QStringLiteral("1"));
    }

    // The store reads what Qt's own INI reading (earlier versions of the
    // program) reads from the same file.
    // Each file as a hand edit may leave it, and what a save of "1" makes
    // of it: the value alone replaced, wherever and however it is written.
    void reads_what_qt_reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        // `value`: from the key's '=' to the end of its value.
        const auto row = [](const char *name, const QByteArray &file, const QByteArray &value) {
            QByteArray saved = file;
            const QByteArray key = "Startup";
            const qsizetype at = saved.indexOf(key + value);
            QVERIFY(at >= 0);
            qsizetype blanks = value.indexOf('=') + 1;
            while (blanks < value.size() && (value[blanks] == ' ' || value[blanks] == '\t'))
                ++blanks;
            saved.replace(at + key.size(), value.size(), value.left(blanks) + "1");
            QTest::newRow(name) << file << saved;
        };
        row("a byte-order mark", "\xEF\xBB\xBF[Options]\nShow%20Tips%20at%20Startup=0\n", "=0");
        row("a comment after the value", "[Options]\nShow%20Tips%20at%20Startup=0 ; off\n", "=0");
        row("a comment after the section", "[Options] ; x\nShow%20Tips%20at%20Startup=0\n", "=0");
        row("a quoted value", "[Options]\nShow%20Tips%20at%20Startup=\"0\"\n", "=\"0\"");
        row("line ends of Windows", "[Options]\r\nShow%20Tips%20at%20Startup = 0\r\n", " = 0");
        row("blanks in the brackets", "[ Options ]\nShow%20Tips%20at%20Startup=0\n", "=0");
        row("blanks and a tab in the brackets", "[\tOptions  ]\r\nShow%20Tips%20at%20Startup=0\r\nx=1\r\n", "=0");
        row("a value continued on the next line", "[Options]\nShow%20Tips%20at%20Startup=\\\n0\nx=1\n", "=\\\n0");
        row("a value continued after a line end of Windows", "[Options]\r\nShow%20Tips%20at%20Startup= \\\r\n0\r\n",
            "= \\\r\n0");
        row("a hexadecimal escape", "[Options]\nShow%20Tips%20at%20Startup=\\x30\n", "=\\x30");
        row("an octal escape", "[Options]\nShow%20Tips%20at%20Startup=\\060\n", "=\\060");
        row("a byte array", "[Options]\nShow%20Tips%20at%20Startup=@ByteArray(0)\n", "=@ByteArray(0)");
        row("an unclosed section name", "[Options\nShow%20Tips%20at%20Startup=0\n", "=0");
        row("an unclosed section name and a comment", "[Options ;x\nShow%20Tips%20at%20Startup=0", "=0");
        row("a hexadecimal escape of a leading zero", "[Options]\nShow%20Tips%20at%20Startup=\\x030\n", "=\\x030");
        // An editor that joined files may leave a byte-order mark on any
        // line: Qt drops it from the name it starts.
        row("a byte-order mark before the key", "[Options]\n\xEF\xBB\xBFShow Tips at Startup=0\n", "=0");
        row("a byte-order mark before the later of two keys",
            "[Options]\nShow%20Tips%20at%20Startup=1\n\xEF\xBB\xBFShow%20Tips%20at%20Startup=0\n", "=0");
        row("a byte-order mark in the brackets", "[\xEF\xBB\xBFOptions]\nShow%20Tips%20at%20Startup=0\n", "=0");
        // The int 0 as Qt writes a QVariant it has no text for.
        row("an int in Qt's binary form", "[Options]\nShow%20Tips%20at%20Startup=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0)\n",
            "=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0)");
        row("a string in Qt's binary form",
            "[Options]\nShow%20Tips%20at%20Startup=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x30)\n",
            "=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x30)");
    }
    void reads_what_qt_reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        QVERIFY(writeFile(m_file, file));
        const QString qt = QSettings(m_file, QSettings::IniFormat).value("Options/Show Tips at Startup").toString();
        QCOMPARE(qt, QStringLiteral("0"));
        QCOMPARE(get(), qt);
        QVERIFY(save("1"));
        QCOMPARE(readAll(m_file), saved);
        QCOMPARE(get(), QStringLiteral("1"));
        // Read afresh under a name Qt has not read before (it keeps what it
        // read of a file).
        const QString copy = m_root->filePath(QStringLiteral("saved.ini"));
        QVERIFY(QFile::copy(m_file, copy));
        QCOMPARE(QSettings(copy, QSettings::IniFormat).value("Options/Show Tips at Startup").toString(), "1");
    }

    // A value of another type than a string, as Qt writes it in its binary
    // form, reads as the text Qt makes of it.
    void reads_a_value_in_qts_binary_form_as_qt_reads_it_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("int 1") << QByteArray("\\0\\0\\0\\x2\\0\\0\\0\\x1") << "1";
        QTest::newRow("int -2") << QByteArray("\\0\\0\\0\\x2\\xff\\xff\\xff\\xfe") << "-2";
        // The ')' is the last byte of a number cut short.
        QTest::newRow("int cut short") << QByteArray("\\0\\0\\0\\x2\\0\\0\\0") << "41";
        QTest::newRow("int with no bytes") << QByteArray("\\0\\0\\0\\x2") << "0";
        QTest::newRow("a code unit beyond Latin-1") << QByteArray("\\0\\0\\0\\x2\\0\\0\\x1\\x100") << "319";
        QTest::newRow("bool") << QByteArray("\\0\\0\\0\\x1\\x1") << "true";
        QTest::newRow("uint") << QByteArray("\\0\\0\\0\\x3\\xff\\xff\\xff\\xff") << "4294967295";
        QTest::newRow("long long") << QByteArray("\\0\\0\\0\\x4\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff") << "-1";
        QTest::newRow("unsigned long long")
            << QByteArray("\\0\\0\\0\\x5\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff") << "18446744073709551615";
        QTest::newRow("long") << QByteArray("\\0\\0\\0\\x20\\0\\0\\0\\0\\0\\0\\0\\x5") << "5";
        QTest::newRow("short, as Qt 4 numbered it") << QByteArray("\\0\\0\\0\\x82\\xff\\xfb") << "-5";
        QTest::newRow("unsigned short") << QByteArray("\\0\\0\\0\\x24\\xff\\xff") << "65535";
        QTest::newRow("a string with a pair of surrogates")
            << QByteArray("\\0\\0\\0\\n\\0\\0\\0\\x4\\xd8\\x3d\\xde\\0") << QStringLiteral("\U0001F600");
        QTest::newRow("a string cut short") << QByteArray("\\0\\0\\0\\n\\0\\0\\0\\x3\\0\\x30") << "";
        QTest::newRow("a byte array") << QByteArray("\\0\\0\\0\\f\\0\\0\\0\\x2\\xc3\\xa9") << QStringLiteral("\u00e9");
        QTest::newRow("no type") << QByteArray("\\0\\0\\0\\0\\0\\0\\0\\0") << "";
    }
    void reads_a_value_in_qts_binary_form_as_qt_reads_it()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QVERIFY(writeFile(m_file, "[Options]\nShow%20Tips%20at%20Startup=@Variant(" + value + ")\n"));
        QCOMPARE(QSettings(m_file, QSettings::IniFormat).value("Options/Show Tips at Startup").toString(), text);
        QCOMPARE(get(), text);
    }

    // Where Qt finds no value, none is read either: a section between
    // "Options" and the key's own path hides it from Qt.
    void reads_no_value_where_qt_finds_none_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("blanks before the section") << QByteArray("\v[Options]\nShow%20Tips%20at%20Startup=0\n");
        QTest::newRow("a section within Options")
            << QByteArray("[Options]\nShow%20Tips%20at%20Startup=0\n[Options\\Colours]\nx=1\n");
        QTest::newRow("a key outside the section") << QByteArray("Options\\Show%20Tips%20at%20Startup=0\n");
        QTest::newRow("in a comment") << QByteArray("[Options]\n ; Show%20Tips%20at%20Startup=0\n");
        // Only one mark, and only where the name starts.
        QTest::newRow("two byte-order marks before the key")
            << QByteArray("[Options]\n\xEF\xBB\xBF\xEF\xBB\xBFShow Tips at Startup=0\n");
        QTest::newRow("a blank after the byte-order mark")
            << QByteArray("[Options]\n\xEF\xBB\xBF Show Tips at Startup=0\n");
        QTest::newRow("a byte-order mark before a later section")
            << QByteArray("[A]\nx=1\n\xEF\xBB\xBF[Options]\nShow%20Tips%20at%20Startup=0\n");
    }
    void reads_no_value_where_qt_finds_none()
    {
        QFETCH(QByteArray, file);
        QVERIFY(writeFile(m_file, file));
        QVERIFY(!QSettings(m_file, QSettings::IniFormat).contains("Options/Show Tips at Startup"));
        QCOMPARE(get(), QStringLiteral("default"));
    }

    // A value the file would hide even once written is not kept: the save
    // fails (and is told) and the file stays as it was.
    void a_value_the_file_would_hide_is_not_kept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a section within Options") << QByteArray("[Options]\nx=1\n[Options\\Colours]\ny=2\n");
        QTest::newRow("a last line that runs on") << QByteArray("[Options]\nx=1\\");
    }
    void a_value_the_file_would_hide_is_not_kept()
    {
        QFETCH(QByteArray, file);
        QVERIFY(writeFile(m_file, file));
        QVERIFY(!save("0"));
        QCOMPARE(readAll(m_file), file);
        QCOMPARE(get(), QStringLiteral("default"));
    }

    void a_save_keeps_every_other_byte_and_the_mode()
    {
        // The bytes \xe9, \xff and \xfe are not valid UTF-8 here, so a save that decoded the file
        // to text and encoded it again would change them. The line ends and the spaces around the
        // equals sign would show a rewrite as well.
        const QByteArray before = "; kept\r\n[Other]\r\nname=caf\xe9 \xff\xfe\r\n\r\n[Options]\r\n"
                                  "Show%20Tips%20at%20Startup = 1\r\nx=y\r\n";
        QVERIFY(writeFile(m_file, before));
        // Lets the group read, unlike the user-only mode of a new file, so a replacement that did
        // not take over the old mode would be noticed.
        QVERIFY(::chmod(QFile::encodeName(m_file).constData(), 0640) == 0);
        struct stat old {};
        QVERIFY(::stat(QFile::encodeName(m_file).constData(), &old) == 0);
        QVERIFY(save("0"));
        QByteArray expected = before;
        // One digit is the whole expected difference; the bytes before and after it must be the
        // same.
        expected.replace("Startup = 1", "Startup = 0");
        QCOMPARE(readAll(m_file), expected);
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(m_file).constData(), &info) == 0);
        // The mask drops the file type from st_mode and leaves the permission bits with setuid,
        // setgid and sticky.
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        // Replaced whole, never rewritten in place: a reader of the old file
        // never sees half of the new one.
        QVERIFY(info.st_ino != old.st_ino);
        // The same value again writes nothing.
        const QDateTime written = QFileInfo(m_file).lastModified();
        // Gives the clock time to move on, so that a needless second write would get a different
        // modification time.
        QTest::qWait(20);
        QVERIFY(save("0"));
        QCOMPARE(QFileInfo(m_file).lastModified(), written);
    }

    // The target lies outside the program's folder. Putting a new file at m_file itself would turn
    // the link into a regular file and leave elsewhere.ini with the old value, so both ends are
    // checked.
    void a_link_to_a_file_is_written_through_and_stays_a_link()
    {
        const QString real = m_root->filePath(QStringLiteral("elsewhere.ini"));
        QVERIFY(writeFile(real, "[Options]\nShow%20Tips%20at%20Startup=1\n"));
        QVERIFY(QFile::link(real, m_file));
        QVERIFY(save("0"));
        QVERIFY(QFileInfo(m_file).isSymLink());
        QCOMPARE(readAll(real), QByteArray("[Options]\nShow%20Tips%20at%20Startup=0\n"));
        QCOMPARE(get(), QStringLiteral("0"));
    }

    // Nothing but a regular file is read or replaced; none of these hangs.
    void what_is_not_a_regular_file_is_neither_read_nor_replaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a device") << "device";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a dangling link") << "dangling";
    }
    void what_is_not_a_regular_file_is_neither_read_nor_replaced()
    {
        QFETCH(QString, kind);
        // The system calls below take the path as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray path = QFile::encodeName(m_file);
        if (kind == "fifo")
            QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        else if (kind == "device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_file));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(m_file));
        else
            QVERIFY(QFile::link(m_root->filePath(QStringLiteral("gone.ini")), m_file));
        // lstat looks at the link itself. stat would describe /dev/zero for the device row and
        // fail for the dangling link.
        struct stat before {};
        QVERIFY(::lstat(path.constData(), &before) == 0);
        // Not even opened: an open is what could wait, or start a device.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        // Only the FIFO row is watched for opens. The other rows, or a watch that could not be
        // added, rely on the checks of the result and of the inode.
        const bool watched = kind == "fifo" && ::inotify_add_watch(watch, path.constData(), IN_OPEN) >= 0;
        QCOMPARE(get(), QStringLiteral("default"));
        QVERIFY(!save("0"));
        if (watched) {
            char events[4096];
            // The descriptor is non-blocking, so a read with no event queued returns -1 at once
            // instead of waiting.
            QCOMPARE(::read(watch, events, sizeof events), ssize_t(-1)); // none: the FIFO was never opened
        }
        struct stat after {};
        QVERIFY(::lstat(path.constData(), &after) == 0);
        // st_mode holds the file type too, so this also shows that a FIFO is still a FIFO and a
        // link still a link.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // A save that followed the dangling link would have created its target.
        QVERIFY(!QFile::exists(m_root->filePath(QStringLiteral("gone.ini"))));
        // No temporary or lock file may stay behind after the refused save. The System filter is
        // needed because QDir otherwise leaves FIFOs and broken links out of the list.
        QCOMPARE(QDir(m_root->filePath(kApp))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("telvora.ini")});
    }

    void a_file_of_a_mebibyte_is_read()
    {
        const QByteArray tail = "\n[Options]\nShow%20Tips%20at%20Startup=0\n";
        // The semicolons form one long comment line, which the line feed at the start of the tail
        // ends. The tail has 40 bytes, so kMaxBytes - 40 semicolons bring the file to exactly
        // kMaxBytes, the largest size still read.
        QByteArray file(IniFileStore::kMaxBytes - tail.size(), ';');
        file += tail;
        QCOMPARE(file.size(), qsizetype(IniFileStore::kMaxBytes));
        QVERIFY(writeFile(m_file, file));
        QCOMPARE(get(), QStringLiteral("0"));
    }

    // A save whose file would pass the cap is refused, and the file stays
    // as it was, readable.
    void a_save_that_would_pass_the_cap_is_refused()
    {
        const QByteArray tail = "\n[Options]\nShow%20Tips%20at%20Startup=0\n";
        // Starts one byte below the cap, so the length of the value alone decides: "1" keeps the
        // size, "10" reaches the cap and "100" would pass it.
        QByteArray file(IniFileStore::kMaxBytes - tail.size() - 1, ';');
        file += tail;
        QVERIFY(writeFile(m_file, file));
        QVERIFY(save("1"));    // the same size: kept
        QVERIFY(save("10"));   // the cap itself: kept
        QVERIFY(!save("100")); // a byte over
        QCOMPARE(get(), QStringLiteral("10"));
        QCOMPARE(readAll(m_file).size(), qsizetype(IniFileStore::kMaxBytes));
    }

    // A save removes what saves killed half-way left: files of its own
    // pattern, regular, the user's, older than a minute; nothing else.
    void a_save_clears_the_temporaries_of_killed_saves()
    {
        const QDir folder(m_root->filePath(kApp));
        // The pattern is the file's name with a leading dot, then a dot and six letters or digits.
        const QStringList stale = {".telvora.ini.a1B2c3", ".telvora.ini.zzzzzz"};
        // The first name fits the pattern but stays new. The others differ from it in one way
        // each: eight characters at the end, another file's name, no leading dot.
        const QStringList kept = {".telvora.ini.fresh1", ".telvora.ini.toolong1", ".other.ini.a1B2c3",
                                  "telvora.ini.a1B2c3"};
        for (const QString &name : stale + kept)
            QVERIFY(writeFile(folder.filePath(name), "x"));
        QVERIFY(folder.mkdir(QStringLiteral(".telvora.ini.dir123")));
        // Ten minutes back, well beyond the minute after which a leftover may go.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-600);
        // fresh1 is left out here, so its age alone keeps it. The other kept files are made as old
        // as the stale ones, so only their names can save them.
        for (const QString &name :
             stale + QStringList{".telvora.ini.toolong1", ".other.ini.a1B2c3", "telvora.ini.a1B2c3"}) {
            QFile f(folder.filePath(name));
            // setFileTime works on an open file only, and ReadWrite opens it without cutting its
            // content.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QVERIFY(save("0"));
        for (const QString &name : stale)
            QVERIFY2(!folder.exists(name), qPrintable(name));
        for (const QString &name : kept + QStringList{".telvora.ini.dir123"})
            QVERIFY2(folder.exists(name), qPrintable(name));
    }

    void a_file_beyond_a_mebibyte_counts_as_none_and_is_left_alone()
    {
        // The valid setting begins just past the cap. A save that worked from a cut-off reading
        // would lose it, which the comparison of all bytes at the end would show.
        QByteArray big(IniFileStore::kMaxBytes, ';');
        big += "\n[Options]\nShow%20Tips%20at%20Startup=0\n";
        QVERIFY(writeFile(m_file, big));
        QCOMPARE(get(), QStringLiteral("default"));
        QVERIFY(!save("1"));
        QCOMPARE(readAll(m_file), big);
    }

    // Such a file is there but not read: the store says so, once asked,
    // where it is; a file within the cap, or none, is no failure.
    void a_file_beyond_a_mebibyte_is_a_failure_to_read()
    {
        QVERIFY(!m_store->readFailure(kApp));
        QVERIFY(writeFile(m_file, QByteArray(IniFileStore::kMaxBytes, ';')));
        QVERIFY(!m_store->readFailure(kApp));
        QVERIFY(writeFile(m_file, QByteArray(IniFileStore::kMaxBytes + 1, ';')));
        const auto failure = m_store->readFailure(kApp);
        QVERIFY(failure);
        QCOMPARE(failure->kind, telvora::base::Failure::Kind::NotRead);
        QCOMPARE(failure->where, m_file);
    }

    // A save that fails keeps the system's own reason beside the place.
    void a_failed_save_says_the_systems_reason_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("error");
        QTest::newRow("no folder to make it in") << QStringLiteral("/nonexistent/nowhere/.config") << ENOENT;
        QTest::newRow("a file where a folder goes") << QStringLiteral("file") << ENOTDIR;
        QTest::newRow("a folder where the file goes") << QStringLiteral("folder") << EISDIR;
    }
    void a_failed_save_says_the_systems_reason()
    {
        QFETCH(QString, root);
        QFETCH(int, error);
        if (root == "file") {
            root = m_root->filePath(QStringLiteral("blocker"));
            QVERIFY(writeFile(root, "x"));
        } else if (root == "folder") {
            root = m_root->path();
            QVERIFY(QDir().mkdir(m_file));
        }
        IniFileStore store(root);
        const auto failure = store.save(kApp, kSection, kKey, QStringLiteral("0"));
        QVERIFY(failure);
        QCOMPARE(failure->kind, telvora::base::Failure::Kind::NotKept);
        QCOMPARE(failure->where, store.location(kApp));
        QCOMPARE(failure->why, QString::fromLocal8Bit(std::strerror(error)));
    }

    // The mere existence of the lock file must not count as a lock held by someone. The save goes
    // through and leaves the file in place, still empty.
    void a_lock_left_by_a_killed_save_is_no_reason_to_wait()
    {
        const QString lock = m_file + QStringLiteral(".lock");
        QVERIFY(writeFile(lock, QByteArray()));
        QVERIFY(save("0"));
        QCOMPARE(get(), QStringLiteral("0"));
        QVERIFY(QFile::exists(lock));
        QCOMPARE(readAll(lock), QByteArray());
    }

    void a_read_only_file_or_folder_is_not_written()
    {
        if (::geteuid() == 0)
            QSKIP("root writes whatever the modes say");
        QVERIFY(writeFile(m_file, "[Options]\nShow%20Tips%20at%20Startup=1\n"));
        // Only the file is read-only; the folder stays writable, so replacing the file by a rename
        // would succeed. The store therefore has to respect the file's own mode.
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner));
        QVERIFY(!save("0"));
        QCOMPARE(get(), QStringLiteral("1"));
    }

    void no_folder_is_made_where_there_is_no_home()
    {
        IniFileStore nowhere(QStringLiteral("/nonexistent/nowhere/.config"));
        const auto notKept = nowhere.save(kApp, kSection, kKey, QStringLiteral("0"));
        QVERIFY(notKept);
        QCOMPARE(notKept->kind, telvora::base::Failure::Kind::NotKept);
        QCOMPARE(notKept->where, nowhere.location(kApp));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent")));
        IniFileStore none{QString()};
        const auto nowhereAtAll = none.save(kApp, kSection, kKey, QStringLiteral("0"));
        QVERIFY(nowhereAtAll);
        QCOMPARE(nowhereAtAll->kind, telvora::base::Failure::Kind::NotKept);
        QCOMPARE(nowhereAtAll->where, QString());
        QCOMPARE(none.get(kApp, kSection, kKey, QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(none.location(kApp), QString());

        // The user's store: XDG's folder, else the home's .config, else none.
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray home = qgetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        const QString unset = makeUserSettingsStore()->location(kApp);
        qputenv("HOME", "/nonexistent/nowhere");
        const QString missingHome = makeUserSettingsStore()->location(kApp);
        qputenv("HOME", m_root->path().toLocal8Bit());
        const QString inHome = makeUserSettingsStore()->location(kApp);
        qputenv("XDG_CONFIG_HOME", "relative/path");
        const QString relative = makeUserSettingsStore()->location(kApp);
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", home);
        QCOMPARE(unset, QString());
        QCOMPARE(missingHome, QString());
        QCOMPARE(inHome, m_root->path() + QStringLiteral("/.config/telvora/telvora.ini"));
        QCOMPARE(relative, inHome);

        // Below an existing home the configuration folder is made.
        IniFileStore below(m_root->path() + QStringLiteral("/.config"));
        QVERIFY(!below.save(kApp, kSection, kKey, QStringLiteral("0")));
        QCOMPARE(below.get(kApp, kSection, kKey, QStringLiteral("1")), QStringLiteral("0"));
    }

    // XDG's folder is made whole when missing, as Qt's settings make it,
    // every folder made for the user alone; the folders that were there
    // keep their modes.
    void a_missing_configuration_folder_is_made_whole()
    {
        const QString xdg = m_root->filePath(QStringLiteral("nothere/deeper"));
        QVERIFY(::chmod(QFile::encodeName(m_root->path()).constData(), 0755) == 0);
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg));
        const auto restore = qScopeGuard([&oldXdg] { qputenv("XDG_CONFIG_HOME", oldXdg); });
        const auto store = makeUserSettingsStore();
        QCOMPARE(store->location(kApp), xdg + QStringLiteral("/telvora/telvora.ini"));
        QVERIFY(!store->save(kApp, kSection, kKey, QStringLiteral("0")));
        QCOMPARE(store->get(kApp, kSection, kKey, QStringLiteral("1")), QStringLiteral("0"));
        QCOMPARE(
            QSettings(store->location(kApp), QSettings::IniFormat).value("Options/Show Tips at Startup").toString(),
            "0");
        for (const char *made : {"nothere", "nothere/deeper", "nothere/deeper/telvora"}) {
            struct stat info {};
            QVERIFY(::stat(QFile::encodeName(m_root->filePath(QString::fromLatin1(made))).constData(), &info) == 0);
            QVERIFY2(S_ISDIR(info.st_mode) && (info.st_mode & 07777) == 0700, made);
            QCOMPARE(info.st_uid, ::geteuid());
        }
        struct stat root {};
        QVERIFY(::stat(QFile::encodeName(m_root->path()).constData(), &root) == 0);
        QCOMPARE(root.st_mode & 07777, mode_t(0755));
    }
#else
private slots:
    void the_registry_is_the_store_here()
    {
        QSKIP("Windows keeps the setting in the registry");
    }
#endif
};

TELVORA_WIDGET_TEST_MAIN(SettingsStoreTest)
#include "settingsstore_test.moc"
