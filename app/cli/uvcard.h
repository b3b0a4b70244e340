#pragma once

// Contact files in the vCard format: people read from the names (FN) and birthdays (BDAY) of
// vCard 3.0 and 4.0 cards (and the 2.1 cards phones still write), and people written as
// vCard 4.0 cards that read back as the same people.

#include "bio/uchartinputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// Bytes that are not a vCard file, or a vCard file that is damaged (cut short, a line that is
// no property, a card inside a card); the message is one line for the user.
class EVCardFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TVCardPeople {
    // The people of the cards that have a name and a whole birth date, in the order of the
    // file; each name once, from its first card. Names are as the program writes text into
    // files (ExportText): their line breaks a single LF.
    std::vector<TPerson> People;
    // One line for each card left out, saying which and why:
    // "card 3 ('Ann') has the birthday '--1231', which has no year".
    QStringList Skipped;
};

// The people of a vCard file: UTF-8 with or without a byte order mark, lines ending in CR LF,
// LF or CR, folded lines, quoted-printable values (with soft line breaks) and the text escapes
// of FN. A birthday may be YYYYMMDD or YYYY-MM-DD, with a time after it or not; a year-less
// one (--MMDD, --MM-DD, or Apple's year marked as omitted), a birthday that is text, a name
// longer than a saved name may be, or a missing FN or BDAY leaves the card out with a line.
// Blank lines count for nothing, and a file of blank lines holds no card. Throws EVCardFile
// for bytes that are not a vCard file or a file that is damaged.
TVCardPeople ReadVCards(const QByteArray& Bytes);

// The people as vCard 4.0 cards, each with its UID, FN and BDAY (YYYYMMDD), every line ending
// in CR LF and folded at 75 octets without splitting a character.
QByteArray WriteVCards(const std::vector<TPerson>& People);

// "urn:uuid:…", a name-based UUID of the person's name: the same for the same person every
// time, so that a contacts program that reads the file again updates the card.
QString VCardUid(const QString& Name);
