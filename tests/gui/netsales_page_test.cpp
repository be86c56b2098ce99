// The NetSales page, driven as a person does: add, type, browse and delete entries.
#include <QKeyEvent>

#include "harness.h"
#include "core/net_sales.h"

namespace {

// What the page shows, read from its controls.
struct PageState {
  // Which parts of the page are live: whether the entry panel shows, then whether First, Prior,
  // Next, Last and Delete are enabled, in the order Shown() fills them and the tests' brace lists
  // give them.
  bool panel, first, prior, next, last, del;
  // NetSalesLabel's caption, blanks on both ends included, as in " Item 2 of 3 items total ".
  std::string label;
};

// Tests that loop over cases call CloseWindow at the end of each one, so the next
// OpenOnNetSalesPage starts with a fresh window and an empty list.
class NetSalesPage : public WindowTest {
 protected:
  void OpenOnNetSalesPage() {
    OpenWindow();
    // Page 9 is the NetSales page; the page starts with no entries.
    GoToPage(9);
  }

  // Adds an entry with the add button and types its product ID.
  void AddEntry(const QString& id) {
    Click(w->NSAddBtn);
    // An empty id types nothing, so the entry keeps the empty ID that the add gives it.
    if (!id.isEmpty()) Type(w->NetSalesID, id);
  }

  // Three entries "A", "B", "C" typed in; the add button stores the typed ID of the
  // entry that was current, so the last one is stored by moving the focus.
  void AddThreeEntries() {
    AddEntry("A");
    Click(w->NSAddBtn);  // the entry after "A": stores "A" first
    Type(w->NetSalesID, "B");
    Click(w->NSAddBtn);  // placed at the end, since "B" is the last one
    Type(w->NetSalesID, "C");
    // Only the edit's exit stores what was typed, so moving the focus to the memo is what writes
    // "C" into the third entry.
    Focus(w->NetSalesInfo);
    // IDs() reads the list itself, not the edit, so this checks what was stored; a failure here
    // returns from this helper only, and the test goes on.
    ASSERT_EQ(IDs(), (std::vector<std::string>{"A", "B", "C"}));
  }

  PageState Shown() const {
    // The values must follow PageState's field order: panel, First, Prior, Next, Last, Delete,
    // then the label.
    return {w->NSPanel->isVisible(),
            w->NSFirstBtn->isEnabled(),
            w->NSPriorBtn->isEnabled(),
            w->NSNextBtn->isEnabled(),
            w->NSLastBtn->isEnabled(),
            w->NSDeleteBtn->isEnabled(),
            w->NetSalesLabel->Caption().toStdString()};
  }

  std::vector<std::string> IDs() const {
    std::vector<std::string> ids;
    // Reads every entry from index 0 up to Count() - 1; an empty list gives an empty vector.
    for (int i = 0; i < w->NetSales->Count(); ++i) ids.push_back(w->NetSales->Items(i)->ID());
    return ids;
  }

  // Saves through the scripted save dialog and opens the file again.
  void SaveAndOpen(const std::string& path) {
    // The save button lies on the last page and the read button on the first; each click takes one
    // scripted file name, so a name is queued before each.
    GoToPage(10);
    dialogs->fileNames.push_back(path);
    Click(w->IniSaveBtn);
    GoToPage(0);
    dialogs->fileNames.push_back(path);
    Click(w->IniReadBtn);
  }
};

// One check per field, so a failure names the control that differs instead of the whole state.
void ExpectState(const PageState& shown, const PageState& expected) {
  EXPECT_EQ(shown.panel, expected.panel) << "panel";
  EXPECT_EQ(shown.first, expected.first) << "First";
  EXPECT_EQ(shown.prior, expected.prior) << "Prior";
  EXPECT_EQ(shown.next, expected.next) << "Next";
  EXPECT_EQ(shown.last, expected.last) << "Last";
  EXPECT_EQ(shown.del, expected.del) << "Delete";
  EXPECT_EQ(shown.label, expected.label);
}

}  // namespace

TEST_F(NetSalesPage, at_start_the_page_shows_the_store_text_and_only_the_add_button_enabled) {
  // A fresh window has no entries: the store text shows in place of the hidden entry panel.
  OpenOnNetSalesPage();
  EXPECT_TRUE(w->Label42->isVisible());
  EXPECT_FALSE(w->NSPanel->isVisible());
  EXPECT_TRUE(w->NSAddBtn->isEnabled());
  EXPECT_FALSE(w->NSDeleteBtn->isEnabled());
  for (QWidget* move : {w->NSFirstBtn, w->NSPriorBtn, w->NSNextBtn, w->NSLastBtn})
    EXPECT_FALSE(move->isEnabled()) << move->objectName().toStdString();
}

