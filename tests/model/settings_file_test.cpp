// The program's settings come only from regular files.

#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file that is a pipe is never opened: the settings read as empty, where reading it
// would wait for a writer for good (here a writer waits, to show what would be read). A regular
// settings file is read as before.
TEST(SettingsFile, APipeInPlaceOfTheSettingsIsNeverRead) {
    QTemporaryDir config;
    // QSettings takes its folder from the environment once, at its first use in the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_TRUE(QDir(config.path()).mkdir("fauvelin"));
    const QString conf = config.filePath("fauvelin/fauvelin.conf");
    ASSERT_EQ(programSettingsFiles().first(), conf);

    ASSERT_EQ(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    std::thread writer([&conf] {
        const int fd = ::open(QFile::encodeName(conf).constData(), O_WRONLY | O_CLOEXEC);
        const char text[] = "[lessons]\nopenFolder=/read/from/the/pipe\n";
        if (fd >= 0 && ::write(fd, text, sizeof text - 1) >= 0)
            ::close(fd);
    });
    EXPECT_EQ(programSettings().value("lessons/openFolder").toString(), "");
    // The writer waits for a reader: one that reads nothing lets it end.
    const int reader = ::open(QFile::encodeName(conf).constData(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(reader);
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
