/*
 * Builds the one-line answer about one person's day and writes it out. StatusAnswer checks the
 * options, then settles the person, the moment, the cycles and the palette, taking from the
 * command line what is given there and from the saved settings what is not. It passes these to
 * DayStatusOf and turns the result into text or a JSON line. RunStatus sends that line to the
 * output, and the Tray functions read single choices from the settings.
 */
#include "app/cli/ustatusmodes.h"

#include "app/cli/upeoplemodes.h"
#include "app/settings/usettings.h"
#include "app/settings/uwindowmemory.h"
#include "lang/utext.h"
#include "report/ustatus.h"

#include <QCoreApplication>

namespace {

// The shown cycles of --cycles, else the tray's; at least one.
TChosenCycles StatusCycles(const TOptions& Options, const TSettings* Settings) {
    // Settings may be null: with no --cycles either, the cycles shown at the start are used.
    const std::vector<bool> shown = Options.Cycles ? ParseCycles(*Options.Cycles)
                                    : Settings     ? TrayCycles(*Settings)
                                                   : TChartInputs::CyclesShownAtStart();
    TChosenCycles cycles = ChosenCycles(shown);
    if (cycles.Periods.empty())
        Fail(QCoreApplication::translate("TStatusModes", "option --cycles names no cycle"));
    return cycles;
}

}  // namespace

std::optional<TPerson> TrayPerson(const TSettings& Settings) {
    const std::vector<TPerson> people = Settings.People();
    if (people.empty())
        return std::nullopt;
    // A kept name that matches nobody saved falls through to the first person; the check above
    // makes front() valid.
    if (const std::optional<TPerson> chosen = Settings.FindPerson(Settings.Value(SettingKey::Person).toString()))
        return chosen;
    return people.front();
}

// Kept as one flag a cycle, "1110000"; a shorter text leaves the rest as they start.
std::vector<bool> TrayCycles(const TSettings& Settings) {
    return FlagsOf(Settings.Value(SettingKey::Cycles).toString(),
                   TChartInputs::CyclesShownAtStart());
}

TChartPalette TrayPalette(const TSettings& Settings) {
    // Any value other than "safe", an unset one included, gives the classic palette.
    return Settings.Value(SettingKey::Palette).toString() == QLatin1String("safe") ? TChartPalette::Safe
                                                                          : TChartPalette::Classic;
}

int RunStatus(TOptions& Options, const TClock& ReadClock) {
    // The whole answer is built first, so when a check throws, WriteOutput is not reached.
    const QByteArray line = StatusAnswer(Options, ReadClock);
    WriteOutput(line, Options.Output);
    return ExitOk;
}

QByteArray StatusAnswer(TOptions& Options, const TClock& ReadClock) {
    AllowOnly(QStringLiteral("--status"), Options,
              {QStringLiteral("--person"), QStringLiteral("--name"), QStringLiteral("--birth"),
               QStringLiteral("--now"), QStringLiteral("--format"), QStringLiteral("--cycles"),
               QStringLiteral("--palette"), QStringLiteral("--lang"), QStringLiteral("--output")});
    const QString format =
        ParseFormat(Options.Format.value_or(QStringLiteral("text")),
                    {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("waybar")});
    const QString lang = CommandLineLang(Options.Lang);
    TakeSavedPerson(Options);
    if (Options.Name && !Options.Birth)
        Fail(QCoreApplication::translate("TStatusModes",
                                         "option --name needs --birth beside it with --status"));
    if (Options.Birth && !Options.Name)
        Fail(QCoreApplication::translate("TStatusModes",
                                         "option --birth needs --name beside it with --status"));
    std::optional<TPerson> person;
    // The two checks above let Name and Birth through only as a pair, so testing Name is enough to
    // read both.
    if (Options.Name)
        person = TPerson{ParseName(*Options.Name), DayNumberOf(ParseDate(*Options.Birth))};
    const TDateTime now = CommandLineNow(Options, ReadClock);

    // The settings are read only for what the options leave open: the tray's person, cycles
    // and palette.
    std::optional<TSettings> settings;
    // This condition must cover each later use of the settings: TrayPerson and TrayPalette below
    // dereference them unchecked. With --name, --birth, --cycles and --palette all given, they
    // stay empty.
    if (!person || !Options.Cycles || !Options.Palette) {
        settings.emplace();
        // Damaged settings bring only a warning; the run goes on with what they hold.
        if (!settings->DamageMessage().isEmpty())
            Warn(settings->DamageMessage());
    }
    if (!person)
        person = TrayPerson(*settings);
    // Fail has to throw here, since *person is read below.
    if (!person) {
        Fail(QCoreApplication::translate(
            "TStatusModes",
            "no person to tell about: give --person NAME, or --name and --birth, "
            "or save a person with --add-person"));
    }
    const TChosenCycles cycles = StatusCycles(Options, settings ? &*settings : nullptr);
    const TChartPalette palette =
        Options.Palette ? ParsePalette(*Options.Palette) : TrayPalette(*settings);
    if (Options.Output)
        CheckOutputTarget(QStringLiteral("--output"), *Options.Output);

    const TDayStatus status = DayStatusOf(*person, DayNumberOf(now), cycles, palette, lang);
    if (format == QLatin1String("json"))
        return JsonLine(StatusJson(status));
    if (format == QLatin1String("waybar"))
        return JsonLine(StatusWaybar(status));
    // What remains is "text", also the default without --format.
    return StatusText(status);
}
