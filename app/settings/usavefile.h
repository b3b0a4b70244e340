#pragma once

// The one way Trivane writes a file: the new contents go to a file beside the target,
// every write is checked, the data reach the disk, the new file takes the owner, group and
// mode of the one it replaces, and only then is it renamed over the target. A reader sees
// the old file or the new one, never part of either; a failure leaves the target as it
// was and nothing beside it.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <optional>
#include <stdexcept>

class QIODevice;

// A file that could not be written; the message is one line for the user that names the
// file and says why.
class ESaveFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole contents to the device and says whether it could. A device that fails
// to write makes the save fail even when the writer returns true.
using TFileWriter = std::function<bool(QIODevice& Device)>;

struct TSaveOptions {
    // The mode the file gets, new or replaced. Unset, a new file gets 0666 less the umask
    // and a replaced one keeps its own.
    std::optional<mode_t> Mode;
};

// Why Path cannot be replaced by a new file, as one line for the user (it quotes Path);
// empty when it can. Symbolic links are followed: the link stays and the file it names is
// replaced, or made when it does not exist yet. Refused: folders, anything that is not a
// plain file, loops of links, a missing or unwritable folder, a file that is not writable,
// and a file with more than one hard link, which a rename would split.
QString SaveTargetProblem(const QString& Path);

// Replaces or makes the file at Path with what Write writes. Throws ESaveFile for a
// target that SaveTargetProblem refuses, a failed write (a full disk, a file size limit,
// an I/O error), a writer that returns false, and an owner or group that cannot be kept.
// An exception from Write itself passes through. Either way the target is as it was.
void SaveFileWhole(const QString& Path, const TFileWriter& Write, const TSaveOptions& Options = {});
void SaveFileWhole(const QString& Path, const QByteArray& Contents,
                   const TSaveOptions& Options = {});
