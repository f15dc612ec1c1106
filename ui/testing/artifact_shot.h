#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvelo {

// Saves a picture of a window among the build's artifacts (artifacts/<folder>),
// for a person to look at.
inline void SaveArtifactShot(QWidget& window, const QString& folder, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  const QString path = QCoreApplication::applicationDirPath() + "/../artifacts/" + folder;
  QDir().mkpath(path);
  EXPECT_TRUE(window.grab().save(path + "/" + name + ".png"));
}

// Saves a picture that is not a window's, such as what the screen shows of one.
inline void SaveArtifactShot(const QImage& image, const QString& folder, const QString& name) {
  const QString path = QCoreApplication::applicationDirPath() + "/../artifacts/" + folder;
  QDir().mkpath(path);
  EXPECT_TRUE(image.save(path + "/" + name + ".png"));
}

}  // namespace tarvelo
