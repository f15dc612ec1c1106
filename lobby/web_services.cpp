#include "lobby/web_services.h"

#include "lobby/web/web_answers.h"

namespace tarvelo {

QString DefaultWebBase() { return QStringLiteral(TARVELO_WEB_BASE); }

TServerLookup TWebServices::FetchServerList() {
  const TWebAnswer answer = client_.HttpGet("lobby/gameserver.txt");
  if (!answer.Ok) return {};
  const auto list = web::ReadServerList(std::string_view(answer.Body.constData(), answer.Body.size()));
  if (!list) return {TServerLookup::NoData, {}, 0};
  return {TServerLookup::Found, list->Host, list->Port};
}

std::string TWebServices::LatestVersion() {
  const TWebAnswer answer = client_.HttpGet("version.txt");
  if (!answer.Ok) return web::UnknownVersion;
  return web::ReadLatestVersion(std::string_view(answer.Body.constData(), answer.Body.size()));
}

bool TWebServices::SendMatchLog(const web::TMatchLog& match) {
  if (!web::SendsMatchLog(match)) return false;
  return client_.HttpGet(QString::fromLatin1(QByteArray::fromStdString("lobby/matchlog.php?" + web::MatchLogQuery(match)))).Ok;
}

}  // namespace tarvelo
