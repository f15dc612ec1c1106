// The game across runs without a screen: the game a run starts with, the
// auto-save at exit and a parked network game, in a temporary data folder.
#include "session/game_life_cycle.h"

#include "engine/testing/table_builder.h"
#include "session/testing/saved_game_files.h"
#include "session/tests/session_fixture.h"
#include "store/saved_game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// A recording display that also keeps every sound event it is asked to play, in order, so a test
// can count the start sounds of one run.
class TSoundingDisplay : public TRecordingDisplay {
 public:
  std::vector<std::string> Sounds;
  void PlaySound(std::string_view event) override { Sounds.emplace_back(event); }
};

// Every run made in a test shares one temporary data folder, the in-memory settings and the
// display. A later run therefore sees the files and settings an earlier one left.
struct LifeCycle : ::testing::Test {
  LifeCycle() { TestCoreApp(); }
  QTemporaryDir data;
  TMemorySettings settings;
  TSoundingDisplay display;
  // This is what the session's PlayerName hook returns; no test here sets it, so it stays empty.
  std::string player;

  // A run of the program: a session with its life cycle over the data folder.
  struct TRun {
    // Files is declared after Session, so it is destroyed first; it is built over *Session.
    std::unique_ptr<TSession> Session;
    std::unique_ptr<TGameLifeCycle> Files;
    // A writable view of the live table, for setting up a case and checking it.
    TTableState& Table() { return Session->MutableGame().Table; }
  };
  // Each call is a fresh start of the program. An empty folder means the fixture's temporary data
  // folder; other folders let tests point at one that is missing or cannot be made.
  TRun Run(const QString& folder = {}) {
    TSessionHooks hooks;
    hooks.PlayerName = [this] { return player; };
    TRun run{std::make_unique<TSession>(settings, hooks, 7), nullptr};
    run.Session->SetDisplay(&display);
    // The life cycle is made last, once the session already has its display.
    run.Files = std::make_unique<TGameLifeCycle>(*run.Session, folder.isEmpty() ? data.path() : folder);
    return run;
  }
  // This is where the auto-save is expected: AutoSaveFileName in the fixture's data folder.
  QString AutoSave() const { return data.filePath(AutoSaveFileName); }
  // Thin wrappers over the shared saved-game test helpers.
  static std::string FileOf(const TGame& game) { return SavedFileOf(game); }
  static void LayGame(TGame& game) { LayGameInProgress(game); }
  static QByteArray Bytes(const QString& path) { return FileBytes(path); }
  static void Put(const QString& path, const QByteArray& bytes) { PutFile(path, bytes); }
};

