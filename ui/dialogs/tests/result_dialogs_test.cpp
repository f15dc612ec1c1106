/*
 * Tests the scoring, detailed scoring and game-over dialogs. Each test builds a dialog from a
 * filled result structure and reads back its labels' texts and its buttons' captions. Results and
 * Finished build the sample inputs, and Texts and Buttons collect child widgets through
 * findChildren. The game-over tests cover the local Yes/No form and the network form; in the
 * network form, closing, match logging and the mail-address prompt run through callbacks in
 * TGameOverReports. The last test checks that names containing markup characters stay plain text.
 */
#include "ui/dialogs/gameover_dialog.h"
#include "ui/dialogs/scoring_dialog.h"
#include "ui/testing/artifact_shot.h"
#include "ui/testing/qt_test_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {
// Returns the texts of every label under w, in child order; most callers only test membership with
// contains.
QStringList Texts(const QWidget& w) {
  QStringList texts;
  for (const QLabel* label : w.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// The captions of the push buttons, in the order they were made.
QStringList Buttons(const QWidget& w) {
  QStringList captions;
  for (const QPushButton* button : w.findChildren<QPushButton*>()) captions << button->text();
  return captions;
}

// Sample hand: Ann's total is 935 and Computer's is -25, so the difference shown should be 935 -
// (-25) = 960. Each row holds a count and its points, e.g. 7 cards on the table worth 35.
THandResults Results() {
  THandResults r;
  r.PlayerName = "Ann";
  r.OpponentName = "Computer";
  r.Player.Rows[RowCardsOnTable] = {7, 35};
  r.Player.Rows[RowTotal] = {0, 935};
  r.Opponent.Rows[RowCardsInHand] = {3, -25};
  r.Opponent.Rows[RowTotal] = {0, -25};
  return r;
}
}  // namespace

TEST(ResultDialogs, ScoringShowsBothTotalsAndTheDifferenceAndOffersDetails) {
  TestApp();
  int detailsShown = 0;
  // The callback counts clicks on Details, so the test sees that the dialog hands the request on.
  TfmScoring dialog(Results(), [&] { ++detailsShown; });
  EXPECT_EQ(dialog.windowTitle(), "Scoring Results");
  const QStringList texts = Texts(dialog);
  EXPECT_TRUE(texts.contains("Computer's Score:"));
  EXPECT_TRUE(texts.contains("935"));
  EXPECT_TRUE(texts.contains("-25"));
  EXPECT_TRUE(texts.contains("960"));
  dialog.findChild<QPushButton*>("bnDetails")->click();
  EXPECT_EQ(detailsShown, 1);
  // The caption is unchanged after the click.
  EXPECT_EQ(dialog.findChild<QPushButton*>("bnDetails")->text(), "&Details >>");
}

TEST(ResultDialogs, DetailsShowEveryRowCaptionAndTheNames) {
  TestApp();
  TfmDetails dialog(Results());
  EXPECT_EQ(dialog.windowTitle(), "Detailed Scoring Results");
  const QStringList texts = Texts(dialog);
  for (const char* caption :
       {"Cards on the Table", "Cards in Hand", "Canastas", "Red Threes", "Finish Bonus", "TOTAL", "Ann", "Computer"})
    EXPECT_TRUE(texts.contains(caption)) << caption;
  EXPECT_TRUE(texts.contains("35"));
  // "7" and "35" are the count and the points of the Cards on the Table row.
  EXPECT_TRUE(texts.contains("7"));
}

namespace {
// Difference is derived as player minus opponent: 5100 and 4800 give 300, and 4210 and 5020 give
// -810.
TGameOverInfo Finished(const char* verdict, const char* opponent, int playerScore, int opponentScore) {
  TGameOverInfo info;
  info.Verdict = verdict;
  info.OpponentName = opponent;
  info.PlayerScore = playerScore;
  info.OpponentScore = opponentScore;
  info.Difference = playerScore - opponentScore;
  return info;
}
}  // namespace

TEST(ResultDialogs, GameOverAsksForAnotherGame) {
  TestApp();
  const TGameOverInfo info = Finished("Congratulations Ann! You won.", "Computer", 5100, 4800);
  TfmGameover yes(info);
  EXPECT_TRUE(Texts(yes).contains("Do you want to play another game?"));
  EXPECT_TRUE(Texts(yes).contains("Computer's score:"));
  EXPECT_TRUE(Texts(yes).contains("Congratulations Ann! You won."));
  EXPECT_EQ(Buttons(yes), QStringList({"&Yes", "&No"}));
  yes.findChild<QPushButton*>("bnYes")->click();
  EXPECT_EQ(yes.result(), QDialog::Accepted);
  // AnotherGame follows the button pressed: Yes accepts and gives true, No rejects and gives
  // false.
  EXPECT_TRUE(yes.AnotherGame());
  TfmGameover no(info);
  no.findChild<QPushButton*>("bnNo")->click();
  EXPECT_EQ(no.result(), QDialog::Rejected);
  EXPECT_FALSE(no.AnotherGame());
}

TEST(ResultDialogs, TheNetworkGameOverTellsTheResultAndAlwaysGoesOn) {
  TestApp();
  // Zed leads, so the difference shown is 4210 - 5020 = -810.
  const TGameOverInfo info = Finished("Too bad, Ann, Zed beat you.", "Zed", 4210, 5020);
  // However the dialog is closed: OK, Escape, or the window's close button.
  struct Case {
    const char* name;
    std::function<void(TfmGameover&)> close;
  } cases[] = {
      {"OK", [](TfmGameover& d) { d.findChild<QPushButton*>("bnOK")->click(); }},
      {"Escape",
       [](TfmGameover& d) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&d, &escape);
       }},
      {"closed", [](TfmGameover& d) { d.close(); }},
  };
  // Each way of closing gets a new dialog, a new counter and new reports.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int logged = 0;
    TGameOverReports reports;
    // The log callback needs the dialog, which is built after reports; the pointer is set before
    // anything can call the callback.
    TfmGameover* dialog = nullptr;
    // A click that arrives while the log is being sent is ignored: the match is logged once.
    reports.MatchLog = [&] {
      ++logged;
      // Clicking OK from inside the log callback is the re-entrant click described above; logged
      // must still end at 1.
      dialog->findChild<QPushButton*>("bnOK")->click();
    };
    TfmGameover over(info, TGameOverForm::Network, nullptr, reports);
    dialog = &over;
    over.show();
    const QStringList texts = Texts(over);
    EXPECT_TRUE(texts.contains("Press OK to continue."));
    EXPECT_FALSE(texts.contains("Do you want to play another game?"));
    EXPECT_TRUE(texts.contains("Zed's score:"));
    EXPECT_TRUE(texts.contains("Too bad, Ann, Zed beat you."));
    EXPECT_TRUE(texts.contains("-810"));
    EXPECT_EQ(Buttons(over), QStringList({"&OK", "Send &Result"}));
    EXPECT_TRUE(over.findChild<QPushButton*>("bnOK")->isDefault());
    // Send Result is disabled here, where reports sets no Mail callback; the next test sets one
    // and finds the button enabled.
    EXPECT_FALSE(over.findChild<QPushButton*>("bnSendResult")->isEnabled());
    c.close(over);
    EXPECT_FALSE(over.isVisible());
    // In the network form, every way of closing counts as going on to another game.
    EXPECT_TRUE(over.AnotherGame());
    EXPECT_EQ(logged, 1);
  }
  // This dialog, with no reports, exists only for the saved screenshot.
  TfmGameover shown(info, TGameOverForm::Network);
  SaveArtifactShot(shown, "dialogs", "gameover-network");
}

