// Pictures of two programs playing each other, as a player sees them under a
// window manager: the whole screen is taken at each moment worth a look.
//   tarvelo-network-screens <folder>
// Run it on an X display with a window manager (scripts/network_screens.sh
// starts Xvfb and openbox). It starts a lobby from deploy/lobby/ on loopback
// and two programs, each over a store of its own, and goes through:
//   network-settings   "Network Play Settings" opened from the menu
//   invitation         Bob's lobby window open from F5 over a game against the
//                      computer, three seconds after Ann invited him (and
//                      invitation-after-hiding, when the question waited for that)
//   first-match        the tables and "Tarvelo Chat" at a first match, the rules differing
//   load-question      Ann's "load a game?" question while "Rule Differences" shows
//   peer-load-question Bob's question about the game Ann loaded
//   declined-bob, declined-ann   what each side shows after Bob declined it
//   computer-turns-N   Bob's table after the computer played turns with animations
// Every picture is <folder>/<name>.png. Nothing is judged: a person looks.
#include "app/autoplay.h"
#include "app/program.h"
#include "lobby/testing/irc_network.h"
#include "lobby/testing/wait_until.h"
#include "sound/testing/fake_audio.h"
#include "ui/table_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace tarvelo;

namespace {

QString folder;

void Shoot(const QString& name) {
  QApplication::processEvents();
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
  std::printf("%s %s\n", saved ? "saved" : "NOT SAVED", qPrintable(name));
}

// The table as the screen shows it against the table painted anew: the pixels
// that differ are what earlier paints left behind.
int PixelsUnlikeAFreshPaint(QWidget& view) {
  QApplication::processEvents();
  const QPoint at = view.mapToGlobal(QPoint(0, 0));
  const QImage shown =
      QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), view.width(), view.height()).toImage();
  const QImage fresh = view.grab().toImage().convertToFormat(shown.format());
  if (shown.size() != fresh.size()) return -1;
  // The screen rounds colours its own way, and the window's frame may cover the view's last columns.
  auto far = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
  };
  int unlike = 0;
  for (int y = 0; y < shown.height() - 16; ++y)
    for (int x = 0; x < shown.width() - 16; ++x) unlike += far(shown.pixel(x, y), fresh.pixel(x, y));
  // The first that differs is kept for a person to look at.
  static bool kept = false;
  if (unlike > 0 && !kept) {
    kept = true;
    shown.save(QDir(folder).filePath("unlike-shown.png"));
    fresh.save(QDir(folder).filePath("unlike-fresh.png"));
  }
  return unlike;
}

// Waits while the event loop runs: windows map, animations play, the lobby answers.
void Linger(int ms) {
  WaitUntil([] { return false; }, ms);
}

struct TPlayer {
  TPlayer(const std::string& nick, quint16 port) : Nick(nick) {
    const TStoreLocations locations{home.filePath("config/Tarvelo.conf"), home.filePath("machine/Tarvelo.conf"),
                                    home.filePath("config"), home.filePath("data")};
    {
      TRegistryTarvelo store(locations);
      store.WriteValue("Network\\Server", "127.0.0.1");
      store.WriteValue("Network\\Port", static_cast<int>(port));
      store.WriteValue("Network\\Username", QString::fromStdString(nick));
      store.WriteValue("Network\\WebBase", "http://127.0.0.1:9/");
      // The whose-turn notice comes and goes over the table: it would count as left behind.
      store.WriteValue("Settings\\Show Turns", false);
    }
    Program = std::make_unique<TProgram>(locations, QStringList{}, [] { return std::make_unique<TFakeAudio>(); });
  }
  bool Begin(QPoint place) {
    Program->Start();
    if (!WaitUntil([&] { return Program->Started(); })) return false;
    Program->Window().tmSplash.stop();
    Program->Window().EndStartUp();
    Program->Window().move(place);
    return true;
  }
  TTableState& Table() { return Program->Session().MutableGame().Table; }
  std::string Nick;
  QTemporaryDir home;
  std::unique_ptr<TProgram> Program;
};

// Each modal window is handed to `OnModal` once; what it leaves open stays,
// but for a window nobody expected (a file dialog): that is closed after a while.
class TModalWatch {
 public:
  TModalWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (modal != seen_) {
        seen_ = modal;
        since_.start();
        if (OnModal) OnModal(modal);
      } else if (since_.elapsed() > 8000 && modal->objectName() != "fmLobbyGS") {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      }
    });
    timer_.start(20);
  }
  std::function<void(QWidget*)> OnModal;

 private:
  QTimer timer_;
  QPointer<QWidget> seen_;
  QElapsedTimer since_;
};

// A box whose text holds `part`, taken as it stands a moment after it opened, then answered.
std::function<void(QWidget*)> ShootAndAnswer(const QString& part, const QString& name,
                                             QMessageBox::StandardButton answer, bool& seen) {
  return [=, &seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || !box->text().contains(part)) return;
    seen = true;
    QTimer::singleShot(1500, box, [=] {
      Shoot(name);
      if (QAbstractButton* button = box->button(answer)) button->click();
    });
  };
}

