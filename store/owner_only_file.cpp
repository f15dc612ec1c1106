#include "store/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvelo {
namespace {
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Qt reports the user's bits beside the owner's; both are the user's own.
constexpr QFileDevice::Permissions UserOnly = OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser;
}  // namespace

std::optional<QByteArray> ReadOwnerOnlyFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray contents = file.readAll();
  file.close();
  if ((file.permissions() & ~UserOnly) != 0) file.setPermissions(OwnerOnly);
  return contents;
}

bool WriteOwnerOnlyFile(const QString& path, const QByteArray& contents) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, OwnerOnly)) return false;
  // A file that was there before keeps its old permissions through open(): close it now.
  out.setPermissions(OwnerOnly);
  return out.write(contents) == contents.size() && out.flush();
}

}  // namespace tarvelo
