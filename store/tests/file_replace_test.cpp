// A file is written whole beside its place, then put there: also a file whose
// name is as long as a name may be.
#include "store/file_replace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(FileReplace, ANameOfAnyAllowedLengthIsWrittenWholeAndNoPartIsLeft) {
  for (const int length : {8, 200, 254, static_cast<int>(LongestFileName)}) {
    SCOPED_TRACE(length);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString(length, 'a'));
    const std::string part = PartFileName(path.toStdString());
    EXPECT_LE(part.size() - part.rfind('/') - 1, LongestFileName);
    EXPECT_EQ(part.substr(0, part.rfind('/')), folder.path().toStdString()) << "beside the file";
    ASSERT_EQ(ReplaceFile(path.toStdString(), {"a saved ", "game"}, SystemFileSteps()), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a saved game");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList(QString(length, 'a')));
  }
}
