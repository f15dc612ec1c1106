#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tarvelo {

// Runs one of the deploy/ scripts that start and stop the real servers of the
// tests. True when it finished in time with status 0; `output` then holds what
// it printed, and otherwise why it failed.
bool RunDeployScript(const QString& script, const QStringList& arguments, int timeoutMilliseconds, QString& output,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace tarvelo