// "Network Play Settings" from Ann's menu.
void NetworkSettings(TPlayer& ann, TModalWatch& watch) {
  watch.OnModal = [](QWidget* modal) {
    QTimer::singleShot(1000, modal, [modal] {
      Shoot("network-settings");
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
  };
  ann.Program->Window().Action("ProxySettings1")->trigger();
}

// Bob opens the lobby with F5 over his game against the computer and logs in
// there; Ann invites him. Bob says Yes once asked, however long that takes.
void Invitation(TPlayer& ann, TPlayer& bob, TModalWatch& watch) {
  bool asked = false;
  watch.OnModal = ShootAndAnswer("invites you", "invitation", QMessageBox::Yes, asked);
  QTimer::singleShot(0, [&] {
    Linger(1000);  // the window opens and reads its settings first
    TfmLobbyGS* lobby = bob.Program->Lobby().Window();
    lobby->findChild<QPushButton*>("bnLogin")->click();
    TLobbyClient& client = ann.Program->LobbyClient();
    client.SetServer("127.0.0.1", bob.Program->LobbyClient().Lobby().ServerPort);
    client.ChooseRoomType(JustForFun, "");
    client.LogIn(ann.Nick, "secret-of-" + ann.Nick);
    WaitUntil([&] { return client.Players().size() == 2 && bob.Program->LobbyClient().Players().size() == 2; });
    Linger(1000);
    ann.Program->Invitations().Invite(bob.Nick);
    // The question, if asked now, is taken as it stands; else the lobby window as it stands.
    if (!WaitUntil([&] { return asked; }, 3000)) Shoot("invitation");
    std::printf("the invitation was %sasked while the lobby window was open\n", asked ? "" : "NOT ");
    // Without the question the player hides the lobby, staying available.
    if (!asked && bob.Program->Lobby().Window()) {
      watch.OnModal = ShootAndAnswer("invites you", "invitation-after-hiding", QMessageBox::Yes, asked);
      bob.Program->Lobby().Window()->findChild<QPushButton*>("bnClose")->click();
    }
  });
  bob.Program->Window().Action("Lobby1")->trigger();
}

void FirstMatch(TPlayer& ann, TPlayer& bob) {
  WaitUntil([&] { return ann.Program->Network().HandshakeDone() && bob.Program->Network().HandshakeDone(); });
  WaitUntil([&] { return ann.Program->RuleDifferences() && ann.Program->RuleDifferences()->isVisible(); });
  Linger(2000);
  Shoot("first-match");
}

// With "Rule Differences" shown, Ann loads a game (she is asked first) and Bob
// is asked whether to play it; he declines.
void LoadQuestions(TPlayer& ann, TPlayer& bob, TModalWatch& watch) {
  ann.Table().GameInProgress = bob.Table().GameInProgress = true;
  ann.Table().PlayerScore = bob.Table().OpponentScore = 120;
  ann.Table().OpponentScore = bob.Table().PlayerScore = 80;
  bool seen = false;
  watch.OnModal = ShootAndAnswer("Are you sure you want to load", "load-question", QMessageBox::No, seen);
  ann.Program->Window().Action("Load1")->trigger();
  const QString file = QDir(ann.Program->LifeCycle().DataFolder()).filePath("earlier.tvl");
  ann.Program->LifeCycle().Save(true, file);
  bool asked = false, toldBob = false, toldAnn = false;
  watch.OnModal = [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    if (box->text().contains("has loaded a saved game")) {
      ShootAndAnswer("has loaded", "peer-load-question", QMessageBox::No, asked)(modal);
    } else if (box->text().startsWith("You declined") ||
               box->text().contains(QString::fromStdString("with " + ann.Nick))) {  // Bob's box
      ShootAndAnswer("", "declined-bob", QMessageBox::Ok, toldBob)(modal);
    } else {
      ShootAndAnswer("", "declined-ann", QMessageBox::Ok, toldAnn)(modal);
    }
  };
  ann.Program->LifeCycle().Load(file);
  WaitUntil([&] { return asked; });
  Linger(6000);  // each side's message, if any, is taken
  if (!toldAnn) Shoot("declined-ann");
  std::printf("after the decline: Bob was %stold, Ann was %stold\n", toldBob ? "" : "NOT ", toldAnn ? "" : "NOT ");
}

// Bob's table (the computer took the seat when he declined) after the
// computer has played turns with animations, his own seat played by an
// autoplay level through the same moves a click makes.
void ComputerTurns(TPlayer& bob) {
  bob.Program->Window().raise();
  bob.Program->Window().activateWindow();
  TAutoplay autoplay(bob.Program->Session(), TComputerSettings{.computerLevel = LevelExpert}, 300);
  int looks = 0, unlike = 0;
  for (const char* name : {"computer-turns-1", "computer-turns-2", "computer-turns-3"}) {
    for (int second = 0; second < 10; ++second) {
      Linger(1000);
      if (bob.Program->Window().AnimationBusy()) continue;
      ++looks;
      unlike += PixelsUnlikeAFreshPaint(*bob.Program->Window().View()) > 0;
    }
    Shoot(name);
  }
  std::printf("the table on the screen was unlike a fresh paint of it %d times in %d looks\n", unlike, looks);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarvelo-network-screens <folder>\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  TIrcNetwork network;
  if (!network.Start()) {
    std::fprintf(stderr, "The lobby did not start: %s\n", qPrintable(network.Error()));
    return 1;
  }
  TPlayer ann("Ann", network.Port()), bob("Bob", network.Port());
  // One rule differs, so "Rule Differences" shows at the match's start.
  bob.Program->Settings().WriteInt("Settings\\Number of Canastas", 2);
  bob.Program->Session().ReadSettings();
  TModalWatch watch;
  if (!ann.Begin({0, 0}) || !bob.Begin({1290, 0})) return 1;
  Linger(1500);
  NetworkSettings(ann, watch);
  Invitation(ann, bob, watch);
  FirstMatch(ann, bob);
  LoadQuestions(ann, bob, watch);
  watch.OnModal = [](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      box->defaultButton() ? box->defaultButton()->click() : box->accept();
  };
  ComputerTurns(bob);
  return 0;
}
