// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings come only from regular files.

#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file that is a pipe is never opened, where opening it would wait for a writer
// for good: the settings read as empty. (Should the pipe be opened, the test writes to it after
// ten seconds, so that it ends and fails.) A regular settings file is read as before.
TEST(SettingsFile, APipeInPlaceOfTheSettingsIsNeverOpened) {
    QTemporaryDir config;
    // QSettings takes its folder from the environment once, at its first use in the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_TRUE(QDir(config.path()).mkdir("fauvelin"));
    const QString conf = config.filePath("fauvelin/fauvelin.conf");
    ASSERT_EQ(programSettingsFiles().first(), conf);

    ASSERT_EQ(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    std::future<QString> read = std::async(std::launch::async, [] {
        return programSettings().value("lessons/openFolder").toString();
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the settings wait on the pipe";
        const int writer = ::open(QFile::encodeName(conf).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_EQ(read.get(), "");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(conf).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    ASSERT_TRUE(QFile::remove(conf));
    QFile file(conf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[lessons]\nopenFolder=/a/regular/file\n");
    file.close();
    EXPECT_EQ(programSettings().value("lessons/openFolder").toString(), "/a/regular/file");
}

} // namespace