TEST_F(NetSalesPage, the_first_add_shows_an_empty_entry_one_of_one) {
  OpenOnNetSalesPage();
  Click(w->NSAddBtn);
  // With one entry there is nowhere to move, so all four moves are disabled while Delete is
  // enabled.
  ExpectState(Shown(), {true, false, false, false, false, true, " Item 1 of 1 items total "});
  EXPECT_EQ(w->NetSalesID->text(), "");
  EXPECT_EQ(w->NetSalesInfo->toPlainText(), "");
  EXPECT_EQ(w->NetSales->Count(), 1);
  EXPECT_EQ(w->NetSales->ItemIndex(), 0);
}

// The click takes the focus first, so the edit's exit stores the typed text into the
// entry that was current before the click is handled.
TEST_F(NetSalesPage, a_typed_id_and_description_reach_the_entry_that_was_current_before_a_click) {
  // The button clicked after typing, the IDs it leaves in the list, and the index then current.
  struct Case {
    const char* button;
    std::vector<std::string> ids;  // afterwards
    int shownIndex;
  };
  // The add inserts its new empty entry at the current index 1, pushing "B typed" to 2 and showing
  // the new one; First and Prior go to 0, Next and Last to 2.
  const Case cases[] = {
      {"NSAddBtn", {"A", "", "B typed", "C"}, 1}, {"NSFirstBtn", {"A", "B typed", "C"}, 0},
      {"NSPriorBtn", {"A", "B typed", "C"}, 0},   {"NSNextBtn", {"A", "B typed", "C"}, 2},
      {"NSLastBtn", {"A", "B typed", "C"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenOnNetSalesPage();
    AddThreeEntries();
    // From "C" at index 2, Prior makes "B" current at index 1.
    Click(w->NSPriorBtn);
    ASSERT_EQ(w->NetSales->ItemIndex(), 1);
    // "\r" types as Enter, so the stored Info must come out as the two lines "one" and "two".
    Type(w->NetSalesInfo, "one\rtwo");
    Type(w->NetSalesID, " typed");  // the focus goes from the memo to the edit
    Click(w->findChild<QWidget*>(c.button));
    EXPECT_EQ(IDs(), c.ids);
    // The add's new entry takes index 1, so the typed text ends up one further on.
    const int typedAt = std::string(c.button) == "NSAddBtn" ? 2 : 1;
    EXPECT_EQ(w->NetSales->Items(typedAt)->Info, (TStrings{"one", "two"}));
    EXPECT_EQ(w->NetSales->ItemIndex(), c.shownIndex);
    // The edit always shows the ID of whichever entry became current.
    EXPECT_EQ(w->NetSalesID->Text(), c.ids[std::size_t(c.shownIndex)]);
    CloseWindow();
  }
}

TEST_F(NetSalesPage, browsing_three_entries_shows_each_with_the_moves_that_stay_inside) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  // The last add leaves "C" current, so only the moves backwards are enabled.
  ExpectState(Shown(), {true, true, true, false, false, true, " Item 3 of 3 items total "});

  struct Step {
    const char* button;
    const char* id;
    PageState state;
  };
  // Each step clicks, then checks the shown ID and the controls: at index 0 First and Prior are
  // off, at the last index Next and Last are off.
  const Step steps[] = {
      {"NSFirstBtn", "A", {true, false, false, true, true, true, " Item 1 of 3 items total "}},
      {"NSNextBtn", "B", {true, true, true, true, true, true, " Item 2 of 3 items total "}},
      {"NSNextBtn", "C", {true, true, true, false, false, true, " Item 3 of 3 items total "}},
      {"NSPriorBtn", "B", {true, true, true, true, true, true, " Item 2 of 3 items total "}},
      {"NSLastBtn", "C", {true, true, true, false, false, true, " Item 3 of 3 items total "}},
      {"NSFirstBtn", "A", {true, false, false, true, true, true, " Item 1 of 3 items total "}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.button) + " to " + step.id);
    Click(w->findChild<QWidget*>(step.button));
    EXPECT_EQ(w->NetSalesID->Text(), step.id);
    ExpectState(Shown(), step.state);
  }
  EXPECT_EQ(IDs(), (std::vector<std::string>{"A", "B", "C"}));  // browsing changes nothing
}

TEST_F(NetSalesPage, adding_in_the_middle_shows_a_new_empty_entry_before_the_former_second) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  // "B" becomes current at index 1, so the add inserts there and "B" moves to index 2.
  Click(w->NSPriorBtn);
  Click(w->NSAddBtn);
  ExpectState(Shown(), {true, true, true, true, true, true, " Item 2 of 4 items total "});
  EXPECT_EQ(w->NetSalesID->text(), "");
  EXPECT_EQ(w->NetSalesInfo->toPlainText(), "");
  EXPECT_EQ(IDs(), (std::vector<std::string>{"A", "", "B", "C"}));
  // Next shows "B" again, now third of four.
  Click(w->NSNextBtn);
  EXPECT_EQ(w->NetSalesID->text(), "B");
  EXPECT_EQ(w->NetSalesLabel->Caption(), " Item 3 of 4 items total ");
}

