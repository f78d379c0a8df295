// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "platform/platform.h"
#include "settings/settingsstore.h"
#include "tips/tipfile.h"
#include "tips/tiptext.h"
#include "tips/tipwindow.h"
#include "ui/screenreader.h"
#include "widgettest.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#include <variant>

#if !defined(Q_OS_WIN)
#include <sys/resource.h>
#endif

using namespace telvora;
using namespace telvora::app;
using namespace telvora::base;
using namespace telvora::settings;
using namespace telvora::tips;
using namespace telvora::ui;

namespace {

// Records every get and save; holds the values in memory.
class RecordingStore final : public SettingsStore {
public:
    // The application name is ignored. Section and key are joined with a slash, so a value set
    // under kKey is the one the window's setting finds; a key not held gives `def`.
    QString get(const QString &, const QString &section, const QString &key, const QString &def) override
    {
        ++gets;
        return values.value(section + '/' + key, def);
    }
    std::optional<Failure> save(const QString &, const QString &section, const QString &key,
                                const QString &value) override
    {
        // Only the value is logged, in call order, so a test can compare a whole history such as
        // "1" then "0". An empty optional means the save succeeded.
        saves << value;
        values[section + '/' + key] = value;
        return std::nullopt;
    }
    QHash<QString, QString> values;
    QStringList saves;
    int gets = 0;
};

// Works both as a key of RecordingStore's hash and as a QSettings key, where the slash separates
// the group "Options" from the entry.
const QString kKey = QStringLiteral("Options/Show Tips at Startup");

// The real store of this platform, in a place of the test's where it can be:
// an INI file in a temporary folder on Linux, the user's registry on
// Windows. open() reads it back as Qt's own settings do.
struct RealStore {
    // Must stay declared before the INI store: members are built in declaration order, and that
    // store takes this folder's path when it is constructed.
    QTemporaryDir config;
#if defined(Q_OS_WIN)
    RegistryStore store;
    static std::unique_ptr<QSettings> open()
    {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("telvora"),
                                           QStringLiteral("telvora"));
    }
    static QString stored(const QString &key)
    {
        return open()->value(key).toString();
    }
#else
    IniFileStore store{config.path()};
    // Hands out a new object on each call. In `open()->setValue(...)` it is destroyed at the end
    // of the statement, and a QSettings writes its pending changes when destroyed, so the file is
    // up to date before the next line runs.
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(config.filePath(QStringLiteral("telvora/telvora.ini")),
                                           QSettings::IniFormat);
    }
    // What the file holds now, read from a copy: QSettings keeps what it
    // read of a file while its size and time stay the same, as they do when
    // the program replaces one digit by another within a millisecond.
    QString stored(const QString &key) const
    {
        // A new folder on each call gives the copy a path QSettings has not seen, so nothing it
        // remembers of an earlier read can answer for it. It also keeps QFile::copy from failing
        // on a target that already exists.
        QTemporaryDir copyDir;
        const QString copy = copyDir.filePath(QStringLiteral("telvora.ini"));
        // A missing file is reported by a marker text, which tells it apart from a file that lacks
        // the key: that one gives an empty string.
        if (!QFile::copy(config.filePath(QStringLiteral("telvora/telvora.ini")), copy))
            return QStringLiteral("<no file>");
        return QSettings(copy, QSettings::IniFormat).value(key).toString();
    }
#endif
};

// The window's controls, found by their object names as the other tests and
// a screen reader's scripts find them.
QLabel *tipText(const TipWindow *w)
{
    return w->findChild<QLabel *>(QStringLiteral("tipTextLabel"));
}
QCheckBox *startupBox(const TipWindow *w)
{
    return w->findChild<QCheckBox *>(QStringLiteral("showAtStartupBox"));
}
QPushButton *nextTipButton(const TipWindow *w)
{
    return w->findChild<QPushButton *>(QStringLiteral("nextTipButton"));
}
QPushButton *okButton(const TipWindow *w)
{
    return w->findChild<QPushButton *>(QStringLiteral("okButton"));
}

#if !defined(Q_OS_WIN) && !defined(__SANITIZE_ADDRESS__)
// The bytes of address space the process holds now (VmSize).
qint64 addressSpaceInUse()
{
    // Linux writes this as a line of name, padding, number and unit. "VmSize:   123456 kB" loses
    // its first seven characters, is trimmed to "123456 kB", and its first word times 1024 gives
    // 126418944. The result is 0 when the file cannot be opened or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}
#endif

} // namespace

