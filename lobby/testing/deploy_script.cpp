/*
 * Runs a script under bash with the given environment and stdout and stderr merged, waiting at
 * most the timeout for it.
 */
#include "lobby/testing/deploy_script.h"

#include <QFileInfo>
#include <QProcess>

namespace tarvelo {

bool RunDeployScript(const QString& script, const QStringList& arguments, int timeoutMilliseconds, QString& output,
                     const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start("bash", QStringList{script} + arguments);
  // On timeout the process is killed and given one more second to go, and `output` names the
  // script instead of holding what it printed.
  if (!process.waitForFinished(timeoutMilliseconds)) {
    process.kill();
    process.waitForFinished(1000);
    output = QFileInfo(script).fileName() + " did not finish";
    return false;
  }
  output = QString::fromLocal8Bit(process.readAll());
  // A crash fails the run even when an exit code is read.
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace tarvelo
