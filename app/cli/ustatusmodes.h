#pragma once

// `--status`: one line for status bars and scripts on the day of one person, by default the
// person whose day the tray icon shows, in the tray icon's colours.

#include "app/cli/ucommandline.h"
#include "app/cli/uoptions.h"
#include "bio/uchartinputs.h"
#include "bio/uchartlook.h"

#include <optional>
#include <vector>

class TSettings;

// The person the tray icon shows: the one last chosen in the window while still saved, else
// the first saved person; none without saved people.
std::optional<TPerson> TrayPerson(const TSettings& Settings);
// The cycles the window shows, and so the tray: as last kept, else the first three.
std::vector<bool> TrayCycles(const TSettings& Settings);
// The palette chosen in the tray's menu; classic when none was chosen.
TChartPalette TrayPalette(const TSettings& Settings);

// `--status [--format text|json|waybar]` for --person NAME, --name and --birth, or the tray's
// person; throws ECommandLine when there is none, with a line that says how to give one.
int RunStatus(TOptions& Options, const TClock& ReadClock);
// The line that RunStatus writes, checks and all, for a caller that sends it elsewhere.
QByteArray StatusAnswer(TOptions& Options, const TClock& ReadClock);
