// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/commandline.h"

#include "base/programinfo.h"
#include "language/language.h"
#include "language/translators.h"
#include "platform/platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace telvora::app {
namespace {

// The options of the application object, which reads them itself: they are
// let through, and not listed.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

class Words {
    Q_DECLARE_TR_FUNCTIONS(telvora::app::CommandLine)
};

QString fromView(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void print(std::FILE *to, const QString &text)
{
    platform::useStartingTerminal();
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

// The options, their descriptions in the language installed when it is made.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language;
};

Options addOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList codes;
    for (const auto &row : language::kLanguages)
        codes << QStringLiteral("%1 (%2)").arg(fromView(row.code), fromView(row.name));
    parser.setApplicationDescription(Words::tr("Mengira zakat pendapatan setahun."));
    Options options{parser.addHelpOption(), parser.addVersionOption(),
                    QCommandLineOption(QStringLiteral("language"),
                                       Words::tr("Bahasa tetingkap: %1. Tanpa pilihan ini, tetapan Language "
                                                 "dalam [Options]; jika tiada, Bahasa Melayu. Tanpa kod: "
                                                 "senarai bahasa.")
                                           .arg(codes.join(QStringLiteral(", "))),
                                       Words::tr("kod"))};
    parser.addOption(options.language);
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return options;
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList &arguments, settings::SettingsStore &settings,
                                  const QString &executableName)
{
    // The language first, which the answers are given in.
    std::optional<std::string> asked;
    {
        QCommandLineParser parser;
        const Options options = addOptions(parser);
        // "--language" with no code after it asks for the list, below.
        const bool parsed = parser.parse(arguments);
        if (parser.isSet(options.language) && (parsed || !parser.value(options.language).isEmpty()))
            asked = parser.value(options.language).toStdString();
    }
    const QString setting = language::languageSetting(settings, executableName);
    const language::LanguageChoice choice = language::chooseLanguage(asked, setting.toStdString());
    const language::Translators translators(choice.code);
    if (choice.unknown) {
        QStringList codes;
        for (const auto &row : language::kLanguages)
            codes << fromView(row.code);
        print(stderr, Words::tr("telvora: tiada bahasa \"%1\" dalam program ini; Bahasa Melayu digunakan "
                                "(bahasa yang ada: %2)")
                              .arg(QString::fromStdString(*choice.unknown), codes.join(QStringLiteral(", ")))
                          + QLatin1Char('\n'));
    }

    QCommandLineParser parser;
    const Options options = addOptions(parser);
    const bool parsed = parser.parse(arguments);
    CommandLineAnswer answer{std::string(choice.code), std::nullopt};
    // "--language" last, with no code after it, asks which there are.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    if ((last == QLatin1String("--language") || last == QLatin1String("-language"))
        && parser.unknownOptionNames().isEmpty() && parser.positionalArguments().isEmpty()) {
        QString list;
        for (const auto &row : language::kLanguages)
            list += fromView(row.code) + QStringLiteral("  ") + fromView(row.name) + QLatin1Char('\n');
        print(stdout, list);
        answer.exitStatus = 0;
    } else if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString what =
            parsed
                ? Words::tr("Argumen yang tidak dijangka: %1.").arg(parser.positionalArguments().join(QLatin1Char(' ')))
                : parser.errorText();
        print(stderr, QStringLiteral("telvora: ") + what + QLatin1Char('\n') + Words::tr("Lihat \"telvora --help\".")
                          + QLatin1Char('\n'));
        answer.exitStatus = kUsageStatus;
    } else if (parser.isSet(options.help)) {
        print(stdout, parser.helpText());
        answer.exitStatus = 0;
    } else if (parser.isSet(options.version)) {
        print(stdout, fromView(base::kTitle) + QLatin1Char(' ')
                          + QString::fromStdString(base::releaseText(base::kVersion)) + QLatin1Char('\n'));
        answer.exitStatus = 0;
    }
    return answer;
}

} // namespace telvora::app