// Drives a real TipWindow through its controls. A test writes TIPOFDAY.TXT into the shared
// temporary folder, calls loadWindow(), which reads the startup setting and builds the window only
// when that is true, then clicks or types and checks the label, the store or m_window. init()
// resets the store and the tip file before each test function and data row, and cleanup() closes
// the window afterwards. The tests that report failed saves or an unread settings file go through
// a ScreenFlow instead, which makes its own tip windows.
class TipWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingStore m_store;
    // The window as the screen flow keeps it: closed by its own "finished".
    QPointer<TipWindow> m_window;
    // Kept here and not in the window, so that a test can still read the choice after the window
    // has closed.
    std::unique_ptr<Setting<bool>> m_setting;
    // Given to the window along with the setting and cleared by loadWindow(), so one test's window
    // does not inherit what an earlier one has already told.
    ToldThisRun m_told;

    void writeTips(const QByteArray &bytes)
    {
        // A failed QVERIFY leaves only this helper, not the test that called it. The file is
        // closed at the end of the scope, so its bytes are on disk before the window reads them.
        QFile f(m_dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A new window when the setting shows the tips, else none; each its
    // own run.
    TipWindow *loadWindow(SettingsStore *store = nullptr)
    {
        // Built and read before anything is closed: when the value is false the function returns
        // null and leaves an earlier window, its setting and m_told as they were. Building and
        // reading together ask the store once, which the tests check through `gets`.
        auto setting =
            std::make_unique<Setting<bool>>(startupSetting(store ? *store : m_store, QStringLiteral("telvora")));
        if (!setting->value())
            return nullptr;
        // The old window was given m_setting and m_told, so it has to go before either is
        // replaced.
        closeWindow();
        m_setting = std::move(setting);
        m_told = {};
        m_window = new TipWindow({*m_setting, m_dir.path(), m_told});
        // The window does not close itself on OK, Enter or Esc; it emits dismissed, and the owner
        // closes it. Naming the window as context ends the connection along with it.
        connect(m_window, &TipWindow::dismissed, m_window, [this] { closeWindow(); });
        return m_window;
    }
    void closeWindow()
    {
        // May be called with no window open, which happens when a test has already closed it and
        // cleanup() runs afterwards.
        if (m_window)
            m_window->retire(true);
        // Cleared by hand, so that `!m_window` is true as soon as this returns, without depending
        // on when the object itself is destroyed.
        m_window = nullptr;
        // Deferred deletes normally wait for an event loop. Sending them here lets the old window
        // go before the next one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString shown(TipWindow *w) { return tipText(w)->text(); }
#if !defined(Q_OS_WIN)
    // An INI store below a regular file, where nothing can be saved.
    static std::unique_ptr<IniFileStore> storeBelowAFile(const QTemporaryDir &config)
    {
        // No folder can be created below a regular file, so the store's saves fail even for root,
        // which file permissions would not achieve. `config` has to outlive the store, and the
        // result is null when the blocking file cannot be made.
        QFile blocker(config.filePath(QStringLiteral("file")));
        if (!blocker.open(QIODevice::WriteOnly))
            return nullptr;
        blocker.close();
        return std::make_unique<IniFileStore>(blocker.fileName());
    }
#endif
    // The tip area as it paints `text`.
    static QImage render(TipWindow *w, const QString &text)
    {
        // Uses the label's own size and font, so two texts give equal images exactly when they
        // paint the same pixels in the tip area.
        QImage image(tipText(w)->size(), QImage::Format_RGB32);
        // A new QImage starts with undefined pixels; without the fill two renderings of one text
        // could differ.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        tips::layOutTip(text, tipText(w)->font(), image.width(), image.height(), &painter);
        return image;
    }

private slots:
    // Qt Test calls this before each test function and again before each row of its data. The
    // slots whose names end in _data only supply rows and are not run as tests.
    void init()
    {
        // Assigning a new store clears the values, the log of saves and the count of gets in one
        // step.
        m_store = RecordingStore{};
        // Removes a file or a link, but not a folder. One data row creates a folder of this name,
        // which the rmdir takes away; the call that does not apply simply fails.
        QFile::remove(m_dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
        QDir(m_dir.path()).rmdir(QStringLiteral("TIPOFDAY.TXT"));
    }
    void cleanup()
    {
        closeWindow();
    }

    void shows_the_first_tip_and_steps_round()
    {
        // Mixes both kinds of line end: CR LF and a lone CR each end a tip. The line end after C
        // adds no empty fourth tip, since the clicks below go from C straight back to A.
        writeTips("A\r\nB\rC\r\n");
        TipWindow *w = loadWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral(":: Tip Hari Ini  ::"));
        QCOMPARE(w->geometry(), QRect(242, 190, 361, 219));
        QCOMPARE(shown(w), QStringLiteral("A"));
        QStringList seen;
        QStringList told; // what a screen reader is told after each click
        // Starting from A, four clicks are one more than a full round of three tips, so the list
        // is seen to wrap and then carry on.
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
            seen << shown(w);
            told << w->findChild<Announcer *>()->message();
        }
        QCOMPARE(seen.join(','), QStringLiteral("B,C,A,B"));
        QCOMPARE(told, seen);
        QVERIFY(startupBox(w)->isChecked());
        // Loading stored the choice once although the store was empty, and stepping through the
        // tips saved nothing more.
        QCOMPARE(m_store.saves, QStringList{"1"});
        QCOMPARE(m_store.gets, 1);
    }

    // The tip area's stop in the Tab order is read with the tip on show,
    // whichever it is, or with the text in its place.
    void the_tip_areas_stop_is_read_with_the_tip()
    {
        writeTips("A\r\nB");
        TipWindow *w = loadWindow();
        QAccessibleInterface *area =
            QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(QStringLiteral("tipArea")));
        QVERIFY(area);
        QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Tahukah anda ..."));
        QCOMPARE(area->text(QAccessible::Description), QStringLiteral("A"));
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        // The interface obtained before the click is asked again, so the description must follow
        // the tip and not be fixed when the window is built.
        QCOMPARE(area->text(QAccessible::Description), QStringLiteral("B"));
        QFile::remove(m_dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
        w = loadWindow();
        // The earlier interface belonged to the window that loadWindow() has just closed, so it
        // has to be looked up again in the new one.
        area = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(QStringLiteral("tipArea")));
        QCOMPARE(area->text(QAccessible::Description), shown(w));
        QVERIFY(shown(w).startsWith(QStringLiteral("That the")));
    }

    void tips_are_plain_text_never_markup()
    {
        writeTips("<b>bold</b> &amp; <img src=x>");
        TipWindow *w = loadWindow();
        // A QLabel left on its default format guesses whether a text is rich and would render
        // these tags. The text compared below would look the same either way, so the format is
        // checked separately.
        QCOMPARE(tipText(w)->textFormat(), Qt::PlainText);
        QCOMPARE(shown(w), QStringLiteral("<b>bold</b> &amp; <img src=x>"));
    }

    void an_empty_file_shows_nothing_and_next_changes_nothing()
    {
        writeTips("");
        TipWindow *w = loadWindow();
        // A file that is empty but readable counts as read, so the area stays blank and the help
        // text for a missing file does not appear.
        QCOMPARE(shown(w), QString());
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(w->tipList().tipNumber(), 1);
        QCOMPARE(shown(w), QString());
    }

    void a_tip_file_that_cannot_be_read_shows_the_help_text_data()
    {
        // The value picks the branch in the test. "missing" matches none of them and relies on
        // init() having removed the file.
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a directory of that name") << "directory";
        QTest::newRow("no read permission") << "unreadable";
        // /proc/self/mem opens as an ordinary file, and reading its start
        // fails with an I/O error (nothing is mapped at address 0).
        QTest::newRow("a read error after the open") << "read error";
    }
    void a_tip_file_that_cannot_be_read_shows_the_help_text()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("TIPOFDAY.TXT")));
        } else if (kind == QLatin1String("unreadable")) {
#if defined(Q_OS_WIN)
            QSKIP("Windows has no owner permission that takes reading away");
#else
            // Root is not bound by file permissions, so the file would be read and the row would
            // test nothing.
            if (geteuid() == 0)
                QSKIP("root reads every file");
            writeTips("secret");
            // The text is written first, because the owner loses only the right to read. init()
            // can still remove the file later, since that depends on the folder's permissions.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
#endif
        } else if (kind == QLatin1String("read error")) {
#if defined(Q_OS_WIN)
            QSKIP("Windows has no /proc/self/mem");
#else
            // The link has the tip file's name, so the window opens it as usual and fails only
            // once it starts to read.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
#endif
        }
        TipWindow *w = loadWindow();
        QVERIFY(w);
        QVERIFY(shown(w).startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found? \n\nCreate")));
        // The help text is not counted as a tip. The first click still moves the number from 0 to
        // 1, while the help text stays on show.
        QCOMPARE(w->tipList().count(), 0u);
        QCOMPARE(w->tipList().tipNumber(), 0);
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(w->tipList().tipNumber(), 1);
        QVERIFY(shown(w).startsWith(QStringLiteral("That the")));
    }

    void each_tip_is_read_as_utf8_when_it_is_valid_utf8_else_in_code_page_1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The bytes C3 A9 are é, E2 82 AC are € and C3 AF are ï in UTF-8.
        QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9 \xE2\x82\xAC\r\nna\xC3\xAFve") << QStringLiteral("Café €")
                               << QStringLiteral("naïve");
        // The bytes 80, 93 and 94 tell code page 1252 from Latin-1: here they are the euro sign
        // and the curly quotes, where Latin-1 has control characters.
        QTest::newRow("code page 1252") << QByteArray("Caf\xE9 \x80\r\n\x93quoted\x94") << QStringLiteral("Café €")
                                        << QStringLiteral("“quoted”");
        // A byte that is not UTF-8 makes its own tip code page 1252, and no
        // other.
        QTest::newRow("mixed") << QByteArray("Caf\xC3\xA9\r\n\xE9\rna\xC3\xAFve") << QStringLiteral("Café")
                               << QStringLiteral("é");
        QTest::newRow("mixed, the other way")
            << QByteArray("\xE9t\xE9\rCaf\xC3\xA9") << QStringLiteral("été") << QStringLiteral("Café");
        // The literal is split after \xBF because a hex escape takes in as many hex digits as
        // follow, and the C of "Caf" is one. The mark itself must not show up in the first tip.
        QTest::newRow("utf-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "Caf\xC3\xA9\rB")
                                                      << QStringLiteral("Café") << QStringLiteral("B");
        // 9F is the last byte of the range where code page 1252 differs from Latin-1, giving
        // U+0178; A0 is the first after it, where both agree on U+00A0.
        QTest::newRow("1252 at either end of its own table")
            << QByteArray("\x9F\xA0\xE9\rB") << QStringLiteral("\u0178\u00A0\u00E9") << QStringLiteral("B");
        // The mark is dropped even though the tip behind it is not valid UTF-8 and is read as code
        // page 1252.
        QTest::newRow("1252 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF\xE9t\xE9\rB") << QStringLiteral("été") << QStringLiteral("B");
    }
    void each_tip_is_read_as_utf8_when_it_is_valid_utf8_else_in_code_page_1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, first);
        QFETCH(QString, second);
        writeTips(bytes);
        TipWindow *w = loadWindow();
        QCOMPARE(shown(w), first);
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(shown(w), second);
    }

    // The program's folder as Qt names it, with or without a separator at
    // its end, the root too; no folder names no file.
    void the_tip_file_is_looked_for_in_the_programs_folder_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << QStringLiteral("/usr/lib/telvora")
                                << QStringLiteral("/usr/lib/telvora/TIPOFDAY.TXT");
        // The separator must not be doubled.
        QTest::newRow("separator at the end")
            << QStringLiteral("/usr/lib/telvora/") << QStringLiteral("/usr/lib/telvora/TIPOFDAY.TXT");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/TIPOFDAY.TXT");
        // An empty folder has to give an empty name; joining it like the others would point to a
        // file in the root.
        QTest::newRow("no folder") << QString() << QString();
    }
    void the_tip_file_is_looked_for_in_the_programs_folder()
    {
        QFETCH(QString, directory);
        QFETCH(QString, expected);
        QCOMPARE(tips::findTipFile(directory), expected);
    }

    void a_tip_file_named_in_another_case_is_found_when_it_is_the_only_one()
    {
        const auto write = [this](const QString &name, const QByteArray &bytes) {
            QFile f(m_dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Only this spelling exists at first, so it is taken in place of the exact name.
        write(QStringLiteral("tipofday.txt"), "lower");
        QCOMPARE(shown(loadWindow()), QStringLiteral("lower"));
        // Closes the window but leaves the files, so the lower-case one is still there when the
        // next is written.
        cleanup();
#if !defined(Q_OS_WIN)
        // Two candidates: neither is taken. (Names that differ in case alone
        // are one name on Windows.)
        write(QStringLiteral("TipOfDay.Txt"), "mixed");
        QVERIFY(shown(loadWindow()).startsWith(QStringLiteral("That the")));
        cleanup();
#endif
        // The exact name wins.
        writeTips("exact");
        QCOMPARE(shown(loadWindow()), QStringLiteral("exact"));
        cleanup();
        // init() removes only the exact name. Left behind, these spellings would be found by later
        // tests that expect no tip file.
        QFile::remove(m_dir.filePath(QStringLiteral("tipofday.txt")));
        QFile::remove(m_dir.filePath(QStringLiteral("TipOfDay.Txt")));
    }

    void a_file_that_reads_on_without_end_stops_at_the_limit()
    {
        // True only for the problem TooLarge; a successful read or another problem gives false.
        // Without a second argument it tests the program's own limit.
        const auto tooLarge = [](const QString &file, std::size_t limit = kMaxTipFileBytes) {
            const auto read = tips::readTipFile(file, limit);
            const auto *problem = std::get_if<TipFileProblem>(&read);
            return problem && *problem == TipFileProblem::TooLarge;
        };
#if !defined(Q_OS_WIN)
        // /proc/self/pagemap is a regular file of size 0 that reads on for
        // as long as the address space goes.
        QVERIFY(tooLarge(QStringLiteral("/proc/self/pagemap"), 1 << 20));
        // Its environment, too, has the size 0 and reads on past it, but
        // ends: beyond the limit it is refused all the same.
        QVERIFY(std::holds_alternative<TipBytes>(tips::readTipFile(QStringLiteral("/proc/self/environ"), 1 << 20)));
        QVERIFY(tooLarge(QStringLiteral("/proc/self/environ"), 8));
#endif
        QFile f(m_dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The same 4096 bytes are refused at a limit of 4095 and read in full at 4096, so a file
        // exactly as large as the limit is still accepted.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY(tooLarge(f.fileName(), 4095));
        QCOMPARE(std::get<TipBytes>(tips::readTipFile(f.fileName(), 4096)).size(), std::size_t(4096));
        // The program's own limit is 1 GiB: a (sparse) file one byte larger
        // is refused by its size, before anything is read.
        QVERIFY(f.resize((qint64(1) << 30) + 1));
        QVERIFY(tooLarge(f.fileName()));
        QVERIFY(f.resize(4096));
    }

    // A tip file that is there but too large to hold is told as too large,
    // not as missing: past the limit by its size, or more than the memory
    // the program may have.
    void a_tip_file_too_large_to_read_is_told_so_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("room"); // the address space left, 0 for no limit
        QTest::newRow("a byte over 1 GiB (sparse)") << (qint64(1) << 30) + 1 << qint64(0);
        QTest::newRow("4 GiB (sparse)") << (qint64(4) << 30) << qint64(0);
        QTest::newRow("64 GiB (sparse)") << (qint64(64) << 30) << qint64(0);
        // 530,000,000 bytes are under the limit of 1,073,741,824, so the size alone does not
        // refuse this file. It fails for want of memory and must lead to the same message.
        QTest::newRow("530 MB with room for 300 MB") << qint64(530) * 1000 * 1000 << qint64(300) * 1000 * 1000;
    }
    void a_tip_file_too_large_to_read_is_told_so()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, room);
        QFile f(m_dir.filePath(QStringLiteral("TIPOFDAY.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
        f.close();
        TipWindow *w = nullptr;
        if (room > 0) {
#if defined(Q_OS_WIN) || defined(__SANITIZE_ADDRESS__)
            QSKIP("an address-space limit needs setrlimit, and the sanitizer's allocator ends the run at it");
#else
            // Only the window's load runs under the limit: the address space
            // the test holds now, and the room beside it.
            rlimit old{};
            QVERIFY(::getrlimit(RLIMIT_AS, &old) == 0);
            rlimit limited = old;
            // RLIMIT_AS covers all the address space of the process, so what is already mapped has
            // to be added: with 200 MB in use and room for 300 MB the limit is 500 MB. Only the
            // soft limit is lowered, because an ordinary process could not raise the hard one
            // again.
            limited.rlim_cur = static_cast<rlim_t>(addressSpaceInUse() + room);
            QVERIFY(::setrlimit(RLIMIT_AS, &limited) == 0);
            w = loadWindow();
            // Restored before the window is checked, so a failed check cannot leave the remaining
            // tests under the limit.
            QVERIFY(::setrlimit(RLIMIT_AS, &old) == 0);
#endif
        } else {
            w = loadWindow();
        }
        QVERIFY(w);
        // The whole wording is compared, so the help text for a missing file cannot pass here.
        QCOMPARE(shown(w), QStringLiteral("Fail TIPOFDAY.TXT terlalu besar untuk dibaca. \n\nSimpan tip dalam fail "
                                          "teks yang lebih kecil bernama TIPOFDAY.TXT, 1 tip bagi setiap baris, di "
                                          "direktori yang sama dengan aplikasi. "));
        QCOMPARE(w->tipList().count(), 0u);
    }

    void a_stored_zero_makes_no_window_and_writes_nothing()
    {
        writeTips("A");
        // Put into the hash directly and not through save(), so `saves` stays empty unless the
        // load itself writes.
        m_store.values[kKey] = QStringLiteral("0");
        QCOMPARE(loadWindow(), nullptr);
        QCOMPARE(loadWindow(), nullptr);
        // Two loads make two reads: each load asks the store afresh.
        QCOMPARE(m_store.gets, 2);
        QVERIFY(m_store.saves.isEmpty());
    }

    void unchecking_saves_zero_at_once_and_the_window_stays()
    {
        writeTips("A\rB");
        TipWindow *w = loadWindow();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        startupBox(w)->click();
        QVERIFY(!startupBox(w)->isChecked());
        // The "1" comes from the load and the "0" from the click. The extra parentheses are needed
        // because the macro would otherwise split its arguments at the comma inside the braces.
        QCOMPARE(m_store.saves, (QStringList{"1", "0"}));
        nextTipButton(w)->click();
        QCOMPARE(shown(w), QStringLiteral("B"));
        QVERIFY(m_window);
    }

    void ok_enter_and_escape_close_the_window_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void ok_enter_and_escape_close_the_window()
    {
        QFETCH(int, key);
        writeTips("A");
        TipWindow *w = loadWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The click goes to the OK button, while the keys go to the window itself and not to a
        // control in it.
        if (key == 0)
            QTest::mouseClick(okButton(w), Qt::LeftButton);
        else
            QTest::keyClick(w, Qt::Key(key));
        // dismissed has run closeWindow() by now, so `w` must not be used from here on.
        QVERIFY(!m_window);
    }

    void enter_clicks_the_focused_button_else_ok_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("closes");
        // Next Tip takes Enter for itself, so the window stays. With the focus on the box or the
        // tip area, Enter acts as OK.
        QTest::newRow("Next Tip") << "nextTipButton" << false;
        QTest::newRow("OK") << "okButton" << true;
        QTest::newRow("the box") << "showAtStartupBox" << true;
        QTest::newRow("the tip") << "tipArea" << true;
    }
    void enter_clicks_the_focused_button_else_ok()
    {
        QFETCH(QString, focused);
        QFETCH(bool, closes);
        writeTips("A\rB");
        TipWindow *w = loadWindow();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *target = w->findChild<QWidget *>(focused);
        QVERIFY(target);
        target->setFocus();
        // The focus may arrive only after some events have been handled, so the check is repeated
        // until it holds; a key sent too early would test the wrong control.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Read before the key is pressed, because in the closing rows the box is gone afterwards.
        const bool ticked = startupBox(w)->isChecked();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(!m_window, closes);
        if (!closes) {
            QCOMPARE(shown(w), QStringLiteral("B"));
            // The focus stays on the button, so pressing Enter repeatedly steps through the tips.
            QCOMPARE(QApplication::focusWidget(), target);
        } else {
            // Reads the setting the fixture holds, as the window no longer exists here.
            QCOMPARE(m_setting->value(), ticked); // Enter on the box does not tick it
        }
    }

    void a_screen_reader_reads_it_as_a_dialog_named_by_its_title()
    {
        writeTips("A");
        TipWindow *w = loadWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(w);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Dialog);
        // The two spaces before the closing colons belong to the title and have to reach the
        // screen reader unchanged.
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral(":: Tip Hari Ini  ::"));
    }

    void the_close_box_does_not_close_it()
    {
        writeTips("A");
        TipWindow *w = loadWindow();
        w->show();
        QSignalSpy closed(w, &TopLevelDialog::closedByUser);
        w->close();
        // Both parts matter: m_window is cleared only by closeWindow(), so a window that had
        // retired by another route would still be set here.
        QVERIFY(m_window && !m_window->isRetired());
        QCOMPARE(closed.count(), 0);
    }

    void the_setting_against_the_real_store_data()
    {
        // A null QString and an empty one are different rows: the first leaves the key out, the
        // second stores an empty value. Both show the tips.
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<bool>("shows");
        QTest::newRow("nothing stored") << QString() << true;
        // The only stored text in this table that hides the tips.
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("not a number") << "abc" << true;
        QTest::newRow("not whole") << "1.5" << true;
        // 99999999999 is greater than 2147483647, the largest signed 32-bit number; it must count
        // as true and not as a zero.
        QTest::newRow("beyond 32 bits") << "99999999999" << true;
        QTest::newRow("empty") << "" << true;
    }
    void the_setting_against_the_real_store()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shows);
        writeTips("A");
        RealStore real;
        const auto open = [&] { return real.open(); };
        // Clears the group first, since on Windows the store is the user's registry and may hold
        // values from before.
        open()->remove(QStringLiteral("Options"));
        if (!stored.isNull())
            open()->setValue(kKey, stored);
        TipWindow *w = loadWindow(&real.store);
        QCOMPARE(w != nullptr, shows);
        // Shown: "1" is stored again; closed by a stored 0: nothing written.
        QCOMPARE(real.stored(kKey), shows ? QStringLiteral("1") : stored);
        // The temporary folder would vanish by itself, but registry values would stay behind.
        open()->remove(QStringLiteral("Options"));
    }

    void an_unwritable_store_is_no_failure()
    {
#if defined(Q_OS_WIN)
        QSKIP("The store is the registry here, and wine cannot make a key read-only");
#else
        writeTips("A\rB");
        QTemporaryDir config;
        const auto below = storeBelowAFile(config);
        QVERIFY(below);
        IniFileStore &store = *below;
        // save() returns a Failure when it fails, so a true value here proves that the store
        // really cannot be written before the window relies on it.
        QVERIFY(
            store.save(QStringLiteral("telvora"), QStringLiteral("Options"), QStringLiteral("x"), QStringLiteral("1")));
        TipWindow *w = loadWindow(&store);
        QVERIFY(w);
        QCOMPARE(shown(w), QStringLiteral("A"));
        // The load and this click each try to save and fail; the window must go on to the next tip
        // regardless.
        startupBox(w)->click();
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(shown(w), QStringLiteral("B"));
#endif
    }

    void a_lost_choice_is_told_once_a_run_and_the_window_goes_on()
    {
#if defined(Q_OS_WIN)
        QSKIP("The store is the registry here, and wine cannot make a key read-only");
#else
        writeTips("A\rB");
        QTemporaryDir config;
        const auto below = storeBelowAFile(config);
        QVERIFY(below);
        IniFileStore &store = *below;
        // The screen flow tells it, once a run however many tip windows come.
        ScreenFlow flow({store, {}, m_dir.path(), QStringLiteral("telvora")});
        // Replaces the reaction to the last window closing with nothing, so the click on OK below
        // only ends the tip window and the test can open another.
        flow.setOnLastWindowGone([] {});
        testing::ModalGuard watchdog;
        QStringList messages;
        // Collects the text of each modal box as it appears, so the number of entries is the
        // number of messages shown.
        watchdog.onModal = [&](QWidget *box) { messages << qobject_cast<QMessageBox *>(box)->text(); };
        flow.closeSplash();
        TipWindow *w = flow.tips();
        QVERIFY(w);
        QCOMPARE(messages, QStringList()); // the load's own save stays quiet
        startupBox(w)->click();
        // The message need not appear during the click itself, so the test waits for it while
        // events run.
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Pilihan \"Show Tips at Startup\" tidak dapat disimpan di ")),
                 qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(store.location(QStringLiteral("telvora"))), qPrintable(messages[0]));
        // Changes the choice a second time. This save fails too but must add no message.
        startupBox(w)->click();
        okButton(w)->click();
        QVERIFY(!flow.tips());
        // Lets the first window be destroyed before the flow is asked for a second one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow.closeSplash(); // a second tip window in the same run
        w = flow.tips();
        QVERIFY(w);
        startupBox(w)->click();
        // An absent message cannot be waited for, so events run for 200 ms to give an unwanted
        // second one time to appear.
        QTest::qWait(200);
        QCOMPARE(messages.size(), 1);
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(shown(w), QStringLiteral("B"));
#endif
    }

    // A setting's file too large to read: the tips show (the stored choice
    // may be otherwise) and the window says so, once a run, in Malay; the
    // file is left as it is.
    void a_setting_file_too_large_to_read_is_told_once_and_left_alone()
    {
#if defined(Q_OS_WIN)
        QSKIP("The store is the registry here");
#else
        writeTips("A\rB");
        QTemporaryDir config;
        IniFileStore store(config.path());
        const QString file = store.location(QStringLiteral("telvora"));
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("telvora")));
        // Semicolons start a comment in an INI file, so this is one long comment as large as the
        // limit; the lines added next carry the file past it.
        QByteArray big(IniFileStore::kMaxBytes, ';');
        // The stored 0 would hide the tips if the file were read, so a window that appears shows
        // that it was not. %20 is how QSettings writes a space in a key.
        big += "\n[Options]\nShow%20Tips%20at%20Startup=0\n";
        {
            // The inner scope closes the file, so all its bytes are on disk before the flow looks
            // at it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(big) == big.size());
        }
        ScreenFlow flow({store, {}, m_dir.path(), QStringLiteral("telvora")});
        flow.setOnLastWindowGone([] {});
        testing::ModalGuard watchdog;
        QStringList messages;
        watchdog.onModal = [&](QWidget *box) {
            // The object name goes in front of the text, so the comparison also tells which box
            // was shown.
            messages << box->objectName() + QLatin1Char(':') + qobject_cast<QMessageBox *>(box)->text();
        };
        flow.closeSplash();
        TipWindow *w = flow.tips();
        QVERIFY(w);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0],
                 QStringLiteral("settingNotRead:Fail tetapan %1 terlalu besar (lebih daripada 1 MiB) dan tidak "
                                "dibaca, jadi tip dipaparkan. Fail itu tidak diubah; pilihan \"Show Tips at "
                                "Startup\" tidak dapat disimpan selagi fail itu sebesar ini.")
                     .arg(file));
        QCOMPARE(shown(w), QStringLiteral("A"));
        okButton(w)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow.closeSplash(); // a second tip window in the same run
        QVERIFY(flow.tips());
        QTest::qWait(200);
        QCOMPARE(messages.size(), 1);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte after two windows have opened, because a load normally stores "1"
        // and here must write nothing.
        QCOMPARE(f.readAll(), big);
