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
    const qsizetype slash = Path.lastIndexOf('/');
    Target.Folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : Path.left(slash);
    Target.Name = Path.mid(slash + 1);
}

// The next path after the link at Path, or an empty one with errno set.
QByteArray FollowLink(const QByteArray& Path) {
    std::vector<char> link(PATH_MAX);
    const ssize_t size = readlink(Path.constData(), link.data(), link.size());
    if (size < 0)
        return {};
    if (size_t(size) >= link.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    const QByteArray next(link.data(), size);
    if (next.startsWith('/') || !Path.contains('/'))
        return next;
    return Path.left(Path.lastIndexOf('/') + 1) + next;
}

// Follows the links from Path to the file to replace or make; 0, or the errno of what
// stopped the way (ELOOP for a loop of links).
int Resolve(const QByteArray& Path, TTarget& Target) {
    QByteArray current = Path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status {};
        const bool found = lstat(current.constData(), &status) == 0;
        if (!found && errno != ENOENT)
            return errno;
        if (!found || !S_ISLNK(status.st_mode)) {
            SplitPath(current, Target);
            Target.Exists = found;
            Target.Status = status;
            return 0;
        }
        current = FollowLink(current);
        if (current.isEmpty())
            return errno;
    }
    return ELOOP;
}

QString Problem(const QString& Path, const TTarget& Target, int ResolveError) {
    const QString shown = Quoted(Path);
    if (Path.isEmpty())
        return QCoreApplication::translate("TSaveFile", "a file name is needed");
    if (ResolveError == ELOOP)
        return QStringLiteral("%1 is a loop of links").arg(shown);
    if (ResolveError != 0)
        return QCoreApplication::translate("TSaveFile", "cannot write %1: %2")
            .arg(shown, SystemFault(ResolveError).Why);
    if (Target.Name.isEmpty() || (Target.Exists && S_ISDIR(Target.Status.st_mode)))
        return QStringLiteral("%1 is a folder, not a file").arg(shown);
    // A rename would put a plain file in place of a FIFO or a device.
    if (Target.Exists && !S_ISREG(Target.Status.st_mode))
        return QStringLiteral("%1 is not a regular file").arg(shown);
    struct stat folder {};
    if (stat(Target.Folder.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return QCoreApplication::translate("TSaveFile",
                                           "cannot write %1: the folder does not exist")
            .arg(shown);
    // The other names would keep the old contents while this one got the new.
    if (Target.Exists && Target.Status.st_nlink > 1) {
        return QStringLiteral("%1 has %2 hard links, which replacing it would split")
            .arg(shown)
            .arg(Target.Status.st_nlink);
    }
    // A file that nobody may write was made read-only on purpose, also for the superuser.
    if (Target.Exists && (access(Target.Path().constData(), W_OK) != 0 || (Target.Status.st_mode & 0222) == 0))
        return QStringLiteral("%1 is not writable").arg(shown);
    if (access(Target.Folder.constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("TSaveFile",
                                           "cannot write %1: its folder is not writable")
            .arg(shown);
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
        const int result = FFd >= 0 ? close(FFd) : 0;
        FFd = -1;
        return result == 0 ? 0 : errno;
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
            const ssize_t written = ::write(FFd, Data, Size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                FError = written < 0 ? errno : EIO;
                setErrorString(SystemFault(FError).Why);
                return;
            }
            Data += written;
            Size -= size_t(written);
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
        if (const int error = FFile.Close())
            throw SystemFault(error);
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
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = UniqueName();
            FFile.Reset(
                openat(FFolder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode));
            if (FFile.Get() >= 0) {
                FName = name;
                return;
            }
            if (errno != EEXIST)
                throw SystemFault(errno);
        }
        throw SystemFault(EEXIST);
    }

    void LinkUnnamed() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(FFile.Get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = UniqueName();
            if (linkat(AT_FDCWD, self.constData(), FFolder, name.constData(), AT_SYMLINK_FOLLOW) ==
                0) {
                FName = name;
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
        struct stat own {};
        if (fstat(Fd, &own) != 0)
            throw SystemFault(errno);
        const uid_t owner = Target.Status.st_uid;
        const gid_t group = Target.Status.st_gid;
        if ((own.st_uid != owner || own.st_gid != group) && fchown(Fd, owner, group) != 0) {
            throw TSaveFault{
                QCoreApplication::translate("TSaveFile", "its owner and group cannot be kept (%1)")
                    .arg(SystemFault(errno).Why)};
        }
    }
    const mode_t mode = Options.Mode ? *Options.Mode : Target.Status.st_mode & 07777;
    if ((Options.Mode || Target.Exists) && fchmod(Fd, mode) != 0)
        throw SystemFault(errno);
}

int OpenFolder(const QByteArray& Folder) {
    const int fd = open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not listed still takes new files.
    if (fd < 0 && errno == EACCES)
        return open(Folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

void WriteBeside(const TTarget& Target, const TFileWriter& Write, const TSaveOptions& Options) {
    const TDescriptor folder(OpenFolder(Target.Folder));
    if (folder.Get() < 0)
        throw SystemFault(errno);
    TNewFile file(folder.Get(), Target.Name, CreationMode(Target, Options));
    TCheckedDevice device(file.Fd());
    const bool written = Write(device);
    if (const int error = device.Finish())
        throw SystemFault(error);
    if (!written)
        throw TSaveFault{
            QCoreApplication::translate("TSaveFile", "the contents could not be made")};
    KeepOwnerAndMode(file.Fd(), Target, Options);
    // Some file systems have nothing to synchronise and say so with EINVAL.
    if (fsync(file.Fd()) != 0 && errno != EINVAL)
        throw SystemFault(errno);
    file.ReplaceTarget();
    // Makes the rename itself lasting; the new file is in place whatever this answers.
    fsync(folder.Get());
}

}  // namespace

QString SaveTargetProblem(const QString& Path) {
    TTarget target;
    const int resolved = Resolve(QFile::encodeName(Path), target);
    return Problem(Path, target, resolved);
}

void SaveFileWhole(const QString& Path, const TFileWriter& Write, const TSaveOptions& Options) {
    TTarget target;
    const int resolved = Resolve(QFile::encodeName(Path), target);
    if (const QString refused = Problem(Path, target, resolved); !refused.isEmpty())
        throw ESaveFile(refused.toStdString());
    try {
        WriteBeside(target, Write, Options);
    } catch (const TSaveFault& fault) {
        const QString kept = target.Exists
                                 ? QCoreApplication::translate("TSaveFile", "the file is as it was")
                                 : QCoreApplication::translate("TSaveFile", "no file was made");
        throw ESaveFile(QCoreApplication::translate("TSaveFile", "cannot write %1: %2; %3")
                            .arg(Quoted(Path), fault.Why, kept)
                            .toStdString());
    }
}

void SaveFileWhole(const QString& Path, const QByteArray& Contents, const TSaveOptions& Options) {
    SaveFileWhole(
        Path, [&Contents](QIODevice& Device) { return Device.write(Contents) == Contents.size(); },
        Options);
}
