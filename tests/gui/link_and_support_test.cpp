// The two switches within a page: the link panel on the file page and the thanks
// picture on the support page.
#include <QApplication>

#include "harness.h"
#include "person_input.h"

namespace {

class LinkPanel : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    GoToPage(2);
  }
  // What a click at the centre of the "Store only link" button would reach.
  QWidget* WidgetAtLinkButton() {
    QWidget* page = w->Notebook->Page(2);
    const QPoint centre = w->StoreOnlyLinkBtn->geometry().center();
    return page->childAt(centre);
  }
};

class SupportPicture : public WindowTest {};

}  // namespace

TEST_F(LinkPanel, store_only_link_shows_the_panel_with_the_caret_in_an_empty_file_url) {
  EXPECT_FALSE(w->LinkPanel->isVisible());
  Click(w->StoreOnlyLinkBtn);
  EXPECT_TRUE(w->LinkPanel->isVisible());
  EXPECT_TRUE(w->FileURL->hasFocus());
  EXPECT_EQ(w->FileURL->Text(), "");
  Type(w->FileURL, "ftp://files.example/pub/");
  EXPECT_EQ(w->FileURL->Text(), "ftp://files.example/pub/");
}

TEST_F(LinkPanel, store_only_link_leaves_the_file_url_as_it_is) {
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://files.example/pub/");
  Focus(w->FName);
  w->StoreOnlyLinkBtnClick(w->StoreOnlyLinkBtn);  // the panel is already shown
  EXPECT_EQ(w->FileURL->Text(), "ftp://files.example/pub/");
  EXPECT_TRUE(w->FileURL->hasFocus());
}

TEST_F(LinkPanel, keep_copy_on_ziq_discards_the_address_and_hides_the_panel) {
  Click(w->StoreOnlyLinkBtn);
  Type(w->FileURL, "ftp://files.example/pub/");
  Click(w->KeepCopyOnZIQBtn);
  EXPECT_FALSE(w->LinkPanel->isVisible());
  EXPECT_EQ(w->FileURL->Text(), "");
  // Showing it again brings back no old address.
  Click(w->StoreOnlyLinkBtn);
  EXPECT_EQ(w->FileURL->Text(), "");
}

TEST_F(LinkPanel, the_shown_panel_covers_the_store_only_link_button) {
  EXPECT_EQ(WidgetAtLinkButton(), w->StoreOnlyLinkBtn);
  Click(w->StoreOnlyLinkBtn);
  QWidget* reached = WidgetAtLinkButton();
  EXPECT_NE(reached, w->StoreOnlyLinkBtn);
  EXPECT_TRUE(reached == w->LinkPanel || w->LinkPanel->isAncestorOf(reached))
      << person::NameOf(reached);
  // Every corner of the button is covered, not only its centre.
  const QRect button = w->StoreOnlyLinkBtn->geometry();
  for (const QPoint& corner :
       {button.topLeft(), button.topRight(), button.bottomLeft(), button.bottomRight()})
    EXPECT_NE(w->Notebook->Page(2)->childAt(corner), w->StoreOnlyLinkBtn);
  Click(w->KeepCopyOnZIQBtn);
  EXPECT_EQ(WidgetAtLinkButton(), w->StoreOnlyLinkBtn);
}

TEST_F(SupportPicture, checking_support_shows_the_picture_and_unchecking_hides_it) {
  OpenWindow();
  GoToPage(8);
  EXPECT_FALSE(w->SupportImage->isVisible());
  Click(w->Support);
  EXPECT_TRUE(w->Support->Checked());
  EXPECT_TRUE(w->SupportImage->isVisible());
  Click(w->Support);
  EXPECT_FALSE(w->SupportImage->isVisible());
  Focus(w->Support);
  PressKey(w->Support, Qt::Key_Space);
  EXPECT_TRUE(w->SupportImage->isVisible());
}

TEST_F(SupportPicture, the_picture_follows_the_box_when_the_program_sets_it) {
  OpenWindow();
  w->Support->SetChecked(true);  // on a page not shown
  EXPECT_TRUE(w->SupportImage->Visible());
  GoToPage(8);
  EXPECT_TRUE(w->SupportImage->isVisible());
  w->Support->SetChecked(false);
  EXPECT_FALSE(w->SupportImage->isVisible());
  w->Support->SetChecked(false);  // no change of state
  EXPECT_FALSE(w->SupportImage->isVisible());
}
