// The main window as it is defined: every control with its kind, container, place,
// typing limit and first state; the lists' items; the tab order; the bottom bar on
// resizing.
#include <QApplication>
#include <optional>

#include "harness.h"
#include "person_input.h"

namespace {

// Where a control lies: a page of the notebook, or a named container.
struct In {
  // Index of the notebook page that holds the control; -1 when the control is placed by container
  // name instead.
  int page = -1;
  // objectName of the parent widget; null when the parent is the notebook page itself.
  const char* container = nullptr;
};
// A place directly on notebook page index; the first test compares the control's parent with
// Notebook->Page(index) itself, not with a name.
In Page(int index) {
  return {index, nullptr};
}
// A place under the widget named container; the page stays -1, so the place test works out the
// page from the container (LinkPanel gives 2, NSPanel gives 9), and for the window's own children
// it changes no page.
In Inside(const char* container) {
  return {-1, container};
}

// One expected control: the first test checks its kind, parent, typing limit and first state, and
// the second checks its geometry.
struct Row {
  const char* name;
  // Compared exactly with metaObject()->className(), so a subclass of the named class fails the
  // row.
  const char* kind;  // the class
  In in;
  // In the parent's coordinates, as geometry() reports them; for right-aligned self-sizing labels
  // only the top and the right edge count.
  QRect place;        // for a label that sizes itself, only the top left counts
  // Checked only when the control casts to TEdit or TMemo; any other kind ignores it.
  int maxLength = 0;  // for edits and memos
  // Compared with !isHidden(), so it is the control's own hidden flag; a control on a page that is
  // not shown still counts as visible.
  bool visible = true;
  bool enabled = true;
};

// Both are false; they name which flag a row turns off, so {…, kNone, true, kDisabled} reads as
// visible but disabled.
constexpr bool kHidden = false, kDisabled = false;
// Fills maxLength for rows that must go on to set visible or enabled.
constexpr int kNone = 0;

// Labels that size themselves to their text: the top left is fixed, the size follows
// the font. Right-aligned ones keep their right edge instead.
const char* const kAutoSizeLabels[] = {"Label21", "Label7",  "Label8",  "PrevNameLabel", "Label1",
                                       "Label23", "Label14", "Label24", "Label2",        "Label25",
                                       "Label3",  "Label9",  "Label10", "Label11",       "Label4",
                                       "Label17", "Label27", "Label33", "Label34",       "Label35",
                                       "Label36", "Label15", "Label16", "NetSalesLabel"};
// Each name here is also in kAutoSizeLabels, and the place test checks kAutoSizeLabels first, so
// only labels in both lists get the right-edge check. Label1, for example, must end at 9 + 69 = 78
// whatever width its font gives it.
const char* const kRightAligned[] = {"Label1",  "Label2",  "Label4", "Label33",
                                     "Label34", "Label35", "Label36"};

// Listed in the order the place test walks. LinkPanel and NSPanel come before their children, so
// each panel's own geometry is checked while it is still hidden; a later child row then opens it.
const Row kRows[] = {
    {"Panel2", "TPanel", Inside("FormZIQMain"), {0, 416, 426, 35}},
    {"NextBtn", "TBitBtn", Inside("Panel2"), {312, 6, 75, 23}},
    {"BackBtn", "TBitBtn", Inside("Panel2"), {234, 6, 75, 23}, kNone, true, kDisabled},
    {"Notebook", "TNotebook", Inside("FormZIQMain"), {0, 0, 426, 416}},
    // Page 0, "Welcome".
    {"Label18", "TLabel", Page(0), {0, 0, 426, 119}},
    {"Label19", "TLabel", Page(0), {0, 119, 426, 68}},
    {"AboutBtn", "TBitBtn", Page(0), {2, 2, 75, 23}},
    {"IniReadBtn", "TSpeedButton", Page(0), {79, 268, 267, 23}},
    // Page 1, "Uploader Info".
    {"Label20", "TLabel", Page(1), {0, 0, 426, 51}},
    {"Label21", "TLabel", Page(1), {28, 72, 224, 17}},
    {"AuthorName", "TEdit", Page(1), {81, 96, 260, 25}, 80},
    {"Label7", "TLabel", Page(1), {28, 133, 97, 17}},
    {"AuthorEMail", "TEdit", Page(1), {83, 157, 260, 25}, 80},
    {"Label8", "TLabel", Page(1), {28, 198, 87, 17}},
    {"AuthorURL", "TEdit", Page(1), {85, 222, 260, 25}, 100},
    {"PrevNameLabel", "TLabel", Page(1), {29, 269, 260, 17}, kNone, kHidden},
    {"AuthorPrevName", "TEdit", Page(1), {86, 293, 260, 25}, 100, kHidden},
    {"SaveUploaderInfoBtn", "TBitBtn", Page(1), {192, 351, 215, 25}, kNone, true, kDisabled},
    // Page 2, "FileInfo1".
    {"Label6", "TLabel", Page(2), {0, 0, 426, 51}},
    {"Label1", "TLabel", Page(2), {9, 78, 69, 17}},
    {"FName", "TEdit", Page(2), {40, 100, 153, 25}, 20},
    {"Label23", "TLabel", Page(2), {253, 94, 115, 34}},
    {"StoreOnlyLinkBtn", "TSpeedButton", Page(2), {18, 162, 237, 25}},
    {"LinkPanel", "TPanel", Page(2), {0, 138, 427, 125}, kNone, kHidden},
    {"Label14", "TLabel", Inside("LinkPanel"), {6, 8, 255, 17}},
    {"FileURL", "TEdit", Inside("LinkPanel"), {40, 32, 365, 25}, 100},
    {"Label24", "TLabel", Inside("LinkPanel"), {196, 64, 218, 51}},
    {"KeepCopyOnZIQBtn", "TSpeedButton", Inside("LinkPanel"), {8, 92, 169, 27}},
    {"Label2", "TLabel", Page(2), {13, 270, 65, 17}},
    {"Replaces", "TEdit", Page(2), {38, 293, 365, 25}, 40},
    {"Label25", "TLabel", Page(2), {238, 328, 158, 34}},
    // Page 3, "FileInfo2".
    {"Label22", "TLabel", Page(3), {0, 0, 426, 51}},
    {"Label3", "TLabel", Page(3), {13, 70, 83, 17}},
    {"FileVersion", "TEdit", Page(3), {68, 92, 167, 25}, 20},
    {"Label9", "TLabel", Page(3), {13, 137, 73, 17}},
    {"FileStatus", "TComboBox", Page(3), {66, 157, 290, 25}},
    {"Label10", "TLabel", Page(3), {13, 205, 206, 17}},
    {"FullSource", "TComboBox", Page(3), {68, 227, 290, 25}},
    {"Label11", "TLabel", Page(3), {11, 271, 65, 17}},
    {"FileCategory", "TComboBox", Page(3), {68, 295, 290, 25}},
    // Page 4, "FileInfo3".
    {"Label26", "TLabel", Page(4), {0, 0, 426, 51}},
    {"Label4", "TLabel", Page(4), {9, 56, 107, 17}},
    {"Description", "TMemo", Page(4), {8, 78, 409, 125}, 250},
    {"Label28", "TLabel", Page(4), {20, 210, 399, 57}},
    {"Label17", "TLabel", Page(4), {8, 278, 105, 17}},
    {"DescrFile", "TComboBox", Page(4), {10, 300, 267, 25}},
    {"Label27", "TLabel", Page(4), {46, 332, 291, 17}},
    // Page 5, "Compatibility".
    {"Label29", "TLabel", Page(5), {0, 0, 426, 85}},
    {"d10cb", "TCheckBox", Page(5), {32, 98, 110, 17}},
    {"d20cb", "TCheckBox", Page(5), {32, 123, 110, 17}},
    {"Label30", "TLabel", Page(5), {174, 100, 230, 41}},
    {"d30cb", "TCheckBox", Page(5), {32, 221, 110, 17}},
    {"Label31", "TLabel", Page(5), {174, 208, 230, 39}},
    {"c10cb", "TCheckBox", Page(5), {32, 313, 139, 17}},
    {"Label5", "TLabel", Page(5), {174, 302, 230, 57}},
    // Page 6, "Additional information".
    {"Label12", "TLabel", Page(6), {0, 0, 426, 51}},
    {"AdditionalNote", "TMemo", Page(6), {8, 120, 411, 101}, 255},
    {"Label32", "TLabel", Page(6), {128, 228, 292, 49}},
    // Page 7, "Other files".
    {"Label13", "TLabel", Page(7), {0, 0, 426, 102}},
    {"Label33", "TLabel", Page(7), {73, 109, 75, 17}},
    {"d10a", "TEdit", Page(7), {182, 105, 200, 25}, 40},
    {"Label34", "TLabel", Page(7), {73, 150, 75, 17}},
    {"d20a", "TEdit", Page(7), {182, 146, 200, 25}, 40},
    {"Label35", "TLabel", Page(7), {81, 191, 67, 17}},
    {"d30a", "TEdit", Page(7), {182, 187, 200, 25}, 40},
    {"Label36", "TLabel", Page(7), {46, 232, 102, 17}},
    {"c10a", "TEdit", Page(7), {182, 228, 200, 25}, 40},
    {"Label37", "TLabel", Page(7), {12, 262, 390, 57}},
    {"Label38", "TLabel", Page(7), {64, 324, 319, 57}},
    // Page 8, "ZIQ support".
    {"Label39", "TLabel", Page(8), {0, 0, 426, 85}},
    {"Support", "TCheckBox", Page(8), {112, 106, 215, 17}},
    {"SupportImage", "TImage", Page(8), {146, 136, 107, 35}, kNone, kHidden},
    {"Label40", "TLabel", Page(8), {10, 204, 390, 165}},
    // Page 9, "NetSales".
    {"Label41", "TLabel", Page(9), {0, 0, 426, 68}},
    {"Label42", "TLabel", Page(9), {14, 112, 390, 109}},
    {"NSPanel", "TPanel", Page(9), {0, 68, 425, 237}, kNone, kHidden},
    {"Label15", "TLabel", Inside("NSPanel"), {12, 8, 77, 17}},
    {"NetSalesID", "TEdit", Inside("NSPanel"), {51, 32, 342, 25}, 40},
    {"Label16", "TLabel", Inside("NSPanel"), {12, 64, 81, 17}},
    {"NetSalesInfo", "TMemo", Inside("NSPanel"), {7, 88, 413, 99}, 255},
    {"NetSalesLabel", "TLabel", Inside("NSPanel"), {10, 206, 4, 17}},
    {"NSFirstBtn", "TBitBtn", Inside("NSPanel"), {247, 203, 28, 26}, kNone, true, kDisabled},
    {"NSPriorBtn", "TBitBtn", Inside("NSPanel"), {274, 203, 28, 26}, kNone, true, kDisabled},
    {"NSNextBtn", "TBitBtn", Inside("NSPanel"), {301, 203, 28, 26}, kNone, true, kDisabled},
    {"NSLastBtn", "TBitBtn", Inside("NSPanel"), {328, 203, 28, 26}, kNone, true, kDisabled},
    {"NSDeleteBtn", "TBitBtn", Page(9), {180, 318, 28, 26}, kNone, true, kDisabled},
    {"NSAddBtn", "TBitBtn", Page(9), {207, 318, 28, 26}},
    // Page 10, "Create!".
    {"Label44", "TLabel", Page(10), {0, 0, 426, 68}},
    {"IniSaveBtn", "TSpeedButton", Page(10), {150, 88, 111, 23}},
    {"AfterSaveLabel", "TLabel", Page(10), {16, 138, 390, 123}, kNone, kHidden},
    {"ClearBtn", "TSpeedButton", Page(10), {150, 326, 129, 25}},
};

// Compares by text, not by pointer: the name comes from kRows while the lists are other arrays,
// and equal literals need not share an address.
bool Among(const char* name, const char* const* begin, const char* const* end) {
  return std::any_of(begin, end, [name](const char* n) { return std::string(n) == name; });
}
// N is deduced from the array, so callers pass the list itself and cannot get its length wrong.
template <std::size_t N>
bool Among(const char* name, const char* const (&list)[N]) {
  return Among(name, list, list + N);
}

// Reads the items through count() and itemText(), so it yields them in the order the list shows
// them.
std::vector<std::string> ItemsOf(const TComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

// Adds nothing to WindowTest; each test opens its own window.
class FormDefinition : public WindowTest {};

}  // namespace

// Runs on the window just as it opens with a profile, so first states such as BackBtn and
// SaveUploaderInfoBtn being disabled are the states after that start.
TEST_F(FormDefinition, every_control_has_its_kind_container_limit_and_first_state) {
  OpenWindow();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // findChild searches every level below the window. An ASSERT inside the loop ends the whole
    // test at the first missing control, not just that row.
    auto* control = w->findChild<QWidget*>(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), row.kind);
    // A named container is matched by its parent's objectName; a page is matched by the page
    // widget itself.
    if (row.in.container)
      EXPECT_EQ(control->parentWidget()->objectName(), row.in.container);
    else
      EXPECT_EQ(control->parentWidget(), w->Notebook->Page(row.in.page));
    // qobject_cast yields null for other kinds, so a limit set on a combo box row would go
    // unchecked.
    if (auto* edit = qobject_cast<TEdit*>(control)) {
      EXPECT_EQ(edit->MaxLength, row.maxLength);
    }
    if (auto* memo = qobject_cast<TMemo*>(control)) {
      EXPECT_EQ(memo->MaxLength, row.maxLength);
    }
    // isVisible() would be false for every control on a page that is not shown, so the hidden flag
    // is compared instead.
    EXPECT_EQ(!control->isHidden(), row.visible);
    EXPECT_EQ(control->isEnabled(), row.enabled);
  }
}

