/*
 * Makes this program the opener of "tarvelo:" links on a freedesktop desktop. A desktop entry is
 * built with the program's path escaped for its Exec line. It is written into the applications
 * folder only when the bytes on disk differ, and then xdg-mime makes it the scheme's default. The
 * caller learns whether the entry was left, registered or failed.
 */
#include "app/link_handler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <algorithm>

namespace tarvelo {
namespace {

// The longest wait for xdg-mime. Past it, the process is killed and the registration counts as
// failed.
constexpr int XdgMimeMilliseconds = 10000;

// The program's path as one argument of an Exec line: quoted when it holds a
// reserved character, with the quoting's own characters escaped, then escaped
// again as a desktop entry's string (a backslash doubles).
QString ExecArgument(const QString& path) {
  static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  QString argument = path;
  // A percent sign opens a field code in an Exec line, so a literal one is written twice:
  // "/opt/a%b" becomes "/opt/a%%b".
  argument.replace(u'%', QStringLiteral("%%"));
  if (std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); })) {
    QString quoted;
    for (const QChar c : argument) {
      // Inside double quotes only these four characters keep a special meaning, so only they get a
      // backslash.
      if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
      quoted += c;
    }
    argument = QStringLiteral("\"%1\"").arg(quoted);
  }
  // Traced: "/a b\c" holds a space, so it is quoted to "\"/a b\\c\"". Then each of its two
  // backslashes doubles, giving four.
  return argument.replace(u'\\', QStringLiteral("\\\\"));
}

bool SameFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll() == contents;
}

}  // namespace

QString LinkHandlerEntry(const QString& programPath) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Tarvelo\n"
             "GenericName=Canasta\n"
             "Comment=Two-handed Canasta against the computer or another person\n"
             "Exec=%1 %u\n"
             "Terminal=false\n"
             "Categories=Game;CardGame;\n"
             "MimeType=x-scheme-handler/tarvelo;\n")
      .arg(ExecArgument(programPath));
}

TLinkHandler RegisterLinkHandler(const QString& applicationsFolder, const QString& programPath) {
  const QString path = QDir(applicationsFolder).filePath(LinkHandlerFileName);
  const QByteArray entry = LinkHandlerEntry(programPath).toUtf8();
  // A missing or unreadable file counts as different. An identical one skips both the write and
  // xdg-mime.
  if (SameFile(path, entry)) return TLinkHandler::Unchanged;
  // The bytes go to a temporary file that replaces the entry only on commit, so a failed write
  // leaves the earlier entry in place.
  QSaveFile file(path);
  if (!QDir().mkpath(applicationsFolder) || !file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() ||
      !file.commit()) {
    return TLinkHandler::Failed;
  }
  QProcess mime;
  mime.start("xdg-mime", {"default", LinkHandlerFileName, "x-scheme-handler/tarvelo"});
  const bool registered = mime.waitForFinished(XdgMimeMilliseconds) && mime.exitStatus() == QProcess::NormalExit &&
                          mime.exitCode() == 0;
  // Also reached when the process could not start or timed out. In both cases waitForFinished gave
  // false.
  if (!registered) mime.kill();
  return registered ? TLinkHandler::Registered : TLinkHandler::Failed;
}

}  // namespace tarvelo
