/*
 * Starts and stops the test servers of the lobby-server deploy script: a hub, and optionally a
 * leaf linked to it, each with its own run folder under one temporary directory. Ports are probed
 * free on loopback, and a failed start is retried on new ones. Stopping reads the pid files the
 * script leaves in a run folder, sends SIGTERM, and sends SIGKILL to whatever outlives the wait.
 */
#include "lobby/testing/irc_network.h"

#include "lobby/testing/deploy_script.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <csignal>

namespace tarvelo {
namespace {

const QString Script = QStringLiteral(TARVELO_SOURCE_DIR "/deploy/lobby/lobby-server.sh");

// Gone, or only a zombie left for its parent to collect.
bool Gone(qint64 pid) {
  // Signal 0 only checks the pid, and a failure (no such process) counts as gone.
  if (::kill(static_cast<pid_t>(pid), 0) != 0) return true;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  // A stat line reads "pid (name) state ...", and the name may hold ')' itself, so the state
  // letter is taken two characters after the last ')'.
  const int close = line.lastIndexOf(')');
  return close >= 0 && line.mid(close + 2, 1) == "Z";
}

}  // namespace

quint16 FreeLoopbackPort() {
  QTcpServer probe;
  // Port 0 lets the system pick one, and the probe closes on return, so the port is only likely
  // free, not held; 0 means listening failed.
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

TIrcNetwork::~TIrcNetwork() { Stop(); }

bool TIrcNetwork::Installed() {
  return !QStandardPaths::findExecutable("inspircd", {"/usr/sbin", "/usr/bin"}).isEmpty() &&
         !QStandardPaths::findExecutable("atheme-services", {"/usr/sbin", "/usr/bin"}).isEmpty();
}

bool TIrcNetwork::Start() {
  // Another test may take a port between our probe and the server's bind: try again on others.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Each attempt gets a new temporary directory, and replacing it removes the last try's folder.
    dir_ = std::make_unique<QTemporaryDir>();
    const quint16 port = FreeLoopbackPort();
    const quint16 linkPort = FreeLoopbackPort();
    // The hub needs two different ports: the clients' one is kept in port_, and the other goes to
    // the script as LOBBY_LINK_PORT.
    if (port && linkPort && port != linkPort &&
        RunScript({"start", dir_->filePath("hub"), QString::number(port)}, linkPort)) {
      port_ = port;
      return true;
    }
    // A start that failed partway may have left pid files, and their processes are ended before
    // the next try.
    StopByPids(dir_->filePath("hub"));
  }
  return false;
}

bool TIrcNetwork::StartLinked() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const quint16 port = FreeLoopbackPort();
    // Needs Start first: dir_ is used unchecked, and the leaf is handed the hub's folder.
    if (port && RunScript({"link", dir_->filePath("leaf"), QString::number(port), dir_->filePath("hub")}, 0)) {
      linkedPort_ = port;
      return true;
    }
    StopByPids(dir_->filePath("leaf"));
  }
  return false;
}

bool TIrcNetwork::RunScript(const QStringList& arguments, quint16 linkPort) {
  auto environment = QProcessEnvironment::systemEnvironment();
  // A link port of 0, as StartLinked passes, leaves the variable unset.
  if (linkPort) environment.insert("LOBBY_LINK_PORT", QString::number(linkPort));
  // The script waits at most 20 s for the servers itself.
  return RunDeployScript(Script, arguments, 30000, error_, environment);
}

void TIrcNetwork::StopByPids(const QString& runDir) {
  QList<qint64> pids;
  for (const QString& name : QDir(runDir).entryList({"*.pid"}, QDir::Files)) {
    QFile file(QDir(runDir).filePath(name));
    // A file that does not parse gives 0, which the pid > 1 checks below skip, so the process
    // group (0) and init (1) are never signalled.
    if (file.open(QIODevice::ReadOnly)) pids << file.readAll().trimmed().toLongLong();
    file.remove();
  }
  for (qint64 pid : pids) {
    if (pid > 1) ::kill(static_cast<pid_t>(pid), SIGTERM);
  }
  // The 5 s wait is shared by all pids, not given to each, and any pid still running after it gets
  // SIGKILL.
  QElapsedTimer waited;
  waited.start();
  for (qint64 pid : pids) {
    while (pid > 1 && !Gone(pid) && waited.elapsed() < 5000) QThread::msleep(20);
    if (pid > 1 && !Gone(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
}

std::vector<qint64> TIrcNetwork::ServerPids() const {
  std::vector<qint64> pids;
  if (!dir_) return pids;
  // Hub pids come before leaf pids, each folder's files in name order.
  for (const QString& folder : {QStringLiteral("hub"), QStringLiteral("leaf")}) {
    const QDir runDir(dir_->filePath(folder));
    for (const QString& name : runDir.entryList({"*.pid"}, QDir::Files, QDir::Name)) {
      QFile file(runDir.filePath(name));
      if (file.open(QIODevice::ReadOnly)) pids.push_back(file.readAll().trimmed().toLongLong());
    }
  }
  return pids;
}

void TIrcNetwork::Stop() {
  if (!dir_) return;
  StopByPids(dir_->filePath("leaf"));
  StopByPids(dir_->filePath("hub"));
  // Dropping the directory deletes both run folders, so a second Stop returns at once.
  dir_.reset();
  port_ = linkedPort_ = 0;
}

}  // namespace tarvelo
