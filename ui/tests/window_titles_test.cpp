// The table's own dialogs and windows show their whole titles beside a window
// manager's title-bar buttons.
#include "ui/help_window.h"
#include "ui/small_windows.h"
#include "ui/testing/qt_test_app.h"
#include "ui/testing/title_bar_width.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvelo;

TEST(WindowTitles, TheHelpAndTheAboutBoxShowTheirWholeTitles) {
  TestApp();
  struct Case {
    const char* title;
    std::function<std::unique_ptr<QWidget>()> open;
  };
  const Case cases[] = {
      {"Tarvelo Help", [] { return std::make_unique<THelpWindow>(); }},
      {"About Tarvelo", [] { return std::make_unique<TfmAbout>(); }},
  };
  // Each window is shown, and pending events run, so its width has settled before it is compared
  // with TitleBarWidth for its title.
  for (const Case& c : cases) {
    const std::unique_ptr<QWidget> window = c.open();
    // The title is checked first, so the width is measured for the text the window really shows.
    ASSERT_EQ(window->windowTitle(), c.title);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), TitleBarWidth(c.title)) << c.title;
  }
}
