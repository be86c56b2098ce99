// Starting the program: the window's first state, with and without a profile.
#include "core/net_sales.h"
#include "harness.h"

using Startup = WindowTest;

TEST_F(Startup, with_a_profile_the_window_opens_on_the_welcome_page_without_a_message) {
  OpenWindow();
  EXPECT_EQ(w->Notebook->PageIndex(), 0);
  EXPECT_TRUE(w->NextBtn->isEnabled());
  EXPECT_FALSE(w->BackBtn->isEnabled());
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(w->windowTitle(), "ZIQ *.inf builder ;)");
  EXPECT_EQ(w->size(), QSize(426, 451));
  ASSERT_NE(w->NetSales, nullptr);
  EXPECT_EQ(w->NetSales->Count(), 0);
  EXPECT_EQ(w->NetSales->ItemIndex(), -1);
}
