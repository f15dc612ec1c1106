// "Tarvelo Chat": its lines, its flash, its place, its font and the table's
// function keys typed into it.
#include "ui/chat_window.h"

#include "store/registry_tarvelo.h"
#include "ui/chat_place.h"
#include "ui/testing/qt_test_app.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tarvelo;

namespace {

// A stand-in for the table window that notes the keys it is sent.
class TKeyTable : public QWidget {
 public:
  // Key codes in the order they arrive; the test checks that only the forwarded function keys land
  // here.
  std::vector<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// The table stands at (100, 80), 400 by 300; the chat falls back to this place and opens beside
// it.
struct ChatWindow : ::testing::Test {
  ChatWindow() {
    table.move(100, 80);
    table.resize(400, 300);
  }
  // Each call makes a new chat that reads its place, size and font from store, so destroying one
  // and opening another shows what was stored.
  std::unique_ptr<TfmChat> Open() { return std::make_unique<TfmChat>(store, &table, true); }
  QStringList Lines(const TfmChat& chat) const { return chat.meChat->toPlainText().split('\n'); }

  // Members are built in declaration order, so the application exists before dir, store and the
  // table widget are made.
  bool appMade = (TestApp(), true);
  QTemporaryDir dir;
  TRegistryTarvelo store{
      {dir.filePath("user.conf"), dir.filePath("machine.conf"), dir.filePath("legacy"), dir.filePath("data")}};
  TKeyTable table;
};

TEST_F(ChatWindow, KeepsTheLast101LinesAsPlainText) {
  auto chat = Open();
  for (int i = 1; i <= 102; ++i) chat->AddChatLine(QString("Bob: line %1").arg(i));
  const QStringList lines = Lines(*chat);
  ASSERT_EQ(lines.size(), TfmChat::MaxLines);
  EXPECT_EQ(lines.front(), "Bob: line 2") << "the 102nd line took the oldest away";
  EXPECT_EQ(lines.back(), "Bob: line 102");

  chat->AddChatLine("Bob: <b>bold</b> &amp; <a href='x'>link</a>");
  EXPECT_EQ(Lines(*chat).back(), "Bob: <b>bold</b> &amp; <a href='x'>link</a>") << "markup shows as typed";
}

TEST_F(ChatWindow, AReceivedLineBringsItForwardAndFlashesPaleYellowFor200Ms) {
  auto chat = Open();
  chat->hide();
  const QColor normal = chat->meChat->viewport()->palette().color(QPalette::Base);
  // The hidden chat reappears and its viewport turns (255, 255, 128); the 200 ms timer must bring
  // back the normal colour within the 2 s allowed.
  chat->ShowReceivedLine("Bob: hi");
  EXPECT_TRUE(chat->isVisible());
  EXPECT_EQ(chat->meChat->viewport()->palette().color(QPalette::Base), QColor(255, 255, 128));
  EXPECT_EQ(chat->tmMessage.interval(), 200);
  QTRY_COMPARE_WITH_TIMEOUT(chat->meChat->viewport()->palette().color(QPalette::Base), normal, 2000);
  EXPECT_EQ(Lines(*chat).back(), "Bob: hi");
}

TEST_F(ChatWindow, EnterHandsOnTheTypedTextAndClosingOnlyHides) {
  auto chat = Open();
  chat->show();
  QSignalSpy entered(chat.get(), &TfmChat::lineEntered);
  QTest::keyClicks(chat->edInput, "hello <there>");
  QTest::keyClick(chat->edInput, Qt::Key_Return);
  QTest::keyClick(chat->edInput, Qt::Key_Return);  // nothing typed: nothing sent
  ASSERT_EQ(entered.size(), 1);
  EXPECT_EQ(entered[0][0].toString(), "hello <there>");
  EXPECT_TRUE(chat->edInput->text().isEmpty());

  // Closing only hides the chat: a later received line shows the same chat again.
  chat->close();
  EXPECT_FALSE(chat->isVisible());
  chat->ShowReceivedLine("Bob: still here");
  EXPECT_TRUE(chat->isVisible());
}

TEST_F(ChatWindow, TheTablesFunctionKeysTypedInTheInputGoToTheTable) {
  auto chat = Open();
  chat->show();
  // F6, F7 and F10 belong to the table; the typed "a7" and F5 stay with the input.
  for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F10}) QTest::keyClick(chat->edInput, key);
  QTest::keyClicks(chat->edInput, "a7");
  QTest::keyClick(chat->edInput, Qt::Key_F5);
  // Lets queued events reach the table before its keys are checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(table.keys, (std::vector<int>{Qt::Key_F6, Qt::Key_F7, Qt::Key_F10}));
  EXPECT_EQ(chat->edInput->text(), "a7");
}

// Places stored on another screen (this one is 1600 x 1200) or negative fall
// back to the table window's; the stored size is kept either way.
TEST_F(ChatWindow, OpensWhereItWasUnlessThatIsOffTheScreen) {
  struct Case {
    const char* what;
    int left, top;
    QPoint expected;
  };
  // Each coordinate falls back on its own: left 2500 is past 1600 and becomes the table's 100
  // while top 500 stays; top 1900 becomes 80 while left 300 stays.
  const Case cases[] = {
      {"on the screen", 300, 500, {300, 500}},
      {"right of the screen", 2500, 500, {100, 500}},
      {"below the screen", 300, 1900, {300, 80}},
      {"negative", -40, -10, {100, 80}},
  };
  for (const Case& c : cases) {
    // Written before Open, because the constructor reads the place.
    store.WriteValue("Chat\\Left", c.left);
    store.WriteValue("Chat\\Top", c.top);
    store.WriteValue("Chat\\Width", 380);
    store.WriteValue("Chat\\Height", 150);
    auto chat = Open();
    EXPECT_EQ(chat->pos(), c.expected) << c.what;
    EXPECT_EQ(chat->size(), QSize(380, 150)) << c.what;
  }
}