TEST_F(NetSalesPage, deleting_an_entry_shows_the_one_that_became_current) {
  struct Case {
    const char* name;
    const char* moveBefore;  // to the entry to delete
    std::vector<std::string> ids;
    const char* shownId;
    PageState state;
  };
  // After a delete the entry at the same index shows, or the new last one when the last was
  // deleted, as each case's IDs and state show.
  const Case cases[] = {
      {"the middle",
       "NSPriorBtn",
       {"A", "C"},
       "C",
       {true, true, true, false, false, true, " Item 2 of 2 items total "}},
      {"the first",
       "NSFirstBtn",
       {"B", "C"},
       "B",
       {true, false, false, true, true, true, " Item 1 of 2 items total "}},
      {"the last",
       "NSLastBtn",
       {"A", "B"},
       "B",
       {true, true, true, false, false, true, " Item 2 of 2 items total "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOnNetSalesPage();
    AddThreeEntries();
    // A move is clicked only if enabled: "C" is already current after AddThreeEntries, so for the
    // last case Last is disabled and the delete hits "C" directly.
    if (QWidget* move = w->findChild<QWidget*>(c.moveBefore); move->isEnabled()) Click(move);
    Click(w->NSDeleteBtn);
    EXPECT_EQ(IDs(), c.ids);
    EXPECT_EQ(w->NetSalesID->Text(), c.shownId);
    ExpectState(Shown(), c.state);
    CloseWindow();
  }
}

TEST_F(NetSalesPage, deleting_the_only_entry_hides_the_panel_and_disables_delete) {
  OpenOnNetSalesPage();
  AddEntry("A");
  // Deleting the only entry leaves the list empty, so the page falls back to its starting look.
  Click(w->NSDeleteBtn);
  EXPECT_EQ(w->NetSales->Count(), 0);
  EXPECT_FALSE(w->NSPanel->isVisible());
  EXPECT_TRUE(w->Label42->isVisible());
  EXPECT_FALSE(w->NSDeleteBtn->isEnabled());
  EXPECT_TRUE(w->NSAddBtn->isEnabled());
  // Hidden with the panel, the entry's controls keep what they showed.
  EXPECT_EQ(w->NetSalesLabel->Caption(), " Item 1 of 1 items total ");
  EXPECT_EQ(w->NetSalesID->text(), "A");

  // A new add clears the ID edit and sets the label and the moves for one of one.
  Click(w->NSAddBtn);
  EXPECT_EQ(w->NetSalesID->text(), "");
  ExpectState(Shown(), {true, false, false, false, false, true, " Item 1 of 1 items total "});
}

// Emptied while the last of three was current, the list leaves First and Prior as they
// were, hidden inside the panel; the next entry sets them again.
TEST_F(NetSalesPage, the_moves_keep_their_states_while_the_list_is_empty) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  GoToPage(10);
  // The clear asks for confirmation; the queued Yes answers it.
  dialogs->answers.push_back(mrYes);
  Click(w->ClearBtn);
  GoToPage(9);
  EXPECT_FALSE(w->NSPanel->isVisible());
  // Still enabled from when "C", the last of three, was current; Next and Last were already off.
  EXPECT_TRUE(w->NSFirstBtn->isEnabled());
  EXPECT_TRUE(w->NSPriorBtn->isEnabled());
  EXPECT_FALSE(w->NSNextBtn->isEnabled());
  EXPECT_FALSE(w->NSLastBtn->isEnabled());
  EXPECT_EQ(w->NetSalesLabel->Caption(), " Item 3 of 3 items total ");

  // The first add after the clear resets every move for a single entry.
  Click(w->NSAddBtn);
  ExpectState(Shown(), {true, false, false, false, false, true, " Item 1 of 1 items total "});
}

TEST_F(NetSalesPage, a_41st_character_cannot_be_typed_into_the_product_id) {
  OpenOnNetSalesPage();
  Click(w->NSAddBtn);
  // The ID edit stops at 40 characters, so "yz" is dropped.
  const QString forty(40, 'x');
  Type(w->NetSalesID, forty + "yz");
  EXPECT_EQ(w->NetSalesID->text(), forty);
  // Leaving the edit stores its text, so the list's current ID holds all forty characters.
  Focus(w->NetSalesInfo);
  EXPECT_EQ(w->NetSales->GetCurrentID(), forty.toStdString());
}

TEST_F(NetSalesPage, a_multi_line_description_stays_so_while_running_and_reads_back_as_one_line) {
  OpenOnNetSalesPage();
  AddEntry("A");
  Type(w->NetSalesInfo, "first line\rsecond line");
  Click(w->NSAddBtn);
  Type(w->NetSalesID, "B");
  // Going back to "A" reloads its memo from the stored entry, so the two lines come from the list,
  // not from what was left typed.
  Click(w->NSPriorBtn);
  EXPECT_EQ(w->NetSalesInfo->toPlainText(), "first line\nsecond line");
  EXPECT_EQ(w->NetSales->Items(0)->Info, (TStrings{"first line", "second line"}));

  // The file holds each description on one key line, its lines joined by one blank, so the read
  // gives the entry a single line.
  SaveAndOpen(TempPath("upload.inf"));
  EXPECT_NE(ReadBytes(TempPath("upload.inf"))
                .find("[NetSales_1]\r\nID=A\r\nInfo=first line second line\r\n"
                      "[NetSales_2]\r\nID=B\r\nInfo=\r\n"),
            std::string::npos);
  GoToPage(9);
  EXPECT_EQ(w->NetSalesInfo->toPlainText(), "first line second line");
  EXPECT_EQ(w->NetSalesLabel->Caption(), " Item 1 of 2 items total ");
}

TEST_F(NetSalesPage, saving_leaves_the_first_entry_current_and_shown) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  // "B" is current before the save, so the checks below show that saving moves back to the first
  // entry.
  Click(w->NSPriorBtn);
  GoToPage(10);
  dialogs->fileNames.push_back(TempPath("upload.inf"));
  Click(w->IniSaveBtn);
  EXPECT_EQ(w->NetSales->ItemIndex(), 0);
  GoToPage(9);
  EXPECT_EQ(w->NetSalesID->Text(), "A");
  ExpectState(Shown(), {true, false, false, true, true, true, " Item 1 of 3 items total "});
}

