/*
 * Saves files with SaveFileWhole and checks that a path ends up with either the complete new
 * contents or exactly what it had before, and that the folder gains no other name. SaveMessage
 * turns the outcome into text, so that success and failure are compared alike; Contents, Names and
 * StatusOf then look at the disk itself. Failures come from unsuitable targets, a file size limit,
 * a small tmpfs filled up, and writers that return false or throw.
 */
#include "app/settings/usavefile.h"
#include "app/smalldisk.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

// A file that is there but cannot be opened also gives "(missing)"; the tests compare with that
// text where no file may exist.
QByteArray Contents(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(missing)");
}

// A failed ASSERT leaves only this function: the calling test goes on, with the failure recorded.
void Put(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
}

// Every name in the folder, hidden ones too: a save must leave none of its own behind.
QStringList Names(const QString& Folder) {
    // System brings in FIFOs and links whose target is missing, which the listing would otherwise
    // leave out. Sorting by name lets the tests compare with a written list.
    return QDir(Folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Uses lstat, so a link is reported as a link and not as its target. After a failed call the
// status is all zero, and the checks for a file type fail too.
struct stat StatusOf(const QString& Path) {
    struct stat Status {};
    EXPECT_EQ(lstat(QFile::encodeName(Path).constData(), &Status), 0) << Path.toStdString();
    return Status;
}

// The message of the ESaveFile a save throws, or "(saved)".
std::string SaveMessage(const QString& Path, const TFileWriter& Write,
                        const TSaveOptions& Options = {}) {
    // Only ESaveFile becomes text. Another exception passes through, which is why the test with a
    // throwing writer calls SaveFileWhole itself.
    try {
        SaveFileWhole(Path, Write, Options);
    } catch (const ESaveFile& Error) {
        return Error.what();
    }
    return "(saved)";
}

// The lambda holds its own copy of Bytes, so the writer can sit in a table of cases after the
// argument is gone. A short write makes it return false.
TFileWriter Writing(const QByteArray& Bytes) {
    return [Bytes](QIODevice& Device) { return Device.write(Bytes) == Bytes.size(); };
}

// A page the size of a report, unlike itself at every offset.
QByteArray Page(int Size) {
    // Counts upwards with a space after each number, so a piece lost, repeated or moved shows in a
    // comparison. Page(5) builds "0 1 2 " and cuts it to "0 1 2".
    QByteArray Bytes;
    for (int I = 0; Bytes.size() < Size; ++I)
        Bytes += QByteArray::number(I) + ' ';
    return Bytes.left(Size);
}

class SaveFile : public testing::Test {
protected:
    QString PathOf(const QString& Name) const { return Dir.filePath(Name); }

    // Saves New as r.html on a disk filled up but for one page, then on a disk filled up
    // completely, replacing Old and making a new file: each fails and leaves no trace.
    void FillAndSave(const QByteArray& Old, const QByteArray& New);

    // Each test starts with an empty folder of its own, so Names lists only what the test and its
    // saves put there.
    QTemporaryDir Dir;
};

TEST_F(SaveFile, MakesAndReplacesThroughLinks) {
    Put(PathOf("old.txt"), "old");
    // The link holds a relative name, which counts from the folder the link is in and not from the
    // working directory; a save must resolve it the same way.
    ASSERT_TRUE(QFile::link("old.txt", PathOf("to-old")));
    ASSERT_TRUE(QFile::link("to-old", PathOf("to-to-old")));
    ASSERT_TRUE(QFile::link("made.txt", PathOf("to-missing")));
    struct TCase {
        const char* Name;
        const char* Written;  // the file that gets the contents
    };
    const TCase Cases[] = {
        {"new.txt", "new.txt"},   {"old.txt", "old.txt"},     {"to-old", "old.txt"},
        {"to-to-old", "old.txt"}, {"to-missing", "made.txt"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Three cases write old.txt in turn. With the case's name in the contents, text left by
        // the case before cannot pass for a save.
        const QByteArray Bytes = QByteArray("contents of ") + Case.Name;
        EXPECT_EQ(SaveMessage(PathOf(Case.Name), Writing(Bytes)), "(saved)");
        EXPECT_EQ(Contents(PathOf(Case.Written)), Bytes);
    }
    // The links are still links, and nothing else was left in the folder.
    for (const char* Link : {"to-old", "to-to-old", "to-missing"})
        EXPECT_TRUE(S_ISLNK(StatusOf(PathOf(Link)).st_mode)) << Link;
    // made.txt is in the list because saving through the dangling link to-missing makes the file
    // it points to.
    EXPECT_EQ(Names(Dir.path()),
              QStringList({"made.txt", "new.txt", "old.txt", "to-missing", "to-old", "to-to-old"}));
}

TEST_F(SaveFile, RefusesWhatCannotBecomeTheFile) {
    Put(PathOf("linked"), "old");
    ASSERT_EQ(link(QFile::encodeName(PathOf("linked")).constData(),
                   QFile::encodeName(PathOf("second-name")).constData()),
              0);
    ASSERT_EQ(mkfifo(QFile::encodeName(PathOf("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("loop-b", PathOf("loop-a")));
    ASSERT_TRUE(QFile::link("loop-a", PathOf("loop-b")));
    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder"));
    // Taken after the setup and compared at the end: refused saves may neither add nor remove a
    // name.
    const QStringList Before = Names(Dir.path());
    struct TCase {
        QString Path;
        const char* Message;
    };
    const TCase Cases[] = {
        {PathOf("folder"), "'%1/folder' is a folder, not a file"},
        {PathOf("folder/"), "is a folder, not a file"},
        {PathOf("fifo"), "'%1/fifo' is not a regular file"},
        {PathOf("loop-a"), "'%1/loop-a' is a loop of links"},
        {PathOf("none/file"), "cannot write '%1/none/file': the folder does not exist"},
        {PathOf("linked/file"), "cannot write '%1/linked/file': "},
        {PathOf("linked"), "'%1/linked' has 2 hard links, which replacing it would split"},
        {"", "a file name is needed"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Path.toStdString());
        QString Wanted = QString::fromUtf8(Case.Message);
        // Some messages have no %1, which arg() would warn about; replace leaves them as they are.
        Wanted.replace(QStringLiteral("%1"), Dir.path());
        const std::string Expected = Wanted.toStdString();
        // The check made ahead and the save itself must give the same reason. Expected is searched
        // for as a part, so a message may go on after it, as the one for linked/file does after
        // its colon.
        EXPECT_NE(SaveTargetProblem(Case.Path).toStdString().find(Expected), std::string::npos)
            << SaveTargetProblem(Case.Path).toStdString();
        bool Called = false;
        const std::string Message = SaveMessage(Case.Path, [&Called](QIODevice&) {
            Called = true;
            return true;
        });
        EXPECT_NE(Message.find(Expected), std::string::npos) << Message;
        // The refusal must come before any contents are made.
        EXPECT_FALSE(Called);
    }
    EXPECT_EQ(Names(Dir.path()), Before);
    EXPECT_EQ(Contents(PathOf("linked")), "old");
    // Still two names for one file: neither was replaced by a file of its own.
    EXPECT_EQ(StatusOf(PathOf("linked")).st_nlink, 2u);
    EXPECT_TRUE(S_ISFIFO(StatusOf(PathOf("fifo")).st_mode));
}

TEST_F(SaveFile, KeepsModeAndOwner) {
    // umask can only be read by setting it, so the old value is put back at once.
    const mode_t Umask = umask(0022);
    umask(Umask);
    struct TCase {
        const char* Name;
        mode_t Before;  // 0: the file is new
        std::optional<mode_t> Asked;
        mode_t After;
    };
    // With a umask of 0022 the first case expects 0666 & ~0022 = 0644. Without an asked mode an
    // existing file keeps its own, the setgid bit included; an asked mode wins over the old one
    // and applies to a new file too.
    const TCase Cases[] = {
        {"new", 0, std::nullopt, mode_t(0666 & ~Umask)},
        {"kept", 0640, std::nullopt, 0640},
        {"setgid kept", 02750, std::nullopt, 02750},
        {"new private", 0, 0600, 0600},
        {"made private", 0644, 0600, 0600},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString Path = PathOf(Case.Name);
        if (Case.Before != 0) {
            Put(Path, "old");
            // Set explicitly, since the mode Put creates a file with depends on the umask.
            ASSERT_EQ(chmod(QFile::encodeName(Path).constData(), Case.Before), 0);
        }
        EXPECT_EQ(SaveMessage(Path, Writing("new"), {Case.Asked}), "(saved)");
        // The mask drops the file type and keeps the permissions with the setuid, setgid and
        // sticky bits.
        EXPECT_EQ(StatusOf(Path).st_mode & 07777, Case.After);
        EXPECT_EQ(Contents(Path), "new");
    }

    // Root rewrites a file of somebody else's: it stays theirs.
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file away needs root";
    const QString Theirs = PathOf("theirs");
    Put(Theirs, "old");
    ASSERT_EQ(chown(QFile::encodeName(Theirs).constData(), 65534, 65534), 0);
    // Others may read but the group may not, a mode hardly any umask produces, so finding it again
    // shows that it was carried over.
    ASSERT_EQ(chmod(QFile::encodeName(Theirs).constData(), 0604), 0);
    EXPECT_EQ(SaveMessage(Theirs, Writing("new")), "(saved)");
    const struct stat After = StatusOf(Theirs);
    EXPECT_EQ(After.st_uid, 65534u);
    EXPECT_EQ(After.st_gid, 65534u);
    EXPECT_EQ(After.st_mode & 07777, 0604u);
    EXPECT_EQ(Contents(Theirs), "new");
}

TEST_F(SaveFile, LargeContentsInPiecesOfEverySize) {
    const QByteArray Bytes = Page(300 * 1024);
    const auto InPieces = [&Bytes](QIODevice& Device) {
        // Small writes fill the buffer, a large one goes past it, the rest trickles.
        qsizetype At = 0;
        // The five pieces add up to 169639 of the 307200 bytes. The loop after them writes the
        // other 137561 as 45 pieces of 3000 and a last one of 2561.
        for (const qsizetype Piece : {1, 7, 4096, 65535, 100000})
            At += Device.write(Bytes.constData() + At, Piece);
        while (At < Bytes.size())
            At +=
                Device.write(Bytes.constData() + At, std::min<qsizetype>(3000, Bytes.size() - At));
        return true;
    };
    EXPECT_EQ(SaveMessage(PathOf("large"), InPieces), "(saved)");
    EXPECT_EQ(Contents(PathOf("large")), Bytes);
}

// Sets a file size limit for the whole process while it lives; past the limit a write
// fails with EFBIG, after writing what fits, as a write to a full disk does.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &FBefore);
        // The default action of SIGXFSZ ends the process; with the signal ignored, the write
        // returns EFBIG instead.
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = FBefore;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    ~TFileSizeLimit() {
        // The limit goes first: with the signal's old action back while the limit still held, a
        // write past it could end the process.
        setrlimit(RLIMIT_FSIZE, &FBefore);
        std::signal(SIGXFSZ, FSignal);
    }

private:
    rlimit FBefore{};
    void (*FSignal)(int) = nullptr;
};

// A write that fails leaves the old file, or no file, and nothing beside it; so does a
// writer that fails or throws.
TEST_F(SaveFile, FailedWritesLeaveTheOldFile) {
    const QByteArray Old = "precious";
    // Longer than the 4096 byte limit of the first case, so 4096 bytes fit and the other 2477 do
    // not.
    const QByteArray New = Page(6573);
    struct TCase {
        const char* Name;
        rlim_t Limit;  // the file size limit while saving
        TFileWriter Write;
        std::string Message;
    };
    // The third writer returns 4 < 0, which is false, after its four bytes went through: the save
    // fails with part of the contents already written.
    const TCase Cases[] = {
        {"limit in the middle", 4096, Writing(New), std::strerror(EFBIG)},
        {"limit at the start", 0, Writing(New), std::strerror(EFBIG)},
        {"writer says no", RLIM_INFINITY,
         [](QIODevice& Device) { return Device.write("part") < 0; },
         "the contents could not be made"},
    };
    for (const TCase& Case : Cases) {
        for (const bool Exists : {true, false}) {
            SCOPED_TRACE(std::string(Case.Name) + (Exists ? ", replacing" : ", new"));
            const QString Path = PathOf("target");
            QFile::remove(Path);
            if (Exists)
                Put(Path, Old);
            std::string Message;
            {
                // The limit holds for every file the process writes, so it lives only as long as
                // the save; the test's own output and the next Put must not meet it.
                const TFileSizeLimit Limit(Case.Limit);
                Message = SaveMessage(Path, Case.Write);
            }
            EXPECT_NE(Message.find("cannot write '" + Path.toStdString() + "': " + Case.Message),
                      std::string::npos)
                << Message;
            EXPECT_NE(Message.find(Exists ? "the file is as it was" : "no file was made"),
                      std::string::npos)
                << Message;
            EXPECT_EQ(Contents(Path), Exists ? Old : QByteArray("(missing)"));
            EXPECT_EQ(Names(Dir.path()), Exists ? QStringList{"target"} : QStringList{});
        }
    }

    Put(PathOf("target"), Old);
    const auto Throws = [](QIODevice& Device) -> bool {
        Device.write("part");
        throw std::runtime_error("the writer's own failure");
    };
    // The writer's exception must arrive as it was thrown, not turned into an ESaveFile.
    EXPECT_THROW(SaveFileWhole(PathOf("target"), Throws), std::runtime_error);
    EXPECT_EQ(Contents(PathOf("target")), Old);
    EXPECT_EQ(Names(Dir.path()), QStringList{"target"});
}

void SaveFile::FillAndSave(const QByteArray& Old, const QByteArray& New) {
    for (const off_t Spare : {off_t(4096), off_t(0)}) {
        for (const bool Exists : {true, false}) {
            SCOPED_TRACE(std::to_string(Spare) + " bytes free" +
                         (Exists ? ", replacing" : ", new"));
            // Both files go first to make room for Put. Fill comes after Put, so the space it
            // leaves is what the save finds.
            QFile::remove(PathOf("filler"));
            QFile::remove(PathOf("r.html"));
            if (Exists)
                Put(PathOf("r.html"), Old);
            Fill(PathOf("filler"), Spare);
            const std::string Message = SaveMessage(PathOf("r.html"), Writing(New));
            EXPECT_NE(Message.find(std::strerror(ENOSPC)), std::string::npos) << Message;
            EXPECT_EQ(Contents(PathOf("r.html")), Exists ? Old : QByteArray("(missing)"));
            EXPECT_EQ(Names(Dir.path()),
                      Exists ? QStringList({"filler", "r.html"}) : QStringList{"filler"});
        }
    }
}

// On a full disk, with the file written unnamed first and, where that cannot be done,
// under a hidden name from the start.
TEST_F(SaveFile, FullDiskLeavesTheOldFile) {
    const QByteArray Old = Page(6573);
    // 6600 bytes need two pages of 4096, so the save fails even with one page free. New begins
    // with all of Old and is 27 bytes longer, so the comparison tells the two apart.
    const QByteArray New = Page(6600);
    for (const bool HideProc : {false, true}) {
        SCOPED_TRACE(HideProc ? "named from the start" : "unnamed until complete");
        // The tmpfs is mounted over the test's folder, so inside the callback PathOf leads to the
        // small disk.
        const bool Mounted = OnSmallTmpfs(Dir.path(), "64k", HideProc, [&] {
            FillAndSave(Old, New);
            // With room again the same save goes through; while it writes, the new file
            // has a name only where it could not be written unnamed.
            QFile::remove(PathOf("filler"));
            QStringList WhileWriting;
            const auto Write = [&](QIODevice& Device) {
                WhileWriting = Names(Dir.path());
                return Device.write(New) == New.size();
            };
            EXPECT_EQ(SaveMessage(PathOf("r.html"), Write), "(saved)");
            EXPECT_EQ(Contents(PathOf("r.html")), New);
            EXPECT_EQ(Names(Dir.path()), QStringList{"r.html"});
            // FillAndSave ends with the case without an old file, and the filler is gone, so the
            // folder is empty when this save begins. A name seen by the writer can only be the
            // save's own.
            ASSERT_EQ(WhileWriting.size(), HideProc ? 1 : 0);
            if (HideProc) {
                EXPECT_TRUE(WhileWriting.first().startsWith(".r.html."))
                    << WhileWriting.first().toStdString();
            }
        });
        if (!Mounted)
            GTEST_SKIP() << "cannot mount a small tmpfs here; the file size limit test stands in";
    }
}

}  // namespace
