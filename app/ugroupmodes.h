#pragma once

// `--best-days`: the best days of a group of people, from the saved people and from names
// and birth dates given on the command line.

#include "app/ucommandline.h"
#include "app/uoptions.h"
#include "bio/uchartinputs.h"

#include <vector>

// The members of --person NAME (each a saved person) and of --name TEXT --birth DATE pairs
// (the first --name with the first --birth, and so on), one of each name and birth date,
// ordered by name and then birth date, so that the order in which they are given changes
// nothing. Throws ECommandLine for an unknown person, a --name without its --birth (or the
// other way), no member, or more than MaxGroupMembers.
std::vector<TPerson> GroupMembers(const TOptions& Options);

// `--best-days [--from DATE] [--days N] [--top K] [--cycles LIST] [--format text|json|ics]`
// with its people: the best K days (default 5) among the N days (1..366, default 30) from DATE
// (default the day of --now).
int RunBestDays(const TOptions& Options, const TClock& ReadClock);
