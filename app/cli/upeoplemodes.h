#pragma once

// The command line's saved people: listing, adding and removing them, and taking a saved
// person's name and birth date for the other modes.

#include "app/cli/uoptions.h"

// `--people [--format text|json]`: one person a line (the birth date, a tab, the name with
// its line breaks as spaces and other control characters as the escapes of messages), or
// the people as JSON.
int RunPeople(const TOptions& Options);
// `--add-person --name TEXT --birth YYYY-MM-DD`: saves the person, replacing one of the
// same name.
int RunAddPerson(const TOptions& Options);
// `--remove-person --name TEXT`: removes a saved person; an unknown one is bad input.
int RunRemovePerson(const TOptions& Options);

// With --person NAME, fills the name and the birth date from the saved person of that name;
// throws ECommandLine for an unknown person or a --name or --birth given beside it.
void TakeSavedPerson(TOptions& Options);
