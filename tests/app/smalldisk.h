#pragma once

// A small file system that a test can fill, to show what writing does on a full disk.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <thread>

// Runs Body in a thread with a mount namespace of its own, in which a tmpfs of the given
// size covers Folder and, with HideProc, an empty one covers /proc, so that a file cannot
// be written unnamed and then linked; false when this process may not mount (not root, or
// a sandbox).
inline bool OnSmallTmpfs(const QString& Folder, const char* Size, bool HideProc,
                         const std::function<void()>& Body) {
    bool Mounted = false;
    std::thread Thread([&] {
        // Mounts are per thread once unshared, and private: nothing reaches the host.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return;
        }
        const QByteArray Options = QByteArray("size=") + Size;
        if (mount("tmpfs", QFile::encodeName(Folder).constData(), "tmpfs", 0,
                  Options.constData()) != 0) {
            return;
        }
        if (HideProc && mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
            return;
        Mounted = true;
        Body();
    });
    Thread.join();
    return Mounted;
}

// Fills the file system at Path and then frees Spare bytes of it.
inline void Fill(const QString& Path, off_t Spare) {
    const int Fd = open(QFile::encodeName(Path).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(Fd, 0);
    const QByteArray Block(4096, 'f');
    off_t Size = 0;
    for (ssize_t Written = 1; Written > 0; Size += std::max<ssize_t>(Written, 0))
        Written = write(Fd, Block.constData(), Block.size());
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(ftruncate(Fd, std::max<off_t>(0, Size - Spare)), 0);
    close(Fd);
}
