/*
 * Plays the seat on turn with a computer level after a short pause, for as long as the object
 * lives. Each change of the table starts the single-shot pause. When the pause ends, the turn is
 * played from the session's queue. While a modal window is open, the pause starts over.
 * AutoplayFromEnvironment builds one from TARVELO_AUTOPLAY, given as a level name with an optional
 * pause in milliseconds after a colon.
 */
#include "app/autoplay.h"

#include "ai/selfplay/selfplay_options.h"

#include <QApplication>
#include <QtGlobal>

#include <stdexcept>

namespace tarvelo {

TAutoplay::TAutoplay(TSession& session, const TComputerSettings& level, int pauseMilliseconds)
    : session_(session), player_(level) {
  pause_.setSingleShot(true);
  pause_.setInterval(pauseMilliseconds);
  connect(&pause_, &QTimer::timeout, this, [this] { session_.Post([this] { PlayIfOnTurn(); }); });
  connect(&session_, &TSession::tableChanged, this, [this] {
    // A running pause is not restarted, so changes that come quicker than the interval do not keep
    // putting the turn off.
    if (!pause_.isActive()) pause_.start();
  });
  pause_.start();
}

void TAutoplay::PlayIfOnTurn() {
  // Nobody plays while a box or a file dialog waits for an answer: try again later.
  if (QApplication::activeModalWidget()) return pause_.start();
  if (!session_.Game().PlayerOnTurn()) return;
  session_.Guarded([this] { player_.PlayTurn(session_.MutableGame()); });
}

std::unique_ptr<TAutoplay> AutoplayFromEnvironment(TSession& session) {
  const QString value = qEnvironmentVariable("TARVELO_AUTOPLAY");
  if (value.isEmpty()) return nullptr;
  const QStringList parts = value.split(':');
  try {
    const int level = LevelFromName(parts[0].toStdString());
    // A name alone gives 300 ms, "name:500" gives 500, and "name:-20" or a pause that is not a
    // number gives 0.
    const int pause = parts.size() > 1 ? std::max(0, parts[1].toInt()) : 300;
    return std::make_unique<TAutoplay>(session, TComputerSettings{.computerLevel = level}, pause);
  } catch (const std::invalid_argument& error) {
    qWarning("TARVELO_AUTOPLAY: %s", error.what());
    return nullptr;
  }
}

}  // namespace tarvelo