TEST_F(FormDefinition, every_control_shows_in_its_place) {
  OpenWindow();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // Where the control shows: its page, with its panel opened as a person opens it.
    const std::string container = row.in.container ? row.in.container : "";
    // Rows inside a panel name no page, so the page is taken from the panel; rows with neither a
    // page nor a known panel keep -1 and stay on the current page.
    const int page = container == "LinkPanel" ? 2 : container == "NSPanel" ? 9 : row.in.page;
    if (page >= 0) GoToPage(page);
    // The button is clicked only while the panel is not visible, so the first row of a panel opens
    // it and the later rows find it open.
    if (container == "LinkPanel" && !w->LinkPanel->isVisible()) Click(w->StoreOnlyLinkBtn);
    if (container == "NSPanel" && !w->NSPanel->isVisible()) Click(w->NSAddBtn);

    auto* control = w->findChild<QWidget*>(row.name);
    ASSERT_NE(control, nullptr);
    // geometry() is relative to the parent, the same frame as the rows' rectangles.
    const QRect place = control->geometry();
    // There are three cases. Fixed-size controls match their whole rectangle. Right-aligned
    // self-sizing labels match their top and right edge. Other self-sizing labels match their top
    // left only.
    if (!Among(row.name, kAutoSizeLabels)) {
      EXPECT_EQ(place, row.place);
    } else if (Among(row.name, kRightAligned)) {
      EXPECT_EQ(place.top(), row.place.top());
      // The right edge is x + width rather than QRect::right(), which is one less; the expected
      // side is computed the same way, so the two agree.
      EXPECT_EQ(place.x() + place.width(), row.place.x() + row.place.width()) << "right edge";
    } else {
      EXPECT_EQ(place.topLeft(), row.place.topLeft());
    }
    if (auto* label = qobject_cast<TLabel*>(control)) {
      // Labels that are hidden, or whose caption is empty, are not checked for height.
      if (label->isVisible() && !label->Caption().isEmpty()) {
        // Nothing of a label's text is cut off: every line fits its box.
        const QStringList lines = label->Caption().split("\r\n");
        // Each line takes 17 pixels, with one to spare. A box 51 high holds up to three lines,
        // since 3 * 17 - 1 = 50; a box 17 high holds one.
        EXPECT_GE(place.height(), int(lines.size()) * 17 - 1) << "lines of 17 pixels";
      }
    }
  }
}

