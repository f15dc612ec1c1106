// Every dialog is wide enough for its whole title beside a window manager's
// title-bar buttons: a narrower one shows "Scorin...esults".
#include "engine/game.h"
#include "engine/memory_settings.h"
#include "engine/testing/recording_host.h"
#include "sound/testing/fake_audio.h"
#include "ui/dialogs/customize_dialog.h"
#include "ui/dialogs/deck_dialog.h"
#include "ui/dialogs/gameover_dialog.h"
#include "ui/dialogs/hiscores_dialog.h"
#include "ui/dialogs/match_history_dialog.h"
#include "ui/dialogs/name_input.h"
#include "ui/dialogs/net_settings_dialog.h"
#include "ui/dialogs/pattern_dialog.h"
#include "ui/dialogs/rule_differences.h"
#include "ui/dialogs/rules_dialog.h"
#include "ui/dialogs/scoring_dialog.h"
#include "ui/dialogs/select_player_dialog.h"
#include "ui/dialogs/sound_dialog.h"
#include "ui/dialogs/tests/statistics_dialogs_fixture.h"
#include "ui/dialogs/win_ratio_dialog.h"
#include "ui/testing/fake_back_settings.h"
#include "ui/testing/title_bar_width.h"

#include <functional>
#include <memory>

using namespace tarvelo;

namespace {

// Members are constructed in declaration order, so host exists before game takes it and audio
// exists before sound takes it; all of them outlive every dialog made in the test.
struct DialogTitles : TStatisticsDialogTest {
  TRecordingHost host;
  TGame game{host};
  TFakeAudio audio;
  TMemorySettings memory;
  // The sound system reads its files under the fixture directory's "data" folder; its last
  // argument is a callback that takes an int and always returns 0 here.
  TSoundSystem sound{audio, Dir.filePath("data").toStdString(), [](int) { return 0; }};
  uitest::TFakeBackSettings backs;
  // A widget with no parent, handed to the Rule Differences dialog as its main window.
  QWidget mainWindow;
};

TEST_F(DialogTitles, EveryDialogShowsItsWholeTitle) {
  // Two profiles, with the first one current, so Select Player has players to list.
  TPlayerProfiles profiles;
  profiles.List = {TPlayerProfile{"Ann"}, TPlayerProfile{"Bob"}};
  profiles.CurrentPlayer = 0;
  // The title is both the expected window title and the text whose width is measured; open builds
  // a new dialog each time it is called.
  struct Case {
    const char* title;
    std::function<std::unique_ptr<QWidget>()> open;
  };
  // Game Over is listed twice because the plain form and the network form are laid out
  // differently, and each form must fit its title.
  const Case cases[] = {
      {"Scoring Results", [] { return std::make_unique<TfmScoring>(THandResults{}, nullptr); }},
      {"Detailed Scoring Results", [] { return std::make_unique<TfmDetails>(THandResults{}); }},
      {"Game Over", [] { return std::make_unique<TfmGameover>(TGameOverInfo{}); }},
      {"Game Over", [] { return std::make_unique<TfmGameover>(TGameOverInfo{}, TGameOverForm::Network); }},
      {"Hand Score in Highscore List",
       [] { return std::make_unique<TNameInput>("Hand Score in Highscore List", "Enter your name:", "Ann"); }},
      {"Match Score in Highscore List",
       [] { return std::make_unique<TNameInput>("Match Score in Highscore List", "Enter your name:", "Ann"); }},
      {"New Player",
       [] { return std::make_unique<TNameInput>("New Player", "Enter the name of the new player:", ""); }},
      {"Rules", [&] { return std::make_unique<TfmRules>(game, [](const TRuleSettings&) {}); }},
      {"Customize Tarvelo", [&] { return std::make_unique<TfmCustomize>(Settings, Stats, TCustomizeContext{}); }},
      {"Select Card Back", [&] { return std::make_unique<TfmDeck>(backs.reader(), backs.writer()); }},
      {"Select Card Back Pattern", [] { return std::make_unique<TfmPattern>(0); }},
      {"Tarvelo Hall of Fame", [&] { return std::make_unique<TfmHighscores>(Stats, 0, SetHand); }},
      {"Win Ratio", [&] { return std::make_unique<TfmWinRatio>(Stats); }},
      {"Match History", [] { return std::make_unique<TfmMatchHistory>(QStringList{}); }},
      {"Select Player", [&] { return std::make_unique<TfmSelectPlayer>(profiles); }},
      {"Tarvelo Sound", [&] { return std::make_unique<TfmSound>(sound, memory, [](const auto&) { return true; }); }},
      {"Network Play Settings", [] { return std::make_unique<TfmNetSettings>(TLobbyServer{}, TProxySettings{}); }},
      {"Rule Differences", [&] { return std::make_unique<TfmRuleDifferences>(&mainWindow); }},
  };
  for (const Case& c : cases) {
    // Each dialog is destroyed at the end of its pass, before the next one is made.
    const std::unique_ptr<QWidget> dialog = c.open();
    // The test stops on a wrong title, because measuring a different string would prove nothing.
    ASSERT_EQ(dialog->windowTitle(), c.title);
    dialog->show();
    QCoreApplication::processEvents();  // the layouts have run
    // The width is read after processEvents, so any growth the layout makes on show is counted;
    // the title is streamed so that a failure names the dialog.
    EXPECT_GE(dialog->width(), TitleBarWidth(c.title)) << c.title;
  }
}

}  // namespace