TEST_F(ChatWindow, ItsPlaceAndSizeAreStoredWhenItGoes) {
  {
    // Opened with nothing stored: 429 by 108, level with the table and one pixel past its right
    // edge, 100 + 400 - 1 + 1 = 500. Leaving the scope destroys the chat and stores its place.
    auto chat = Open();
    EXPECT_EQ(chat->size(), QSize(429, 108)) << "the size at first";
    EXPECT_EQ(chat->pos(), QPoint(table.geometry().right() + 1, table.y())) << "beside the table at first";
    chat->move(250, 260);
    chat->resize(500, 200);
  }
  auto again = Open();
  EXPECT_EQ(again->pos(), QPoint(250, 260));
  EXPECT_EQ(again->size(), QSize(500, 200));
}

// Without a stored place the chat opens beside the table, or below it, where
// the screen (1600 x 1200) has room; else over the table's lower part. Never
// over the table's title bar or menu bar.
TEST_F(ChatWindow, OpensBesideTheTableAndNeverOverItsMenuBar) {
  enum TSide { Right, Left, Below, Over };
  struct Case {
    const char* what;
    QRect table;
    TSide side;
  };
  const Case cases[] = {
      {"small table at the top left", {100, 80, 640, 480}, Right},
      {"table at the right edge", {560, 200, 1000, 600}, Left},
      {"wide table high on the screen", {400, 50, 1024, 768}, Below},
      {"large table", {300, 100, 1280, 1024}, Over},
      {"table over the whole screen", {0, 0, 1600, 1200}, Over},
  };
  for (const Case& c : cases) {
    // Removes any stored place so that each case computes a first place.
    store.DeleteKey("Chat");
    QMainWindow table;
    table.menuBar()->addMenu("&Game");
    table.setCentralWidget(new QWidget);
    table.setGeometry(c.table);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table)) << c.what;
    const QRect frame = table.frameGeometry();
    const QWidget* menu = table.menuBar();
    // The strip from the frame's top to the menu bar's last row, in screen coordinates, covering
    // the title bar and the menu bar together.
    const QRect bars(frame.topLeft(), QPoint(frame.right(), menu->mapToGlobal(QPoint(0, menu->height() - 1)).y()));

    auto chat = std::make_unique<TfmChat>(store, &table, true);
    chat->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chat.get())) << c.what;
    const QRect place = chat->frameGeometry();
    EXPECT_FALSE(place.intersects(bars)) << c.what;
    EXPECT_TRUE(table.screen()->availableGeometry().contains(place)) << c.what;
    switch (c.side) {
      case Right:
        EXPECT_GT(place.left(), frame.right()) << c.what;
        break;
      case Left:
        EXPECT_LT(place.right(), frame.left()) << c.what;
        break;
      case Below:
        EXPECT_GT(place.top(), frame.bottom()) << c.what;
        break;
      case Over:
        EXPECT_TRUE(place.intersects(frame)) << c.what;
        // The chat's bottom meets the table's bottom, or row 1199, the screen's last, when the
        // table reaches past it.
        EXPECT_EQ(place.bottom(), qMin(frame.bottom(), 1199)) << c.what << ": over the table's lowest part";
        break;
    }
  }
}

// Under a window manager the table's title bar lies above its window: the
// chat's place keeps clear of it too, even when the chat is taller than the
// room left below the bars.
TEST(ChatFirstPlace, KeepsClearOfTheTablesTitleBarAndMenuBar) {
  const QRect screen(0, 0, 1600, 1170);  // a panel takes the bottom 30 pixels
  struct Case {
    const char* what;
    TChatRoom room;
    QPoint expected;
  };
  // In the second case 1163 is 1600 - 437 and 1032 is 1170 - 138, so the chat fills the bottom
  // right corner of the room above the panel.
  const Case cases[] = {
      {"room on the right, level with the title bar", {{100, 50, 800, 600}, 102, {437, 138}, screen}, {900, 50}},
      {"no room beside or below: lowest over the table", {{0, 0, 1600, 1170}, 52, {437, 138}, screen}, {1163, 1032}},
      {"taller than the room below the bars", {{0, 0, 1600, 1170}, 52, {437, 1200}, screen}, {1163, 53}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstChatPlace(c.room), c.expected) << c.what;
}

TEST_F(ChatWindow, AChosenFontIsStoredAndTheInputLineFollowsItsHeight) {
  QFont chosen = QApplication::font();
  chosen.setPixelSize(24);
  chosen.setItalic(true);
  {
    auto chat = Open();
    chat->ApplyChosenFont(chosen);
    EXPECT_EQ(chat->edInput->font(), chat->meChat->font());
  }
  // The font is stored by pixel size, as a negative height.
  EXPECT_EQ(store.ReadFont("Chat").Height, -24);
  EXPECT_TRUE(store.ReadFont("Chat").Italic);
  auto again = Open();
  again->show();
  EXPECT_EQ(QFontInfo(again->edInput->font()).pixelSize(), 24);
  EXPECT_TRUE(again->meChat->font().italic());
  // The input line is 9 pixels taller than the 24-pixel font, and together with the text area it
  // fills the window's height.
  EXPECT_EQ(again->edInput->height(), 24 + 9);
  EXPECT_EQ(again->meChat->height() + again->edInput->height(), again->height());
}

}  // namespace