TEST_F(FormDefinition, the_window_and_its_pages_are_as_defined) {
  OpenWindow();
  EXPECT_EQ(w->windowTitle(), "ZIQ *.inf builder ;)");
  // The height is the notebook's 416 plus the bottom bar's 35.
  EXPECT_EQ(w->size(), QSize(426, 451));
  EXPECT_FALSE(w->windowIcon().isNull());
  const QFont font = w->font();
  EXPECT_EQ(font.family(), "Times New Roman");
  EXPECT_EQ(font.pixelSize(), 15);
  EXPECT_TRUE(font.bold());

  const char* const captions[] = {
      "Welcome",       "Uploader Info",          "FileInfo1",   "FileInfo2",   "FileInfo3",
      "Compatibility", "Additional information", "Other files", "ZIQ support", "NetSales",
      "Create!"};
  ASSERT_EQ(w->Notebook->PageCount(), 11);
  // Every page fills the whole notebook from its origin, matching the Notebook row's 426 by 416.
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(w->Notebook->Page(i)->Caption(), captions[i]);
    EXPECT_EQ(w->Notebook->Page(i)->geometry(), QRect(0, 0, 426, 416));
  }
  EXPECT_EQ(w->NextBtn->text(), "&Next");
  EXPECT_EQ(w->BackBtn->text(), "&Back");
  EXPECT_EQ(w->AboutBtn->text(), "&About");
  EXPECT_EQ(w->d20cb->text(), "Delphi 2.0x ");  // ends in a blank
  EXPECT_EQ(w->Support->text(), "Yes, I'll send you sources");

  // The window's own children in their order: the bar, the pages, the two dialogs.
  std::vector<std::string> children;
  // Unnamed children are skipped. children() lists them in creation order, which the expected
  // vector fixes.
  for (QObject* child : w->children())
    if (!child->objectName().isEmpty()) children.push_back(child->objectName().toStdString());
  EXPECT_EQ(children,
            (std::vector<std::string>{"Panel2", "Notebook", "SaveDialog1", "OpenDialog1"}));
  // The names alone would pass with any class, so each dialog's type is checked apart.
  EXPECT_NE(qobject_cast<TSaveDialog*>(w->SaveDialog1), nullptr);
  EXPECT_NE(qobject_cast<TOpenDialog*>(w->OpenDialog1), nullptr);
}

