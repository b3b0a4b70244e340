#include "app/settings/usavefile.h"

#include "lang/utext.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Links followed from the target before giving up, as the kernel does.
constexpr int MaxLinkHops = 40;

// A step of the save that failed, said for the user.
struct TSaveFault {
    QString Why;
};

TSaveFault SystemFault(int Code) {
    return {QString::fromLocal8Bit(std::strerror(Code))};
}

// The file a path names once symbolic links are followed.
struct TTarget {
    QByteArray Folder;  // "." for a bare file name
    QByteArray Name;    // empty for a path that ends in '/'
    bool Exists = false;
    struct stat Status {};

    QByteArray Path() const { return Folder + '/' + Name; }
};

void SplitPath(const QByteArray& Path, TTarget& Target) {
    const qsizetype Slash = Path.lastIndexOf('/');
    Target.Folder = Slash < 0 ? QByteArray(".") : Slash == 0 ? QByteArray("/") : Path.left(Slash);
    Target.Name = Path.mid(Slash + 1);
}

// The next path after the link at Path, or an empty one with errno set.
QByteArray FollowLink(const QByteArray& Path) {
    std::vector<char> Link(PATH_MAX);
    const ssize_t Size = readlink(Path.constData(), Link.data(), Link.size());
    if (Size < 0)
        return {};
    if (size_t(Size) >= Link.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    const QByteArray Next(Link.data(), Size);
    if (Next.startsWith('/') || !Path.contains('/'))
        return Next;
    return Path.left(Path.lastIndexOf('/') + 1) + Next;
}

// Follows the links from Path to the file to replace or make; 0, or the errno of what
// stopped the way (ELOOP for a loop of links).
int Resolve(const QByteArray& Path, TTarget& Target) {
    QByteArray Current = Path;
    for (int Hop = 0; Hop <= MaxLinkHops; ++Hop) {
        struct stat Status {};
        const bool Found = lstat(Current.constData(), &Status) == 0;
        if (!Found && errno != ENOENT)
            return errno;
        if (!Found || !S_ISLNK(Status.st_mode)) {
            SplitPath(Current, Target);
            Target.Exists = Found;
            Target.Status = Status;
            return 0;
        }
        Current = FollowLink(Current);
        if (Current.isEmpty())
            return errno;
    }
    return ELOOP;
}

QString Problem(const QString& Path, const TTarget& Target, int ResolveError) {
    const QString Shown = Quoted(Path);
    if (Path.isEmpty())
        return QCoreApplication::translate("TSaveFile", "a file name is needed");
    if (ResolveError == ELOOP)
        return QStringLiteral("%1 is a loop of links").arg(Shown);
    if (ResolveError != 0)
        return QCoreApplication::translate("TSaveFile", "cannot write %1: %2")
            .arg(Shown, SystemFault(ResolveError).Why);
    if (Target.Name.isEmpty() || (Target.Exists && S_ISDIR(Target.Status.st_mode)))
        return QStringLiteral("%1 is a folder, not a file").arg(Shown);
    // A rename would put a plain file in place of a FIFO or a device.
    if (Target.Exists && !S_ISREG(Target.Status.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(Shown);
    struct stat Folder {};
    if (stat(Target.Folder.constData(), &Folder) != 0 || !S_ISDIR(Folder.st_mode))
        return QCoreApplication::translate("TSaveFile",
                                           "cannot write %1: the folder does not exist")
            .arg(Shown);
    // The other names would keep the old contents while this one got the new.
    if (Target.Exists && Target.Status.st_nlink > 1) {
        return QStringLiteral("%1 has %2 hard links, which replacing it would split")
            .arg(Shown)
            .arg(Target.Status.st_nlink);
    }
    // A file that nobody may write was made read-only on purpose, also for the superuser.
    if (Target.Exists && (access(Target.Path().constData(), W_OK) != 0 || (Target.Status.st_mode & 0222) == 0))
        return QStringLiteral("%1 is not writable").arg(Shown);
    if (access(Target.Folder.constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("TSaveFile",
                                           "cannot write %1: its folder is not writable")
            .arg(Shown);
    return {};
}

class TDescriptor {
public:
    explicit TDescriptor(int Fd = -1) : FFd(Fd) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return FFd; }
    void Reset(int Fd) {
        Close();
        FFd = Fd;
    }
    // Closes now; the errno of a failed close, or 0.
    int Close() {
        const int Result = FFd >= 0 ? close(FFd) : 0;
        FFd = -1;
        return Result == 0 ? 0 : errno;
    }

private:
    int FFd;
};

// Writes straight to a file descriptor through a buffer of its own and checks every
// write: a short write is continued, an interrupted one retried, a failed one kept.
class TCheckedDevice final : public QIODevice {
public:
    explicit TCheckedDevice(int Fd) : FFd(Fd) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

    // Writes out what is buffered; the errno of the first failed write, or 0.
    int Finish() {
        WriteOut();
        return FError;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* Data, qint64 Size) override {
        if (FBuffer.size() + size_t(Size) > BufferSize)
            WriteOut();
        if (size_t(Size) >= BufferSize)
            WriteAll(Data, size_t(Size));
        else if (FError == 0)
            FBuffer.insert(FBuffer.end(), Data, Data + Size);
        return FError == 0 ? Size : -1;
    }

private:
    static constexpr size_t BufferSize = 64 * 1024;

    void WriteOut() {
        WriteAll(FBuffer.data(), FBuffer.size());
        FBuffer.clear();
    }

    void WriteAll(const char* Data, size_t Size) {
        while (FError == 0 && Size > 0) {
            const ssize_t Written = ::write(FFd, Data, Size);
            if (Written < 0 && errno == EINTR)
                continue;
            if (Written <= 0) {
                FError = Written < 0 ? errno : EIO;
                setErrorString(SystemFault(FError).Why);
                return;
            }
            Data += Written;
            Size -= size_t(Written);
        }
    }

    int FFd;
    int FError = 0;
    std::vector<char> FBuffer;
};

// The new contents' file in the target's folder. Where the file system allows, it has no
// name until it is complete, so that even a process killed while writing leaves nothing
// behind; elsewhere it has a hidden name from the start, removed again on failure.
class TNewFile {
public:
    TNewFile(int Folder, const QByteArray& TargetName, mode_t Mode)
        : FFolder(Folder), FTargetName(TargetName) {
        if (access("/proc/self/fd", X_OK) == 0)
            FFile.Reset(openat(Folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mode));
        if (FFile.Get() < 0)
            OpenNamed(Mode);
    }
    ~TNewFile() {
        FFile.Close();
        if (!FName.isEmpty() && !FRenamed)
            unlinkat(FFolder, FName.constData(), 0);
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    int Fd() const { return FFile.Get(); }

    // Puts the complete file in the target's place.
    void ReplaceTarget() {
        if (FName.isEmpty())
            LinkUnnamed();
        if (const int Error = FFile.Close())
            throw SystemFault(Error);
        if (renameat(FFolder, FName.constData(), FFolder, FTargetName.constData()) != 0)
            throw SystemFault(errno);
        FRenamed = true;
    }

private:
    // Hidden, beside the target, and short enough for any file system's name limit.
    QByteArray UniqueName() const {
        return '.' + FTargetName.left(200) + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36);
    }

    void OpenNamed(mode_t Mode) {
        for (int Attempt = 0; Attempt < 100; ++Attempt) {
            const QByteArray Name = UniqueName();
            FFile.Reset(
                openat(FFolder, Name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode));
            if (FFile.Get() >= 0) {
                FName = Name;
                return;
            }
            if (errno != EEXIST)
                throw SystemFault(errno);
        }
        throw SystemFault(EEXIST);
    }

    void LinkUnnamed() {
        const QByteArray Self = "/proc/self/fd/" + QByteArray::number(FFile.Get());
        for (int Attempt = 0; Attempt < 100; ++Attempt) {
            const QByteArray Name = UniqueName();
            if (linkat(AT_FDCWD, Self.constData(), FFolder, Name.constData(), AT_SYMLINK_FOLLOW) ==
                0) {
                FName = Name;
                return;
            }
            if (errno != EEXIST)
                throw SystemFault(errno);
        }
        throw SystemFault(EEXIST);
    }

    int FFolder;
    QByteArray FTargetName;
    TDescriptor FFile;
    QByteArray FName;
    bool FRenamed = false;
};

// The permissions the new file has from the start, so that it is never more open than it
// will end up; set-id and sticky bits come afterwards, once the owner is settled.
mode_t CreationMode(const TTarget& Target, const TSaveOptions& Options) {
    if (Options.Mode)
        return *Options.Mode & 0777;
    return Target.Exists ? Target.Status.st_mode & 0777 : 0666;
}

void KeepOwnerAndMode(int Fd, const TTarget& Target, const TSaveOptions& Options) {
    if (Target.Exists) {
        struct stat Own {};
        if (fstat(Fd, &Own) != 0)
            throw SystemFault(errno);
        const uid_t Owner = Target.Status.st_uid;
        const gid_t Group = Target.Status.st_gid;
        if ((Own.st_uid != Owner || Own.st_gid != Group) && fchown(Fd, Owner, Group) != 0) {
            throw TSaveFault{
                QCoreApplication::translate("TSaveFile", "its owner and group cannot be kept (%1)")
                    .arg(SystemFault(errno).Why)};
        }
    }
    const mode_t Mode = Options.Mode ? *Options.Mode : Target.Status.st_mode & 07777;
    if ((Options.Mode || Target.Exists) && fchmod(Fd, Mode) != 0)
        throw SystemFault(errno);
}

int OpenFolder(const QByteArray& Folder) {
    const int Fd = open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not listed still takes new files.
    if (Fd < 0 && errno == EACCES)
        return open(Folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return Fd;
}

void WriteBeside(const TTarget& Target, const TFileWriter& Write, const TSaveOptions& Options) {
    const TDescriptor Folder(OpenFolder(Target.Folder));
    if (Folder.Get() < 0)
        throw SystemFault(errno);
    TNewFile File(Folder.Get(), Target.Name, CreationMode(Target, Options));
    TCheckedDevice Device(File.Fd());
    const bool Written = Write(Device);
    if (const int Error = Device.Finish())
        throw SystemFault(Error);
    if (!Written)
        throw TSaveFault{
            QCoreApplication::translate("TSaveFile", "the contents could not be made")};
    KeepOwnerAndMode(File.Fd(), Target, Options);
    // Some file systems have nothing to synchronise and say so with EINVAL.
    if (fsync(File.Fd()) != 0 && errno != EINVAL)
        throw SystemFault(errno);
    File.ReplaceTarget();
    // Makes the rename itself lasting; the new file is in place whatever this answers.
    fsync(Folder.Get());
}

}  // namespace

QString SaveTargetProblem(const QString& Path) {
    TTarget Target;
    const int Resolved = Resolve(QFile::encodeName(Path), Target);
    return Problem(Path, Target, Resolved);
}

void SaveFileWhole(const QString& Path, const TFileWriter& Write, const TSaveOptions& Options) {
    TTarget Target;
    const int Resolved = Resolve(QFile::encodeName(Path), Target);
    if (const QString Refused = Problem(Path, Target, Resolved); !Refused.isEmpty())
        throw ESaveFile(Refused.toStdString());
    try {
        WriteBeside(Target, Write, Options);
    } catch (const TSaveFault& Fault) {
        const QString Kept = Target.Exists
                                 ? QCoreApplication::translate("TSaveFile", "the file is as it was")
                                 : QCoreApplication::translate("TSaveFile", "no file was made");
        throw ESaveFile(QCoreApplication::translate("TSaveFile", "cannot write %1: %2; %3")
                            .arg(Quoted(Path), Fault.Why, Kept)
                            .toStdString());
    }
}

void SaveFileWhole(const QString& Path, const QByteArray& Contents, const TSaveOptions& Options) {
    SaveFileWhole(
        Path, [&Contents](QIODevice& Device) { return Device.write(Contents) == Contents.size(); },
        Options);
}
