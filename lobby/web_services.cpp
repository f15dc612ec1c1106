/*
 * Turns each need of the program into one HttpGet on the shared client, under its base and proxy:
 * the lobby address, the latest version text, and sending the match log. A failure becomes a value
 * (Unreachable, NoData, "unknown" or false) for the caller to show.
 */
#include "lobby/web_services.h"

#include "lobby/web/web_answers.h"

namespace tarvelo {

QString DefaultWebBase() { return QStringLiteral(TARVELO_WEB_BASE); }

TServerLookup TWebServices::FetchServerList() {
  const QString path = QStringLiteral("lobby/gameserver.txt");
  // Computed before the request, so every result, failed or not, names the address that was asked.
  const std::string where = client_.Address(path).toDisplayString().toStdString();
  const TWebAnswer answer = client_.HttpGet(path);
  if (!answer.Ok) return {TServerLookup::Unreachable, {}, 0, where, answer.Error.toStdString()};
  const auto list = web::ReadServerList(std::string_view(answer.Body.constData(), answer.Body.size()));
  if (!list) return {TServerLookup::NoData, {}, 0, where, "it names no lobby server"};
  return {TServerLookup::Found, list->Host, list->Port, where, {}};
}

std::string TWebServices::LatestVersion() {
  const TWebAnswer answer = client_.HttpGet("version.txt");
  if (!answer.Ok) return web::UnknownVersion;
  return web::ReadLatestVersion(std::string_view(answer.Body.constData(), answer.Body.size()));
}

bool TWebServices::SendMatchLog(const web::TMatchLog& match) {
  if (!web::SendsMatchLog(match)) return false;
  // The query is already percent-encoded ASCII, so Latin-1 carries it byte for byte and Address
  // keeps it as encoded.
  return client_
      .HttpGet(QString::fromLatin1(QByteArray::fromStdString("lobby/matchlog.php?" + web::MatchLogQuery(match))))
      .Ok;
}

}  // namespace tarvelo