TEST_F(FormDefinition, the_fields_start_empty_without_a_selection_and_unchecked) {
  // Without a profile, so no uploader field is filled from one. Every control of each kind is
  // checked, including those missing from kRows.
  OpenWindow(/*withProfile=*/false);
  for (TEdit* edit : w->findChildren<TEdit*>()) {
    EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
  }
  for (TMemo* memo : w->findChildren<TMemo*>()) {
    EXPECT_EQ(memo->Text(), "") << memo->objectName().toStdString();
  }
  for (TComboBox* list : w->findChildren<TComboBox*>()) {
    // -1 means no selection at all, which differs from choosing DescrFile's empty item.
    EXPECT_EQ(list->ItemIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(list->Text(), "");
  }
  for (TCheckBox* box : w->findChildren<TCheckBox*>()) {
    EXPECT_FALSE(box->Checked()) << box->objectName().toStdString();
  }
}

TEST_F(FormDefinition, the_drop_down_lists_offer_their_items_in_order) {
  OpenWindow();
  EXPECT_EQ(ItemsOf(w->FileStatus),
            (std::vector<std::string>{"Freeware", "Shareware", "Document"}));
  EXPECT_EQ(ItemsOf(w->FullSource), (std::vector<std::string>{"Included", "NOT included"}));
  EXPECT_EQ(ItemsOf(w->FileCategory), (std::vector<std::string>{
                                          "Apps WITH sources",
                                          "Apps WITHOUT sources",
                                          "Classes and units",
                                          "Component building tools",
                                          "Components Collection",
                                          "Data Base Programming",
                                          "Experts and Property Editors",
                                          "Improved Components",
                                          "InVisible Components",
                                          "Localization, Multilingual & Spell Check",
                                          "Miscellaneous",
                                          "Multimedia",
                                          "Print, Print Preview and Reporting Tools",
                                          "VBX, OCX, ActiveX",
                                          "Visible Components",
                                          "Winsock and Communications",
                                      }));
  EXPECT_EQ(ItemsOf(w->DescrFile), (std::vector<std::string>{"", "HTML file ( extension htm )",
                                                             "Text file ( extension txt )"}));
  // The empty item is an item of its own, apart from no selection at all.
  w->DescrFile->SetItemIndex(0);
  // After item 0 is chosen, Text() is still empty, as it is with no selection; only ItemIndex
  // tells the two apart.
  EXPECT_EQ(w->DescrFile->ItemIndex(), 0);
  EXPECT_EQ(w->DescrFile->Text(), "");
  // The empty string is found as an item at index 0, not reported as absent with -1.
  EXPECT_EQ(w->DescrFile->IndexOf(""), 0);
}

TEST_F(FormDefinition, a_sorted_list_places_a_new_item_without_regard_to_case) {
  OpenWindow();
  // FileCategory is sorted, so AddItem places each new item rather than appending it.
  w->FileCategory->AddItem("apps with data");
  w->FileCategory->AddItem("ZIP tools");
  // Compared without case, "apps with d…" comes before "Apps WITH s…" at the first differing
  // letter, d before s.
  EXPECT_EQ(w->FileCategory->itemText(0), "apps with data");  // "D" before "S"
  // IndexOf also ignores case, so the upper-case spelling finds the lower-case item.
  EXPECT_EQ(w->FileCategory->IndexOf("APPS WITH DATA"), 0);
  // "ZIP tools" sorts after "Winsock and Communications", Z after W, so it lands last.
  EXPECT_EQ(w->FileCategory->itemText(w->FileCategory->count() - 1), "ZIP tools");
}

TEST_F(FormDefinition, tab_runs_through_the_page_then_next_then_back) {
  struct Case {
    int page;
    std::vector<std::string> order;
  };
  // Each order begins and ends with the same field, so the last Tab from BackBtn must wrap back to
  // the page's first field instead of leaving the page.
  const Case cases[] = {
      {1, {"AuthorName", "AuthorEMail", "AuthorURL", "NextBtn", "BackBtn", "AuthorName"}},
      {2, {"FName", "Replaces", "NextBtn", "BackBtn", "FName"}},
      {3,
       {"FileVersion", "FileStatus", "FullSource", "FileCategory", "NextBtn", "BackBtn",
        "FileVersion"}},
      {4, {"Description", "DescrFile", "NextBtn", "BackBtn", "Description"}},
      {5, {"d10cb", "d20cb", "d30cb", "c10cb", "NextBtn", "BackBtn", "d10cb"}},
      {7, {"d10a", "d20a", "d30a", "c10a", "NextBtn", "BackBtn", "d10a"}},
  };
  OpenWindow();
  for (const Case& c : cases) {
    GoToPage(c.page);
    QWidget* first = w->findChild<QWidget*>(QString::fromStdString(c.order.front()));
    // FollowTab is given one press fewer than the names it must return, since the returned names
    // include the starting control.
    EXPECT_EQ(person::FollowTab(first, int(c.order.size()) - 1), c.order) << "page " << c.page;
  }
}

TEST_F(FormDefinition, a_shown_panel_takes_its_place_in_the_tab_order) {
  OpenWindow();
  GoToPage(2);
  // Opening LinkPanel puts its FileURL between FName and Replaces in the order.
  Click(w->StoreOnlyLinkBtn);
  EXPECT_EQ(
      person::FollowTab(w->FName, 5),
      (std::vector<std::string>{"FName", "FileURL", "Replaces", "NextBtn", "BackBtn", "FName"}));
  // Shift+Tab goes the other way.
  w->NextBtn->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->NextBtn, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w->Replaces->hasFocus());
}