// Every case starts from a stale auto-save holding a known text. That way "Kept" can be told apart
// from "Written", and "Deleted" from a file never touched.
TEST_F(LifeCycle, TheAutoSaveAtExit) {
  struct Case {
    const char* name;
    bool autoSave, inProgress, illegalMelds;
    // The outcome expected for the auto-save file after AutoSaveAtExit.
    enum { Written, Deleted, Kept } file;
  };
  const Case cases[] = {
      {"a game in progress", true, true, false, Case::Written},
      {"auto-save off", false, true, false, Case::Deleted},
      {"no game in progress", true, false, false, Case::Deleted},
      {"illegal melds: the last good file stays", true, true, true, Case::Kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stale file is rewritten each time, because the previous case may have deleted or
    // replaced it.
    Put(AutoSave(), "from an earlier exit");
    // The setting is written before the run is built, so it holds from the run's start.
    settings.WriteBool("Settings\\AutoSave", c.autoSave);
    TRun run = Run();
    LayGame(run.Session->MutableGame());
    // Only the illegal case replaces the laid game with a table whose melds are not legal, the
    // player having drawn.
    if (c.illegalMelds) TTableBuilder(run.Session->MutableGame()).Build("melds: 7H 7S; hand: 4D").PlayerHasDrawn();
    run.Table().GameInProgress = c.inProgress;
    display.Boxes.clear();
    run.Files->AutoSaveAtExit();
    // Saving at exit shows no box in any of the four outcomes.
    EXPECT_TRUE(display.Boxes.empty());
    switch (c.file) {
      case Case::Written: {
        // The file is judged by what it holds: it is read back, written again with WriteSavedGame,
        // and must equal the live game's saved text.
        const TLoadOutcome loaded = ReadSavedGameFile(AutoSave(), TTableState{});
        ASSERT_TRUE(loaded.Loaded);
        EXPECT_EQ(WriteSavedGame(loaded.Game.Table, 0, [] { return 0; }), FileOf(run.Session->Game()));
        break;
      }
      case Case::Deleted:
        EXPECT_FALSE(QFileInfo::exists(AutoSave()));
        break;
      case Case::Kept:
        EXPECT_EQ(Bytes(AutoSave()), "from an earlier exit");
        break;
    }
  }
}

TEST_F(LifeCycle, TheGameAtStartUp) {
  // Saved games of three cards in hand, where a deal gives fifteen.
  std::string saved;
  {
    TRun run = Run();
    LayGame(run.Session->MutableGame());
    saved = FileOf(run.Session->Game());
    // Save(true) with no path writes the auto-save and returns its path.
    ASSERT_EQ(run.Files->Save(true), AutoSave());
    // The score changes only after the auto-save, so the two files differ.
    run.Table().PlayerScore = 99;
    ASSERT_FALSE(run.Files->Save(true, data.filePath("other.tvl")).isEmpty());
  }
  struct Case {
    const char* name;
    bool autoSave;
    TStartGame start;
    bool loaded;
    int playerScore;
  };
  // A named file is loaded even with auto-save off. An empty name, or a file that isn't there,
  // gives a fresh deal with score 0 and no fallback to the auto-save, although one exists.
  const Case cases[] = {
      {"the auto-save", true, {}, true, 1230},
      {"auto-save off", false, {}, false, 0},
      {"a file named at start", true, {false, data.filePath("other.tvl")}, true, 99},
      {"the named file with auto-save off", false, {false, data.filePath("other.tvl")}, true, 99},
      {"arguments that name no saved game", true, {false, ""}, false, 0},
      {"a file that is not there", true, {false, data.filePath("gone.tvl")}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.WriteBool("Settings\\AutoSave", c.autoSave);
    // Sounds are cleared per case, so the count below covers only this run.
    display.Sounds.clear();
    TRun run = Run();
    run.Files->StartFirstGame(c.start);
    // Three cards mean a file was loaded; fifteen mean a fresh deal.
    EXPECT_EQ(run.Table().PlayerHand.Count, c.loaded ? 3 : 15);
    EXPECT_EQ(run.Table().PlayerScore, c.playerScore);
    EXPECT_EQ(std::count(display.Sounds.begin(), display.Sounds.end(), "Start"), 1);  // before the load, or by the deal
    // Only the auto-save case, marked by its score of 1230, is compared whole, against the text
    // taken before it was saved.
    if (c.playerScore == 1230) {
      EXPECT_EQ(FileOf(run.Session->Game()), saved);
    }
  }
  // Boxes is never cleared in this test, so this covers every run: no case, loaded or dealt,
  // showed a box.
  EXPECT_TRUE(display.Boxes.empty());
}

// Two failing auto-saves: a broken saved game is reported only through the failed signal, and a
// file of another kind only through one display box. Either way a hand of fifteen is dealt.
TEST_F(LifeCycle, FilesThatFailAtStartUpAreReportedAndAHandIsDealt) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* box;     // shown through the display
    const char* failed;  // signalled, for the window's error box
  };
  const Case cases[] = {
      {"a broken auto-save", "TarveloSavedGame 415 0 12 ", "",
       "An error occurred while loading the file; the game cannot be opened."},
      {"another file", "Dear Anna", "this file is not a Tarvelo saved game", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(AutoSave(), c.bytes);
    display.Boxes.clear();
    TRun run = Run();
    // The spy exists before StartFirstGame, so it catches a signal emitted during it.
    QSignalSpy failed(run.Files.get(), &TGameLifeCycle::failed);
    run.Files->StartFirstGame({});
    EXPECT_EQ(run.Table().PlayerHand.Count, 15);
    // An empty expected text means no box at all; otherwise there must be exactly one box,
    // containing that text.
    if (*c.box) {
      ASSERT_EQ(display.Boxes.size(), 1u);
      EXPECT_NE(display.Boxes[0].find(c.box), std::string::npos) << display.Boxes[0];
    } else {
      EXPECT_TRUE(display.Boxes.empty());
    }
    ASSERT_EQ(failed.size(), *c.failed ? 1 : 0);
    if (*c.failed) {
      // The first argument of the first emission carries the message.
      EXPECT_EQ(failed[0][0].toString(), c.failed);
    }
  }
}

// The file is named after the two players joined by an underscore; the ':' and '*' in the second
// name are left out of it.
TEST_F(LifeCycle, AParkedNetworkGameIsSavedUnderBothNames) {
  TRun run = Run();
  LayGame(run.Session->MutableGame());
  const QString path = run.Files->ParkNetworkGame("Anna", "B:o*b");
  EXPECT_EQ(path, data.filePath("Anna_Bob.tvl"));
  QString message;
  // The parked file must pass CheckSavedGame and load with the laid game's score.
  EXPECT_TRUE(CheckSavedGame(path, &message));
  const TLoadOutcome loaded = ReadSavedGameFile(path, TTableState{});
  ASSERT_TRUE(loaded.Loaded);
  EXPECT_EQ(loaded.Game.Table.PlayerScore, 1230);
}

// Each interrupted game with the same player is kept: the plain name, which
// resuming loads, while it is free, else the first free numbered one.
TEST_F(LifeCycle, AParkedGameKeepsTheEarlierOnesWithThatPlayer) {
  struct Case {
    const char* name;
    std::vector<QString> earlier;
    QString parked;        // the file written, or empty when it cannot be
    bool blocked = false;  // the data folder cannot be made
  };
  // The numbering starts at (2) for the second file, so three earlier games give (4).
  const Case cases[] = {
      {"no earlier game", {}, "Anna_Bob.tvl"},
      {"one earlier game", {"Anna_Bob.tvl"}, "Anna_Bob (2).tvl"},
      {"earlier games up to (3)", {"Anna_Bob.tvl", "Anna_Bob (2).tvl", "Anna_Bob (3).tvl"}, "Anna_Bob (4).tvl"},
      {"a write that fails", {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own root, so the files of one case cannot affect the next.
    QTemporaryDir root;
    // When blocked, a plain file stands where a folder of the path should be, so the data folder
    // below it cannot be made.
    const QDir folder(c.blocked ? root.filePath("plain file/Tarvelo") : root.path());
    if (c.blocked) Put(root.filePath("plain file"), "not a folder");
    for (const QString& file : c.earlier) Put(folder.filePath(file), file.toUtf8());
    TRun run = Run(folder.path());
    LayGame(run.Session->MutableGame());
    QSignalSpy failed(run.Files.get(), &TGameLifeCycle::failed);
    const QString path = run.Files->ParkNetworkGame("Anna", "Bob");
    EXPECT_EQ(path.toStdString(), c.parked.isEmpty() ? "" : folder.filePath(c.parked).toStdString());
    // A failed park returns an empty path and emits failed exactly once; a successful one emits
    // nothing.
    EXPECT_EQ(failed.size(), c.parked.isEmpty() ? 1 : 0);
    // Each earlier file still holds its own name as content, which shows that none was
    // overwritten.
    for (const QString& file : c.earlier) EXPECT_EQ(Bytes(folder.filePath(file)), file.toUtf8()) << "kept";
    // There is nothing to load after a failed write.
    if (path.isEmpty()) continue;
    const TLoadOutcome loaded = ReadSavedGameFile(path, TTableState{});
    ASSERT_TRUE(loaded.Loaded) << loaded.Message.toStdString();
    EXPECT_EQ(loaded.Game.Table.PlayerScore, 1230);
  }
}

// The name a parked game takes beside the files already there; a player's file
// name cut at its 250 bytes is cut further, between whole letters, so that the
// number fits.
TEST_F(LifeCycle, AParkedGameTakesTheFirstFreeName) {
  // 250 letters plus ".tvl" make 254 bytes. Adding " (2)" would give 258, so the name is cut to
  // 246 letters: 246 + 4 + 4 = 254.
  const QString longName = QString(250, 'a') + ".tvl";
  // 125 letters of two bytes each plus ".tvl" make 254 bytes. The cut keeps whole letters: 123
  // letters take 246 bytes, and " (2).tvl" brings it to 254.
  const QString wideName = QString(125, QChar(0xE9)) + ".tvl";  // two bytes each
  std::vector<QString> upToNine{longName};
  // The plain name and (2) to (9) are all taken, each at 254 bytes. The next number, 10, has two
  // digits, so the name drops to 245 letters: 245 + 5 + 4 = 254.
  for (int n = 2; n <= 9; ++n) upToNine.push_back(QString(246, 'a') + QString(" (%1).tvl").arg(n));
  struct Case {
    const char* name;
    QString fileName;
    std::vector<QString> there;
    QString taken;
  };
  const Case cases[] = {
      {"a free name", "Anna_Bob.tvl", {}, "Anna_Bob.tvl"},
      {"the first free number", "Anna_Bob.tvl", {"Anna_Bob.tvl", "Anna_Bob (3).tvl"}, "Anna_Bob (2).tvl"},
      {"a game with another player", "Anna_Bob.tvl", {"Anna_Cy.tvl"}, "Anna_Bob.tvl"},
      {"the plain name free again", "Anna_Bob.tvl", {"Anna_Bob (2).tvl"}, "Anna_Bob.tvl"},
      {"a name at its limit", longName, {longName}, QString(246, 'a') + " (2).tvl"},
      {"two-byte letters at the limit", wideName, {wideName}, QString(123, QChar(0xE9)) + " (2).tvl"},
      {"numbers of two digits", longName, upToNine, QString(245, 'a') + " (10).tvl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    for (const QString& file : c.there) Put(folder.filePath(file), "an earlier game");
    const QString path = FreeParkingPath(folder.path(), c.fileName);
    EXPECT_EQ(path.toStdString(), folder.filePath(c.taken).toStdString());
    // Every name taken keeps within 254 bytes of UTF-8.
    EXPECT_LE(QFileInfo(path).fileName().toUtf8().size(), 254);
  }
}

// The connection is lost while the player's melds are half laid: the game is
// parked as the turn stood before them, not lost.
TEST_F(LifeCycle, AParkedGameWithMeldsHalfLaidKeepsTheTurnsStart) {
  TRun run = Run();
  TGame& game = run.Session->MutableGame();
  LayGame(game);
  // A copy of the table before the half-laid meld, to compare counts with after loading.
  const TTableState turnStart = game.Table;
  game.MeldNaturals(2, 1);  // one card alone: no meld yet
  // The table really is mid-meld when it is parked.
  ASSERT_FALSE(run.Session->MeldsValid());
  const QString path = run.Files->ParkNetworkGame("Anna", "Bob");
  ASSERT_EQ(path, data.filePath("Anna_Bob.tvl"));
  const TLoadOutcome loaded = ReadSavedGameFile(path, TTableState{});
  ASSERT_TRUE(loaded.Loaded) << loaded.Message.toStdString();
  // The file holds the hand and meld counts of the turn's start, not those of the live table.
  EXPECT_EQ(loaded.Game.Table.PlayerHand.Count, turnStart.PlayerHand.Count);
  EXPECT_EQ(loaded.Game.Table.PlayerMelds.Count, turnStart.PlayerMelds.Count);
  EXPECT_EQ(loaded.Game.Table.PlayerScore, 1230);
  EXPECT_EQ(game.Table.PlayerMelds.Count, turnStart.PlayerMelds.Count + 1) << "the table itself stays as it is";
}

TEST_F(LifeCycle, TheFirstSaveMakesTheDataFolderAndAFinishedGameRemovesTheAutoSave) {
  // The data folder lies two levels below one that exists and is not there yet; the first Save has
  // to make it.
  const QString folder = data.filePath("first run/Tarvelo");
  TRun run = Run(folder);
  LayGame(run.Session->MutableGame());
  ASSERT_EQ(run.Files->Save(true), QDir(folder).filePath(AutoSaveFileName));
  // AutoSavePath names the same file that Save wrote.
  ASSERT_TRUE(QFileInfo::exists(run.Files->AutoSavePath()));
  // The engine deletes the auto-save through the session once a game is over.
  run.Session->DeleteAutoSave();
  EXPECT_FALSE(QFileInfo::exists(run.Files->AutoSavePath()));
}

}  // namespace
