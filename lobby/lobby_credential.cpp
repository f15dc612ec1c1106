/*
 * Keeps one lobby credential per data folder: a stored secret that is not empty after trimming is
 * returned as read, and otherwise a fresh random one is written to an owner-only file and
 * returned.
 */
#include "lobby/lobby_credential.h"

#include "store/owner_only_file.h"

#include <QDir>
#include <QRandomGenerator>

namespace tarvelo {
namespace {

std::string NewSecret() {
  QByteArray bytes(24, '\0');
  // Six 32-bit words (24 / 4) from the system generator fill the 24 bytes, which become 48 hex
  // characters.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
  return bytes.toHex().toStdString();
}

}  // namespace

std::string LobbyCredential(const QString& dataFolder) {
  const QString path = QDir(dataFolder).filePath(LobbyCredentialFileName);
  if (const auto stored = ReadOwnerOnlyFile(path)) {
    const QByteArray secret = stored->trimmed();
    if (!secret.isEmpty()) return secret.toStdString();
  }
  const std::string secret = NewSecret();
  // If the write fails, the caller gets an empty string rather than the unsaved secret.
  if (!WriteOwnerOnlyFile(path, QByteArray::fromStdString(secret))) return {};
  return secret;
}

}  // namespace tarvelo
