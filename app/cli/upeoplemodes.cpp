/*
 * Lists, adds and removes saved people, and fills the options of other modes from one of them.
 * Each mode checks its options first and then opens its own TSettings, so bad input is refused
 * before the settings are read. Failures leave through Fail, while a finished mode returns ExitOk.
 */
#include "app/cli/upeoplemodes.h"

#include "app/cli/ucommandline.h"
#include "app/settings/usettings.h"
#include "lang/utext.h"
#include "report/ujson.h"

#include <QCoreApplication>

namespace {

// A damaged settings file was moved aside on opening; the user hears of it once, here.
void SayDamage(const TSettings& Settings) {
    if (!Settings.DamageMessage().isEmpty())
        Warn(Settings.DamageMessage());
}

// A name to save or remove: given, not empty, and no longer than the window's field holds.
QString SavedName(const TOptions& Options, const char* Mode) {
    if (!Options.Name)
        Fail(QCoreApplication::translate("TPeopleModes", "option %1 needs --name")
                 .arg(QLatin1String(Mode)));
    // Trimming serves the test only: " Ann " is returned with its spaces.
    if (Options.Name->trimmed().isEmpty())
        Fail(QCoreApplication::translate("TPeopleModes",
                                         "option --name needs a name that is not empty"));
    // The same limit and the same way of counting as in ReadPeopleJson, so a name that can be
    // imported can also be typed here.
    if (CharacterCount(*Options.Name) > SavedNameMaxLength)
        Fail(QCoreApplication::translate("TPeopleModes", "the name is longer than %1 characters")
                 .arg(SavedNameMaxLength));
    return *Options.Name;
}

}  // namespace

int RunPeople(const TOptions& Options) {
    AllowOnly(QStringLiteral("--people"), Options, {QStringLiteral("--format")});
    const QString format = ParseFormat(Options.Format.value_or(QStringLiteral("text")),
                                       {QStringLiteral("text"), QStringLiteral("json")});
    TSettings settings;
    SayDamage(settings);
    const std::vector<TPerson> people = settings.People();
    if (format == QLatin1String("json")) {
        WriteStandardOutput(JsonBytes(PeopleJson(people)));
        return ExitOk;
    }
    QString text;
    for (const TPerson& person : people) {
        // A line break in a name would split its line in two, and any other control
        // character would reach the terminal: an escape sequence could recolour it.
        const QString name = QString(person.Name).replace(u'\n', u' ').replace(u'\r', u' ');
        // The date comes first and holds no tab, so the first tab of a line ends it. Line breaks
        // are spaces before Escaped sees the name: a CR LF pair shows as two spaces, not as
        // escapes.
        text += IsoDate(person.Birth) + u'\t' + Escaped(name) + u'\n';
    }
    WriteStandardOutput(text.toUtf8());
    return ExitOk;
}

int RunAddPerson(const TOptions& Options) {
    AllowOnly(QStringLiteral("--add-person"), Options,
              {QStringLiteral("--name"), QStringLiteral("--birth")});
    const QString name = SavedName(Options, "--add-person");
    if (!Options.Birth)
        Fail(QCoreApplication::translate("TPeopleModes", "option --add-person needs --birth"));
    // ParseDate gives midnight of the day; only the day number is saved.
    const DayNumber birth = DayNumberOf(ParseDate(*Options.Birth));
    TSettings settings;
    SayDamage(settings);
    settings.SavePerson({name, birth});
    return ExitOk;
}

int RunRemovePerson(const TOptions& Options) {
    AllowOnly(QStringLiteral("--remove-person"), Options, {QStringLiteral("--name")});
    const QString name = SavedName(Options, "--remove-person");
    TSettings settings;
    SayDamage(settings);
    // A false result means that nobody was removed, which is reported as bad input.
    if (!settings.RemovePerson(name))
        Fail(QCoreApplication::translate("TPeopleModes", "no saved person is called %1")
                 .arg(Quoted(name)));
    return ExitOk;
}

void TakeSavedPerson(TOptions& Options) {
    if (!Options.Person)
        return;
    // This has to come before the options are filled below, since a name or date filled in could
    // no longer be told from a typed one.
    RefuseOptions("--person", {{"--name", bool(Options.Name)}, {"--birth", bool(Options.Birth)}});
    TSettings settings;
    SayDamage(settings);
    const std::optional<TPerson> person = settings.FindPerson(*Options.Person);
    if (!person)
        Fail(QCoreApplication::translate("TPeopleModes", "no saved person is called %1")
                 .arg(Quoted(*Options.Person)));
    Options.Name = person->Name;
    // The date goes back in as text, in the YYYY-MM-DD form that ParseDate reads, so later code
    // can treat it like a typed --birth. This function must therefore run before a mode reads
    // either option.
    Options.Birth = IsoDate(person->Birth);
}