TEST_F(NetSalesPage, opening_a_file_shows_its_first_entry) {
  const std::string path = TempPath("other.inf");
  // Two NetSales sections in the order they are numbered; after the read the first one is current.
  WriteBytes(path,
             "[ZIQ upload]\r\n[NetSales_1]\r\nID=FIRST\r\nInfo=The first.\r\n"
             "[NetSales_2]\r\nID=SECOND\r\nInfo=The second.\r\n");
  OpenWindow();
  dialogs->fileNames.push_back(path);
  Click(w->IniReadBtn);
  GoToPage(9);
  EXPECT_EQ(w->NetSalesID->text(), "FIRST");
  EXPECT_EQ(w->NetSalesInfo->toPlainText(), "The first.");
  ExpectState(Shown(), {true, false, false, true, true, true, " Item 1 of 2 items total "});
  Click(w->NSNextBtn);
  EXPECT_EQ(w->NetSalesID->text(), "SECOND");
}

TEST_F(NetSalesPage, clearing_all_fields_hides_the_panel) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  GoToPage(10);
  // The answer is taken by the one confirmation message, checked below by its text.
  dialogs->answers.push_back(mrYes);
  Click(w->ClearBtn);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0].Text, "Clear all fields ?");
  EXPECT_EQ(w->NetSales->Count(), 0);
  // The NetSales page is hidden while page 10 shows, so the panel's own flag is read with
  // Visible() rather than with isVisible().
  EXPECT_FALSE(w->NSPanel->Visible());
  EXPECT_FALSE(w->NSDeleteBtn->isEnabled());
  GoToPage(9);
  EXPECT_TRUE(w->Label42->isVisible());
}

// The list goes while the page's controls exist; its last notification updates them.
TEST_F(NetSalesPage, closing_the_window_with_entries_updates_the_page_once_more_and_ends_cleanly) {
  OpenOnNetSalesPage();
  AddThreeEntries();
  struct Seen {
    int count, itemIndex;
    bool deleteEnabled, panelShown;
  };
  std::vector<Seen> seen;
  TFormZIQMain* window = w;
  // Calls the handler already set first, so the page updates as usual, then records what the
  // controls show after each change.
  w->NetSales->OnChange = [&seen, window, watch = w->NetSales->OnChange](TNetSales* sender) {
    watch(sender);
    seen.push_back({sender->Count(), sender->ItemIndex(), window->NSDeleteBtn->isEnabled(),
                    window->NSPanel->Visible()});
  };
  CloseWindow();
  // Closing gives exactly one notification, sent once the list is empty: no entries, index -1,
  // Delete off and the panel hidden.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].count, 0);
  EXPECT_EQ(seen[0].itemIndex, -1);
  EXPECT_FALSE(seen[0].deleteEnabled);
  EXPECT_FALSE(seen[0].panelShown);
}
