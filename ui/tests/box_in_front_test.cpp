// Every box of the program opens in front of every window of the program: over
// the modal dialog that runs, else over a window that stays on top, and on top
// itself while such a window is shown, so that a window manager stacks it above.
#include "engine/memory_settings.h"
#include "store/registry_tarvelo.h"
#include "ui/chat_window.h"
#include "ui/dialogs/plain_text.h"
#include "ui/dialogs/rule_differences.h"
#include "ui/testing/qt_test_app.h"
#include "ui/testing/table_window.h"
#include "ui/tvlmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvelo;

namespace {

// Where a box stood when it opened.
struct TSeenBox {
  bool Opened = false;
  QWidget* Owner = nullptr;
  QWindow* TransientParent = nullptr;
  bool StaysOnTop = false;
};

// Opens a box through `open`, notes where it stands and answers it with its first button.
TSeenBox SeeBox(const std::function<void()>& open) {
  auto seen = std::make_shared<TSeenBox>();
  QTimer::singleShot(0, [seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *seen = {true, box->parentWidget(), box->windowHandle() ? box->windowHandle()->transientParent() : nullptr,
             box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
    box->buttons().front()->click();
  });
  open();
  return *seen;
}

struct BoxInFront : ::testing::Test {
  BoxInFront() {
    TestApp();
    window = tables.Open(settings);
    window->setGeometry(100, 80, 800, 600);
    window->show();
    window->EndStartUp();
    window->activateWindow();
  }
  // The box stands over `owner`, on top or not.
  static void ExpectOver(const TSeenBox& seen, QWidget* owner, bool onTop, const char* what) {
    ASSERT_TRUE(seen.Opened) << what;
    EXPECT_EQ(seen.Owner, owner) << what;
    EXPECT_EQ(seen.TransientParent, owner->windowHandle()) << what;
    EXPECT_EQ(seen.StaysOnTop, onTop) << what;
  }

  TMemorySettings settings;
  TTableWindows tables;
  std::unique_ptr<TfmTvlMain> window;
  QTemporaryDir dir;
  TRegistryTarvelo store{
      {dir.filePath("user.conf"), dir.filePath("machine.conf"), dir.filePath("legacy"), dir.filePath("data")}};
  const std::vector<protocol::TRuleDifference> rows = {{"Wildcard Canasta allowed", "Yes", "No"}};
};

TEST_F(BoxInFront, AQuestionOfTheTableStandsOverTheWindowInFront) {
  struct Case {
    const char* what;
    bool ruleDifferences, chat, chatOnTop;
    bool onTop;
  };
  const Case cases[] = {
      {"only the table", false, false, false, false},
      {"the rule differences", true, false, false, true},
      {"the chat kept on top", false, true, true, true},
      {"the chat not kept on top", false, true, false, false},
  };
  for (const Case& c : cases) {
    TfmRuleDifferences differences(window.get());
    if (c.ruleDifferences) differences.ShowDifferences(rows);
    TfmChat chat(store, window.get(), c.chatOnTop);
    if (c.chat) chat.show();
    // The chat is no window of the table's (it has no parent to go with): the
    // box stands over it by staying on top itself.
    QWidget* owner = window.get();
    if (c.ruleDifferences) owner = &differences;
    ExpectOver(SeeBox([&] { window->Question("Are you sure you want to load a game?"); }), owner, c.onTop, c.what);
  }
}

// The lobby window is modal: an invitation asked while it is open stands over it.
TEST_F(BoxInFront, AQuestionAskedWhileAModalWindowRunsStandsOverIt) {
  for (const bool ruleDifferencesShown : {false, true}) {
    TfmRuleDifferences differences(window.get());
    if (ruleDifferencesShown) differences.ShowDifferences(rows);
    QDialog lobby(window.get());
    TSeenBox seen;
    QTimer::singleShot(0, [&] {
      seen = SeeBox([&] { window->Question("Bob invites you to play a game. Do you want to play?"); });
      lobby.reject();
    });
    lobby.exec();
    ExpectOver(seen, &lobby, ruleDifferencesShown, ruleDifferencesShown ? "with the rule differences" : "alone");
  }
}

TEST_F(BoxInFront, EveryKindOfBoxStandsOverTheRuleDifferences) {
  TfmRuleDifferences differences(window.get());
  differences.ShowDifferences(rows);
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"information", [&] { window->Information("The stock is exhausted."); }},
      {"warning", [&] { window->Warning("You cannot end this hand now."); }},
      {"question", [&] { window->Question("Bob has loaded a saved game. Do you want to play it?"); }},
      {"plain box", [&] { PlainBox(window.get(), QMessageBox::Warning, "The proxy settings could not be saved."); }},
      {"plain question", [&] { PlainQuestion(window.get(), "Do you want to delete the player Ann?"); }},
  };
  for (const Case& c : cases) ExpectOver(SeeBox(c.open), &differences, true, c.what);
}

TEST_F(BoxInFront, ASavedGameFailureStandsOverTheRuleDifferences) {
  auto saving = tables.Open(settings, TTableSavedGames{dir.path(), {}});
  saving->show();
  TfmRuleDifferences differences(saving.get());
  differences.ShowDifferences(rows);
  const TSeenBox seen = SeeBox([&] { emit tables.LastLifeCycle().failed("The file could not be written."); });
  ExpectOver(seen, &differences, true, "the failure");
}

}  // namespace
