// One tray program per user, in one process: the first instance here, later starts in a
// thread of their own (the first answers from this thread's event loop) or, where the first
// must not answer, in this very thread while its events wait.

#include "app/tray/usingleinstance.h"

#include "app/tray/ushowrequest.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "qtprinters.h"

namespace {

using TClaim = TSingleInstance::TClaim;

// What a later start in a thread of its own gets from Claim, while this thread's events run.
TClaim ClaimElsewhere(const QString& Folder, const QByteArray& Token = {}) {
    std::atomic<bool> done = false;
    std::optional<TClaim> claim;
    std::thread start([&] {
        TSingleInstance later(Folder);
        claim = later.Claim([](const QByteArray&) { ADD_FAILURE() << "a later start was asked to show"; }, Token);
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 30000);
    start.join();
    EXPECT_TRUE(ended);
    return claim.value_or(TClaim::First);
}

TEST(SingleInstance, ALaterStartHandsOverAndTheFirstShowsItsWindow) {
    const QTemporaryDir folder;
    TSingleInstance first(folder.path());
    int shown = 0;
    ASSERT_EQ(first.Claim([&](const QByteArray&) { ++shown; }), TClaim::First);
    // Only the user may talk to the running program.
    const QFileInfo socket(folder.filePath("trivane.socket"));
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                      QFile::WriteOther),
              QFile::Permissions());

    EXPECT_EQ(ClaimElsewhere(folder.path()), TClaim::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
    EXPECT_EQ(ClaimElsewhere(folder.path()), TClaim::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 2; }));
}

// A crash leaves its lock file and its socket file behind: neither keeps the next start
// from being the first, and that one answers later starts.
TEST(SingleInstance, WhatACrashedInstanceLeftIsTakenOver) {
    const QTemporaryDir folder;
    QFile lock(folder.filePath("trivane.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999\ntrivane\nsomewhere\n");
    lock.close();
    // A socket nobody listens on any more, as the kernel leaves it.
    const QByteArray path = QFile::encodeName(folder.filePath("trivane.socket"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(dead);

    TSingleInstance first(folder.path());
    int shown = 0;
    ASSERT_EQ(first.Claim([&](const QByteArray&) { ++shown; }), TClaim::First);
    EXPECT_EQ(ClaimElsewhere(folder.path()), TClaim::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
}

// The launcher's activation token of a later start reaches the first, so that its window
// may take the focus; a token that cannot travel in one line is left behind, and the
// window still shows.
TEST(SingleInstance, ALaterStartHandsOnItsActivationToken) {
    const QTemporaryDir folder;
    TSingleInstance first(folder.path());
    QList<QByteArray> tokens;
    ASSERT_EQ(first.Claim([&](const QByteArray& Token) { tokens << Token; }), TClaim::First);
    const QByteArray longest(MaxActivationToken, 'k');
    const struct {
        QByteArray Given;
        QByteArray Received;
    } cases[] = {
        {"gnome-shell/Trivane/2355-8-host_TIME1234567", "gnome-shell/Trivane/2355-8-host_TIME1234567"},
        {"", ""},
        {longest, longest},
        {longest + 'k', ""},
        {"two words", ""},
        {"a\nshow evil", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Given.left(40).toStdString());
        const qsizetype before = tokens.size();
        EXPECT_EQ(ClaimElsewhere(folder.path(), row.Given), TClaim::HandedOver);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tokens.size() == before + 1; }));
        EXPECT_EQ(tokens.last(), row.Received);
    }
}

// Anything but a whole request is dropped: the connection closes and nothing shows.
TEST(SingleInstance, JunkOnTheSocketShowsNothing) {
    const QTemporaryDir folder;
    TSingleInstance first(folder.path());
    int shown = 0;
    ASSERT_EQ(first.Claim([&](const QByteArray&) { ++shown; }), TClaim::First);
    for (const QByteArray& junk :
         {QByteArray("hide\n"), QByteArray("show me everything now"), QByteArray("show\r\n"),
          QByteArray(1000, 'x'), QByteArray("show \n"), QByteArray("show a b\n"),
          QByteArray("show tok\x01en\n"), QByteArray("show tok\xc3\xa9\n"),
          "show " + QByteArray(MaxActivationToken + 1, 'k') + '\n',
          "show " + QByteArray(100000, 'k')}) {
        SCOPED_TRACE(junk.left(20).toStdString());
        QLocalSocket socket;
        socket.connectToServer(folder.filePath("trivane.socket"));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(junk);
        socket.flush();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000));
    }
    {
        SCOPED_TRACE("the start of a request that never ends");
        QLocalSocket socket;
        socket.connectToServer(folder.filePath("trivane.socket"));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write("show gnome-shell/Triv");
        socket.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; },
                                    TSingleInstance::AnswerTimeout + 5000));
    }
    QTest::qWait(100);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(ClaimElsewhere(folder.path()), TClaim::HandedOver);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
}

// A first instance that holds the lock but never reads the request (stopped, hung, or not
// listening at all) is told apart from one that hands over, within a few seconds.
TEST(SingleInstance, AFirstThatDoesNotAnswerIsReported) {
    const QTemporaryDir folder;
    {
        SCOPED_TRACE("accepts but never answers");
        TSingleInstance first(folder.path());
        ASSERT_EQ(first.Claim([](const QByteArray&) {}), TClaim::First);
        TSingleInstance later(folder.path());
        QElapsedTimer clock;
        clock.start();
        // The first's events wait while this thread asks: the kernel takes the connection
        // and the request, and nobody reads them.
        EXPECT_EQ(later.Claim([](const QByteArray&) {}), TClaim::NoAnswer);
        EXPECT_GE(clock.elapsed(), TSingleInstance::AnswerTimeout - 100);
        EXPECT_LT(clock.elapsed(), TSingleInstance::AnswerTimeout + 5000);
    }
    {
        SCOPED_TRACE("holds the lock and does not listen");
        QLockFile lock(folder.filePath("trivane.lock"));
        ASSERT_TRUE(lock.tryLock(0));
        EXPECT_EQ(ClaimElsewhere(folder.path()), TClaim::NoAnswer);
    }
    // With the lock given up, the next start is the first again.
    TSingleInstance next(folder.path());
    EXPECT_EQ(next.Claim([](const QByteArray&) {}), TClaim::First);
}

}  // namespace