// "Send &Result" asks for an address and hands it on; Cancel or nothing typed sends nothing.
TEST(ResultDialogs, SendResultAsksForTheAddressAndTheDialogStays) {
  TestApp();
  // Collects each address handed to Mail, in order.
  std::vector<QString> mailed;
  TGameOverReports reports;
  reports.Mail = [&](const QString& address) { mailed.push_back(address); };
  TfmGameover over(Finished("Too bad, Ann, Zed beat you.", "Zed", 4210, 5020), TGameOverForm::Network, nullptr,
                   reports);
  over.show();
  QPushButton* send = over.findChild<QPushButton*>("bnSendResult");
  ASSERT_TRUE(send->isEnabled());
  struct Case {
    const char* typed;  // null: Cancel
  } cases[] = {{"ref@example.org"}, {nullptr}, {"  "}};
  QStringList captions, prompts;
  for (const Case& c : cases) {
    // The prompt is modal, so click() blocks inside its event loop. The zero-delay timer, queued
    // just before each click, runs inside that loop and answers the box.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      captions << box->windowTitle();
      for (const QLabel* label : box->findChildren<QLabel*>()) prompts << label->text();
      if (!c.typed) return box->reject();
      box->findChild<QLineEdit*>()->setText(c.typed);
      box->accept();
    });
    send->click();
  }
  EXPECT_EQ(mailed, std::vector<QString>{"ref@example.org"});
  // Every prompt box has "Tarvelo" as its caption.
  EXPECT_EQ(captions, QStringList({"Tarvelo", "Tarvelo", "Tarvelo"}));
  EXPECT_TRUE(prompts.contains("Email address to report this match to:"));
  // Sending leaves the game-over dialog open.
  EXPECT_TRUE(over.isVisible());
}

TEST(ResultDialogs, NamesShowAsTyped) {
  TestApp();
  TGameOverInfo info;
  // Names carry tags, an ampersand and %1; no label may let Qt read them as rich text.
  info.Verdict = "Congratulations <b>%1</b> & Co! You won.";
  info.OpponentName = "<i>Zed</i>";
  TfmGameover over(info);
  THandResults results;
  results.PlayerName = "<b>%1</b> & Co";
  results.OpponentName = "<i>Zed</i>";
  TfmScoring scoring(results, [] {});
  TfmDetails details(results);
  QStringList marked;  // texts with a name that Qt would read as markup
  for (QDialog* dialog : std::initializer_list<QDialog*>{&over, &scoring, &details})
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text().contains('<') && label->textFormat() != Qt::PlainText) marked << label->text();
  EXPECT_TRUE(marked.isEmpty()) << marked.join(" | ").toStdString();
}
