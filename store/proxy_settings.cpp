/*
 * Reads and writes the proxy settings: host, port and user go through the settings store, and the
 * password goes through an owner-only file in the data folder. Reading also moves a password still
 * held by the store into that file. The store's copy is blanked only once the file write has
 * succeeded, so a failed move loses nothing.
 */
#include "store/proxy_settings.h"

#include "store/owner_only_file.h"

#include <QDir>
#include <QFile>

namespace tarvelo {
namespace {
const QString HostKey = "Network\\ProxyServer";
const QString PortKey = "Network\\ProxyPort";
const QString UserKey = "Network\\ProxyUser";
const QString PasswordKey = "Network\\ProxyPass";

// The password file is ProxyPasswordFileName directly inside the given data folder.
QString PasswordPath(const QString& dataFolder) { return QDir(dataFolder).filePath(ProxyPasswordFileName); }
}  // namespace

TProxySettings ReadProxySettings(TRegistryTarvelo& store, const QString& dataFolder) {
  TProxySettings proxy;
  proxy.Host = store.ReadSetting(HostKey).toString();
  proxy.Port = store.ReadSetting(PortKey).toString();
  proxy.User = store.ReadSetting(UserKey).toString();
  // A missing or unreadable file leaves the password empty.
  if (const auto stored = ReadOwnerOnlyFile(PasswordPath(dataFolder))) proxy.Password = QString::fromUtf8(*stored);
  // A non-empty password in the store takes precedence over the file. It is written to the file,
  // returned, and blanked in the store. When that write fails, the store keeps it and the file's
  // password, if any, is returned.
  const QString old = store.ReadSetting(PasswordKey).toString();
  if (!old.isEmpty() && WriteOwnerOnlyFile(PasswordPath(dataFolder), old.toUtf8())) {
    proxy.Password = old;
    store.WriteValue(PasswordKey, QString());
  }
  return proxy;
}

bool WriteProxySettings(TRegistryTarvelo& store, const QString& dataFolder, const TProxySettings& proxy) {
  // The && chain stops at the first failed write, so later keys stay unwritten; the password step
  // below still runs.
  const bool written = store.WriteValue(HostKey, proxy.Host) && store.WriteValue(PortKey, proxy.Port) &&
                       store.WriteValue(UserKey, proxy.User);
  const QString path = PasswordPath(dataFolder);
  // No password, no file: nothing of an old one stays behind.
  const bool passwordKept = proxy.Password.isEmpty() ? (!QFile::exists(path) || QFile::remove(path))
                                                     : WriteOwnerOnlyFile(path, proxy.Password.toUtf8());
  // Success needs both the store writes and the password file step.
  return written && passwordKept;
}

}  // namespace tarvelo
