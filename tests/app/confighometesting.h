#pragma once

// A configuration folder of the test's own as XDG_CONFIG_HOME, so that no test sees
// another's saved people, nor the user's.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ConfigHomeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home.path()));
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // The settings file in that folder.
    QString Conf() const { return Home.filePath("trivane/trivane.conf"); }

    QTemporaryDir Home;
};
