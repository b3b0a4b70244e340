#pragma once

// `--best-days`: the best days of a group of people, from the saved people and from names
// and birth dates given on the command line.

#include "app/cli/ucommandline.h"
#include "app/cli/uoptions.h"
#include "bio/uchartinputs.h"
#include "report/ubestdaystext.h"
#include "report/ucriticaltext.h"

#include <vector>

// The people of a group in its one order, by name and then birth date, each name with its
// birth date once: the order in which they were chosen changes nothing.
std::vector<TPerson> OrderedGroup(std::vector<TPerson> People);

// The best Top days of the group People (put in the order of OrderedGroup) among the Days
// days from From on, for the cycles Cycles, with words in Lang: what --best-days writes and
// the window lists. Throws as BestDays does.
TBestDaysList GroupBestDays(std::vector<TPerson> People, const TChosenCycles& Cycles, DayNumber From,
                            int32_t Days, int32_t Top, const QString& Lang);

// The members of --person NAME (each a saved person) and of --name TEXT --birth DATE pairs
// (the first --name with the first --birth, and so on), as OrderedGroup orders them. Throws ECommandLine for an unknown person, a --name without its --birth (or the
// other way), no member, or more than MaxGroupMembers.
std::vector<TPerson> GroupMembers(const TOptions& Options);

// `--best-days [--from DATE] [--days N] [--top K] [--cycles LIST] [--format text|json|ics]`
// with its people: the best K days (default 5) among the N days (1..366, default 30) from DATE
// (default the day of --now).
int RunBestDays(const TOptions& Options, const TClock& ReadClock);
