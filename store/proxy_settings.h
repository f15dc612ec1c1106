#pragma once

#include "store/registry_tarvelo.h"

#include <QString>

namespace tarvelo {

// The proxy of the web services, as the "Network Play Settings" dialog edits it.
struct TProxySettings {
  QString Host;
  QString Port;
  QString User;
  QString Password;
  bool operator==(const TProxySettings&) const = default;
};

// The password lives in a file of the user's own in the data folder, never in
// the settings file (which others may read). A password an older settings file
// still holds moves to that file at the first read.
inline constexpr char ProxyPasswordFileName[] = "proxy-password";
TProxySettings ReadProxySettings(TRegistryTarvelo& store, const QString& dataFolder);
// False when a setting or the password file could not be written.
bool WriteProxySettings(TRegistryTarvelo& store, const QString& dataFolder, const TProxySettings& proxy);

}  // namespace tarvelo
