#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo {

// Files of secrets (the lobby's login secret, the proxy password) that only the
// user may read: the settings file is rewritten with default permissions, so
// they live apart from it.

// The file's contents, or none when it cannot be read. A file that others could
// read is closed to them again.
std::optional<QByteArray> ReadOwnerOnlyFile(const QString& path);

// Writes the whole file, created with the owner's permissions only so that it is
// never readable by others, not even briefly. The folder is made when missing.
bool WriteOwnerOnlyFile(const QString& path, const QByteArray& contents);

}  // namespace tarvelo
