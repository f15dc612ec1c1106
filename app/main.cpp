#include "app/autoplay.h"
#include "app/link_handler.h"
#include "app/program.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tarvelo Group");
  // No display name: X11 would append it to every window's caption.
  QApplication::setApplicationName("Tarvelo");
  // "tarvelo:" links open the lobby with this program.
  tarvelo::RegisterLinkHandler(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                               QApplication::applicationFilePath());
  tarvelo::TProgram program(tarvelo::TStoreLocations::Default(), QApplication::arguments().mid(1));
  const auto autoplay = tarvelo::AutoplayFromEnvironment(program.Session());
  program.Start();
  return QApplication::exec();
}
