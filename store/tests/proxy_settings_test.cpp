// The proxy of the web services: three settings and a password in a file of the user's own.
#include "store/proxy_settings.h"

#include "store/tests/store_fixture.h"

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Store works on the fixture's user file, and the password file lives in its DataFolder.
// GroupAndOthers masks out only the owner's and user's read and write bits, so an empty result
// means the file has no group, other or execute permission.
class ProxySettings : public TStoreTest {
 protected:
  TRegistryTarvelo Store{Locations()};
  QString PasswordFile() const { return QDir(Locations().DataFolder).filePath(ProxyPasswordFileName); }
  QFileDevice::Permissions GroupAndOthers() const {
    return QFile(PasswordFile()).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
  }
};

// An empty store reads as a default-constructed TProxySettings. After a write, the host is in the
// user file but the password is only in its own file.
TEST_F(ProxySettings, ThePasswordIsKeptOnlyInAFileNobodyElseCanRead) {
  EXPECT_EQ(ReadProxySettings(Store, Locations().DataFolder), TProxySettings{});
  const TProxySettings proxy{"proxy.example.org", "3128", "ann", "se cr:et"};
  ASSERT_TRUE(WriteProxySettings(Store, Locations().DataFolder, proxy));
  EXPECT_EQ(ReadProxySettings(Store, Locations().DataFolder), proxy);
  const QByteArray settingsFile = FileBytes(Locations().UserFile);
  EXPECT_TRUE(settingsFile.contains("proxy.example.org"));
  EXPECT_FALSE(settingsFile.contains("se cr:et"));
  EXPECT_EQ(FileBytes(PasswordFile()), "se cr:et");
  EXPECT_EQ(GroupAndOthers(), QFileDevice::Permissions());

  // An emptied password leaves no file behind.
  ASSERT_TRUE(WriteProxySettings(Store, Locations().DataFolder, {"proxy.example.org", "3128", "ann", ""}));
  // The password file is removed rather than left empty, and the read still gives an empty
  // password.
  EXPECT_FALSE(QFile::exists(PasswordFile()));
  EXPECT_EQ(ReadProxySettings(Store, Locations().DataFolder).Password, "");
}

// A ProxyPass value written straight into the settings file is moved by the first read. After that
// read it is gone from the user file, and the second read finds it in the password file.
TEST_F(ProxySettings, APasswordAnOlderSettingsFileHeldMovesToTheFile) {
  ASSERT_TRUE(Store.WriteValue("Network\\ProxyUser", "ann"));
  ASSERT_TRUE(Store.WriteValue("Network\\ProxyPass", "old-secret"));
  EXPECT_EQ(ReadProxySettings(Store, Locations().DataFolder).Password, "old-secret");
  EXPECT_FALSE(FileBytes(Locations().UserFile).contains("old-secret"));
  EXPECT_EQ(FileBytes(PasswordFile()), "old-secret");
  EXPECT_EQ(GroupAndOthers(), QFileDevice::Permissions());
  EXPECT_EQ(ReadProxySettings(Store, Locations().DataFolder).Password, "old-secret");
}

}  // namespace
