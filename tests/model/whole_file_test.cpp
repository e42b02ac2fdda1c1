// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and targets that are no regular file.

#include "lesson_file.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFifo(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A pipe (or a device) is never replaced by a regular file: the save is refused with the reason,
// the lesson's message names the file, and a pipe reached through a symbolic link is refused
// too. A symbolic link to a regular file is written through and stays a link.
TEST(WholeFile, APipeIsNeverReplaced) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = folder.filePath("to-pipe");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString refusal = "It is not a regular file (a pipe or a device, for example)";
    for (const QString& target : {pipe, linkToPipe}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(writeTargetOf(target), WriteTarget::Special);
        EXPECT_EQ(writeWholeFile(target, QByteArray("picture")), refusal);
        try {
            writeLessonFile(target, Lesson{});
            ADD_FAILURE() << "saved";
        } catch (const LessonFileError& error) {
            EXPECT_EQ(error.message(), QString("Cannot save \"%1\": %2").arg(target, refusal));
        }
    }
    EXPECT_TRUE(isFifo(pipe));
    EXPECT_TRUE(QFileInfo(linkToPipe).isSymLink());
    EXPECT_EQ(writeTargetOf("/dev/null"), WriteTarget::Special);

    const QString file = folder.filePath("plot.csv");
    const QString linkToFile = folder.filePath("link.csv");
    ASSERT_TRUE(QFile::link(file, linkToFile));
    EXPECT_EQ(writeTargetOf(linkToFile), WriteTarget::File);
    EXPECT_EQ(writeWholeFile(linkToFile, QByteArray("t,prey\n")), "");
    EXPECT_TRUE(QFileInfo(linkToFile).isSymLink());
    EXPECT_EQ(contents(file), "t,prey\n");
    EXPECT_EQ(writeTargetOf(folder.path()), WriteTarget::Folder);
}

// A file that cannot be written is reported with the system's reason, not Qt's "Existing file
// ... is not writable": a read-only file system (a tmpfs of its own, which only root mounts),
// else a file without write permission. The file keeps its bytes.
TEST(WholeFile, AFileThatCannotBeWrittenSaysWhy) {
    QTemporaryDir folder;
    const bool root = ::geteuid() == 0;
    const bool mounted = root && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k",
                                                             "tmpfs", folder.path()}) == 0;
    const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> unmount(
        mounted ? &folder : nullptr,
        [](QTemporaryDir* tmpfs) { QProcess::execute("umount", {tmpfs->path()}); });
    if (root && !mounted)
        GTEST_SKIP() << "root writes any file; a read-only tmpfs cannot be mounted here";
    const QString path = folder.filePath("kept.fvl");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier\n");
    }
    if (mounted)
        ASSERT_EQ(QProcess::execute("mount", {"-o", "remount,ro", folder.path()}), 0);
    else
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    EXPECT_EQ(writeWholeFile(path, QByteArray("new\n")),
              mounted ? "Read-only file system" : "Permission denied");
    EXPECT_EQ(contents(path), "earlier\n");
}

} // namespace
