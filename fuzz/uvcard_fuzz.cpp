// The vCard reader over arbitrary bytes: it refuses a file or reads people that a saved person
// may be, and what it reads, written as cards, reads back as the same people and is written the
// same a second time.

#include "fuzzsupport.h"

#include "app/settings/usettings.h"
#include "app/cli/uvcard.h"
#include "lang/utext.h"
#include "report/ujson.h"

#include <cstdint>
#include <set>

// Input refused on the first read ends the run as a pass; accepted input goes on to the round
// trip, where a refusal or a skipped card is a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes = InputBytes(Data, Size);
    TVCardPeople Read;
    try {
        Read = ReadVCards(Bytes);
    } catch (const EVCardFile& Error) {
        Require(*Error.what() != '\0' && !QByteArray(Error.what()).contains('\n'),
                "a refusal is not one line");
        return 0;
    }
    // Static, so both bounds are worked out once and kept for later inputs; both days themselves
    // are allowed.
    static const DayNumber First = EncodeDayNumber(1, 1, 1);
    static const DayNumber Last = EncodeDayNumber(9999, 12, 31);
    std::set<QString> Names;
    for (const TPerson& Person : Read.People) {
        Require(!Person.Name.trimmed().isEmpty(), "a person without a name");
        Require(CharacterCount(Person.Name) <= SavedNameMaxLength, "a name longer than a saved one");
        Require(ExportText(Person.Name) == Person.Name, "a name that a file cannot hold as it is");
        Require(Person.Birth >= First && Person.Birth <= Last, "a birth outside the years 1..9999");
        // The set compares exactly, so "Ann" and "ann" count as two names.
        Require(Names.insert(Person.Name).second, "a name read twice");
    }
    for (const QString& Line : Read.Skipped)
        Require(!Line.contains(u'\n') && !Line.contains(u'\r'), "a skipped card's line is not one line");

    // Skipped cards are not written, so the second read has nothing it may skip. An input with no
    // people still gets here, and what is written for an empty list must be readable too.
    const QByteArray Written = WriteVCards(Read.People);
    TVCardPeople Again;
    try {
        Again = ReadVCards(Written);
    } catch (const EVCardFile&) {
        Require(false, "the written cards are refused");
    }
    Require(Again.Skipped.isEmpty(), "a written card is skipped");
    // Checked before the loop, which indexes both lists by the first one's size and so also
    // requires the same order.
    Require(Again.People.size() == Read.People.size(), "the written cards hold other people");
    for (size_t I = 0; I < Read.People.size(); ++I) {
        Require(Again.People[I].Name == Read.People[I].Name, "a name changes when written");
        Require(Again.People[I].Birth == Read.People[I].Birth, "a birth changes when written");
    }
    Require(WriteVCards(Again.People) == Written, "the cards change when written a second time");
    return 0;
}