TEST_F(FormDefinition, the_bottom_bar_stays_along_the_bottom_at_full_width_on_resizing) {
  OpenWindow();
  const QRect fileName = w->FName->geometry();
  // The last size is the defined 426 by 451, so the window ends the loop at its own size.
  for (const QSize& size : {QSize(640, 520), QSize(500, 451), QSize(426, 451)}) {
    w->resize(size);
    // The bar is 35 high along the bottom: at 640 by 520 it is (0, 485, 640, 35).
    EXPECT_EQ(w->Panel2->geometry(), QRect(0, size.height() - 35, size.width(), 35));
    // The notebook takes the rest of the height: at 640 by 520 that is 520 - 35 = 485.
    EXPECT_EQ(w->Notebook->geometry(), QRect(0, 0, size.width(), size.height() - 35));
    EXPECT_EQ(w->Notebook->Page(2)->geometry(), QRect(0, 0, size.width(), size.height() - 35));
    EXPECT_EQ(w->Label18->width(), size.width());              // a page title spans the page
    // NextBtn's place is relative to Panel2, and it stays put as the bar widens; it does not move
    // to the right edge.
    EXPECT_EQ(w->NextBtn->geometry(), QRect(312, 6, 75, 23));  // controls keep their places
    EXPECT_EQ(w->FName->geometry(), fileName);
  }
  // At 600 by 500 the page is 500 - 35 = 465 high.
  w->resize(600, 500);
  GoToPage(2);  // a page shown after the resize fits it too
  // Label6 is the title of page 2, which was not shown during the resize, yet it still spans the
  // new width.
  EXPECT_EQ(w->Label6->width(), 600);
  EXPECT_EQ(w->Notebook->Page(2)->geometry(), QRect(0, 0, 600, 465));
}
