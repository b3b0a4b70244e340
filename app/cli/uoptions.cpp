/*
 * Sorts the words of the command line into a TOptions and refuses options that do not belong
 * together. ParseOptions walks the words once and looks each option up in one of two tables, which
 * map its spelling to the member that it fills. It keeps values as plain text, for the modes to
 * parse later. It also records the spellings in Given, which AllowOnly compares with what a mode
 * accepts.
 */
#include "app/cli/uoptions.h"

#include "lang/utext.h"

#include <QCoreApplication>

#include <map>

// Being [[noreturn]], it lets callers go on without a return or an else: ParseOptions uses
// valued->second right after the test that fails for an unknown option.
[[noreturn]] void Fail(const QString& Message) {
    throw ECommandLine(Message.toStdString());
}

TOptions ParseOptions(const QStringList& Arguments) {
    static const std::map<QString, bool TOptions::*> Flags{
        {QStringLiteral("--report"), &TOptions::Report},
        {QStringLiteral("--critical"), &TOptions::Critical},
        {QStringLiteral("--compat"), &TOptions::Compat},
        {QStringLiteral("--people"), &TOptions::People},
        {QStringLiteral("--add-person"), &TOptions::AddPerson},
        {QStringLiteral("--remove-person"), &TOptions::RemovePerson},
        {QStringLiteral("--status"), &TOptions::Status},
        {QStringLiteral("--best-days"), &TOptions::BestDays},
        {QStringLiteral("--help"), &TOptions::Help},
        {QStringLiteral("--version"), &TOptions::Version},
        {QStringLiteral("-h"), &TOptions::Help},
        {QStringLiteral("-v"), &TOptions::Version},
        {QStringLiteral("--bw"), &TOptions::BlackAndWhite},
        {QStringLiteral("--combine"), &TOptions::Combine},
    };
    // An optional tells an option that was not given from one given with empty text: "--name="
    // stores an empty string.
    static const std::map<QString, std::optional<QString> TOptions::*> Valued{
        {QStringLiteral("--name"), &TOptions::Name},
        {QStringLiteral("--birth"), &TOptions::Birth},
        {QStringLiteral("--person"), &TOptions::Person},
        {QStringLiteral("--now"), &TOptions::Now},
        {QStringLiteral("--output"), &TOptions::Output},
        {QStringLiteral("--chart"), &TOptions::Chart},
        {QStringLiteral("--period"), &TOptions::Period},
        {QStringLiteral("--cycles"), &TOptions::Cycles},
        {QStringLiteral("--size"), &TOptions::Size},
        {QStringLiteral("--scale"), &TOptions::Scale},
        {QStringLiteral("--theme"), &TOptions::Theme},
        {QStringLiteral("--palette"), &TOptions::Palette},
        {QStringLiteral("--second"), &TOptions::Second},
        {QStringLiteral("--second-name"), &TOptions::SecondName},
        {QStringLiteral("--from"), &TOptions::From},
        {QStringLiteral("--days"), &TOptions::Days},
        {QStringLiteral("--format"), &TOptions::Format},
        {QStringLiteral("--lang"), &TOptions::Lang},
        {QStringLiteral("--top"), &TOptions::Top},
        {QStringLiteral("--import-people"), &TOptions::ImportPeople},
        {QStringLiteral("--export-people"), &TOptions::ExportPeople},
        {QStringLiteral("--page"), &TOptions::Page},
    };
    static const QStringList MemberOptions{QStringLiteral("--person"), QStringLiteral("--name"),
                                           QStringLiteral("--birth")};
    // A group repeats its members' options; whether there is one is known only at the end,
    // so a repeat is let through here only where --best-days is among the words at all.
    const bool mayRepeat = Arguments.contains(QStringLiteral("--best-days"));

    TOptions options;
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        QString option = Arguments[i];
        std::optional<QString> attached;
        // Only a word with a leading dash is split, at its first equals sign: "--name=a=b" gives
        // --name with the value "a=b". Another word stays whole for the error message.
        if (const qsizetype equals = option.indexOf(u'='); option.startsWith(u'-') && equals > 0) {
            attached = option.mid(equals + 1);
            option.truncate(equals);
        }
        if (const auto flag = Flags.find(option); flag != Flags.end()) {
            // Tests whether there was an equals sign and not whether text follows it, so
            // "--report=" is refused too.
            if (attached)
                Fail(QCoreApplication::translate("TOptions", "option %1 takes no value")
                         .arg(option));
            // A flag repeated is as likely a slip as a value repeated (-h and --help are one).
            if (options.*(flag->second))
                Fail(QCoreApplication::translate("TOptions", "option %1 given twice").arg(option));
            options.*(flag->second) = true;
            options.Given.append(option);
            continue;
        }
        const auto valued = Valued.find(option);
        if (valued == Valued.end()) {
            Fail(option.startsWith(u'-')
                     ? QCoreApplication::translate("TOptions", "unknown option %1")
                           .arg(Quoted(option))
                     : QCoreApplication::translate("TOptions", "unexpected argument %1")
                           .arg(Quoted(option)));
        }
        std::optional<QString>& slot = options.*(valued->second);
        const bool member = MemberOptions.contains(option);
        if (slot && !(member && mayRepeat))
            Fail(QCoreApplication::translate("TOptions", "option %1 given twice").arg(option));
        options.Given.append(option);
        QString value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < Arguments.size()) {
            // The next word is the value whatever it looks like, so a name may begin with a dash.
            // Advancing i here keeps the loop from reading it again as an option.
            value = Arguments[++i];
        } else {
            Fail(QCoreApplication::translate("TOptions", "option %1 needs a value").arg(option));
        }
        // The slot keeps the first value; repeats go to Members alone. After "--name A --name B"
        // Name is A, while Members holds both in order.
        if (!slot)
            slot = value;
        if (member)
            options.Members.emplace_back(option, value);
    }
    // The word --best-days may have been the value of another option. In "--person Ann --person
    // --best-days" the second --person takes it as its value, BestDays stays false, and the repeat
    // let through above is refused here because Given holds --person twice.
    if (!options.BestDays) {
        for (const QString& option : MemberOptions) {
            if (options.Given.count(option) > 1)
                Fail(QCoreApplication::translate("TOptions", "option %1 given twice").arg(option));
        }
    }
    return options;
}


// The caller pairs each option with whether it was given; the first one present in the caller's
// order is the one reported.
void RefuseOptions(const char* Mode, const std::vector<std::pair<const char*, bool>>& Present) {
    for (const auto& [option, given] : Present) {
        if (given)
            Fail(QCoreApplication::translate("TOptions", "option %1 does not go with %2")
                     .arg(option, Mode));
    }
}

// Works from the spellings in Given, so an option added to the tables is refused by a mode that
// calls this until it is put in that mode's list. The first offender in the order typed is
// reported.
void AllowOnly(const QString& Mode, const TOptions& Options, const QStringList& Allowed) {
    for (const QString& option : Options.Given) {
        if (option != Mode && !Allowed.contains(option))
            Fail(QCoreApplication::translate("TOptions", "option %1 does not go with %2")
                     .arg(option, Mode));
    }
}