#endif
    }

    // The store says only what went wrong and where; the window words it.
    void a_lost_choice_is_worded_with_its_place_when_the_store_knows_it()
    {
        using Kind = Failure::Kind;
        QCOMPARE(choiceNotKeptText({Kind::NotKept, QStringLiteral("/home/a/.config/telvora/telvora.ini")}),
                 QStringLiteral("Pilihan \"Show Tips at Startup\" tidak dapat disimpan di "
                                "/home/a/.config/telvora/telvora.ini. Pilihan ini hanya berkuat kuasa sehingga "
                                "program ditutup."));
        // Without a place the sentence ends after "disimpan" and leaves out "di" and the path.
        QCOMPARE(choiceNotKeptText({Kind::NotKept}),
                 QStringLiteral("Pilihan \"Show Tips at Startup\" tidak dapat disimpan. Pilihan ini hanya berkuat "
                                "kuasa sehingga program ditutup."));
    }

    void a_ten_megabyte_tip_shows_what_fits_at_once()
    {
        // Five bytes at a time reach 10485760 after exactly 2097152 words, all in one tip without
        // a line end.
        QByteArray words;
        while (words.size() < (10 << 20))
            words += "kata ";
        writeTips(words + "\r\nnext");
        TipWindow *w = loadWindow();
        // One click goes to "next" and the second wraps round to the large tip, so it is laid out
        // again and not only when the window loads.
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        // The label holds just the start of the tip that fills the area; the bound is far above
        // what fits and far below ten million characters.
        QVERIFY(shown(w).size() < 100000);
        QVERIFY(shown(w).startsWith(QStringLiteral("kata kata")));
        // What the label shows of the prefix equals what it shows of the whole.
        QCOMPARE(render(w, shown(w)), render(w, QString::fromLatin1(words.left(200000))));
    }

    void a_fifty_megabyte_word_wraps_anywhere_and_shows_what_fits()
    {
        const QByteArray word(50 << 20, 'x');
        writeTips(word + "\r\nnext");
        TipWindow *w = loadWindow();
        QVERIFY(shown(w).size() < 100000);
        QVERIFY(shown(w).startsWith(QStringLiteral("xxxx")));
        // The word fills the area line after line instead of running off
        // its right edge.
        const QImage image = render(w, shown(w));
        QCOMPARE(image, render(w, QString::fromLatin1(word.left(200000))));
        // Searches upwards from the bottom row for the first pixel that is not white; both loops
        // stop once it is found, and -1 means nothing was painted.
        int lowestInk = -1;
        for (int y = image.height() - 1; y >= 0 && lowestInk < 0; --y)
            for (int x = 0; x < image.width() && lowestInk < 0; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    lowestInk = y;
        // The lowest ink must lie within the last two line heights, as a full line may not fit at
        // the very bottom. With a height of 129 and a line spacing of 13 that is row 103 or below.
        const bool inked = lowestInk >= image.height() - 2 * QFontMetrics(tipText(w)->font()).lineSpacing();
        QVERIFY2(inked, "the bottom line of the area is empty");
        QTest::mouseClick(nextTipButton(w), Qt::LeftButton);
        QCOMPARE(shown(w), QStringLiteral("next"));
    }

    void one_enormous_word_still_shows_its_start()
    {
        const QByteArray word(1 << 20, 'x');
        // Calls the text function directly with a fixed size and no window. The word has no space
        // to break at, and the result must still be its beginning and not an empty text.
        const QString text = tips::visibleTipText(std::string_view(word.constData(), word.size()),
                                                  tips::TipEncoding::Utf8, fonts::defaultFont(), QSize(317, 129));
        QVERIFY(text.startsWith(QStringLiteral("xxxx")));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here as
// well for its slots to be found.
TELVORA_WIDGET_TEST_MAIN(TipWindowTest)
#include "tipwindow_test.moc"
