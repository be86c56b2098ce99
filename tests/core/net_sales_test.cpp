/*
 * Checks the list operations of TNetSales and TNetSaleObject. The table runs each operation on a
 * WatchedList and compares the resulting IDs, current index and number of change notifications.
 * Further tests cover a fresh list, which indices reach the current entry, how an entry's Info is
 * handed out and replaced, and the notification when a list is destroyed.
 */
#include "core/net_sales.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "watched_list.h"

namespace {

using Ids = std::vector<std::string>;

// One row: a list of entries names with current set first, the operation, and the IDs, index and
// notification count expected after it.
struct OperationCase {
  const char* what;
  int entries;
  int16_t current;
  std::function<void(TNetSales&)> operation;
  Ids ids;
  int16_t itemIndex;
  int notifications;
};

// AddItem puts the new entry before the current one and makes it current, but appends it when the
// last entry, no entry or an index past the end is current. DeleteItem keeps the index unless the
// last entry went, then steps back, and does nothing without a valid current entry.
const OperationCase kOperationCases[] = {
    {"Clear on an empty list", 0, -1, [](TNetSales& l) { l.Clear(); }, {}, -1, 0},
    {"Clear with a current entry", 3, 1, [](TNetSales& l) { l.Clear(); }, {}, -1, 1},
    {"Clear with entries but none current", 3, -1, [](TNetSales& l) { l.Clear(); }, {}, -1, 0},
    {"AddItem on an empty list", 0, -1, [](TNetSales& l) { l.AddItem("N", ""); }, {"N"}, 0, 1},
    {"AddItem with the middle entry current",
     3,
     1,
     [](TNetSales& l) { l.AddItem("N", ""); },
     {"A", "N", "B", "C"},
     1,
     1},
    {"AddItem with the first entry current",
     3,
     0,
     [](TNetSales& l) { l.AddItem("N", ""); },
     {"N", "A", "B", "C"},
     0,
     1},
    {"AddItem with the last entry current",
     3,
     2,
     [](TNetSales& l) { l.AddItem("N", ""); },
     {"A", "B", "C", "N"},
     3,
     1},
    {"AddItem with no entry current",
     3,
     -1,
     [](TNetSales& l) { l.AddItem("N", ""); },
     {"A", "B", "C", "N"},
     3,
     1},
    {"AddItem after a move past the end",
     3,
     5,
     [](TNetSales& l) { l.AddItem("N", ""); },
     {"A", "B", "C", "N"},
     3,
     1},
    {"DoAddItem places alike but is silent",
     3,
     1,
     [](TNetSales& l) { l.DoAddItem("N", ""); },
     {"A", "N", "B", "C"},
     1,
     0},
    {"AddItem cuts the ID to 40",
     0,
     -1,
     [](TNetSales& l) { l.AddItem(std::string(50, 'x'), ""); },
     {std::string(40, 'x')},
     0,
     1},
    {"DeleteItem of the first of three",
     3,
     0,
     [](TNetSales& l) { l.DeleteItem(); },
     {"B", "C"},
     0,
     1},
    {"DeleteItem of the middle of three",
     3,
     1,
     [](TNetSales& l) { l.DeleteItem(); },
     {"A", "C"},
     1,
     1},
    {"DeleteItem of the last of three",
     3,
     2,
     [](TNetSales& l) { l.DeleteItem(); },
     {"A", "B"},
     1,
     1},
    {"DeleteItem of the only entry", 1, 0, [](TNetSales& l) { l.DeleteItem(); }, {}, -1, 1},
    {"DeleteItem on an empty list", 0, -1, [](TNetSales& l) { l.DeleteItem(); }, {}, -1, 0},
    {"DeleteItem with none current",
     3,
     -1,
     [](TNetSales& l) { l.DeleteItem(); },
     {"A", "B", "C"},
     -1,
     0},
    {"DeleteItem after a move past the end",
     3,
     3,
     [](TNetSales& l) { l.DeleteItem(); },
     {"A", "B", "C"},
     3,
     0},
    {"SetItemIndex to the same index",
     3,
     1,
     [](TNetSales& l) { l.SetItemIndex(1); },
     {"A", "B", "C"},
     1,
     0},
    {"SetItemIndex to another index",
     3,
     1,
     [](TNetSales& l) { l.SetItemIndex(2); },
     {"A", "B", "C"},
     2,
     1},
    {"GoFirst", 3, 2, [](TNetSales& l) { l.GoFirst(); }, {"A", "B", "C"}, 0, 1},
    {"GoFirst on the first", 3, 0, [](TNetSales& l) { l.GoFirst(); }, {"A", "B", "C"}, 0, 0},
    {"GoPrior", 3, 2, [](TNetSales& l) { l.GoPrior(); }, {"A", "B", "C"}, 1, 1},
    {"GoPrior from the first, unchecked",
     3,
     0,
     [](TNetSales& l) { l.GoPrior(); },
     {"A", "B", "C"},
     -1,
     1},
    {"GoNext", 3, 0, [](TNetSales& l) { l.GoNext(); }, {"A", "B", "C"}, 1, 1},
    {"GoNext from the last, unchecked",
     3,
     2,
     [](TNetSales& l) { l.GoNext(); },
     {"A", "B", "C"},
     3,
     1},
    {"GoLast", 3, 0, [](TNetSales& l) { l.GoLast(); }, {"A", "B", "C"}, 2, 1},
    {"GoLast on an empty list", 0, -1, [](TNetSales& l) { l.GoLast(); }, {}, -1, 0},
    {"SetCurrentID cuts to 40 and is silent",
     3,
     1,
     [](TNetSales& l) { l.SetCurrentID(std::string(50, 'y')); },
     {"A", std::string(40, 'y'), "C"},
     1,
     0},
    {"SetCurrentID without a current entry",
     3,
     -1,
     [](TNetSales& l) { l.SetCurrentID("Z"); },
     {"A", "B", "C"},
     -1,
     0},
};

// Setting the same index, GoFirst on the first, GoLast on an empty list, SetCurrentID and
// DoAddItem stay silent, and each other change notifies once. GoPrior and GoNext move without a
// bounds check, to -1 or 3.
TEST(NetSales, operations_change_the_list_and_notify_by_the_table) {
  for (const OperationCase& c : kOperationCases) {
    WatchedList w(c.entries, c.current);
    c.operation(*w.list);
    EXPECT_EQ(w.IDs(), c.ids) << c.what;
    EXPECT_EQ(w.list->ItemIndex(), c.itemIndex) << c.what;
    EXPECT_EQ(static_cast<int>(w.seen.size()), c.notifications) << c.what;
    // Every notification comes after the list reached its final state.
    for (const auto& s : w.seen) {
      EXPECT_EQ(s.count, w.list->Count()) << c.what;
      EXPECT_EQ(s.itemIndex, w.list->ItemIndex()) << c.what;
    }
  }
}

TEST(NetSales, a_new_list_is_empty_with_no_current_entry) {
  TNetSales list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_FALSE(list.OnChange);
  EXPECT_FALSE(list.IsValidItem());
}

TEST(NetSales, the_current_entry_is_reached_only_at_a_valid_index) {
  const struct {
    int entries;
    int16_t index;
    bool valid;
  } cases[] = {{0, -1, false}, {0, 0, false}, {3, -1, false},    {3, -2, false},    {3, 0, true},
               {3, 2, true},   {3, 3, false}, {3, 32767, false}, {3, -32768, false}};
  for (const auto& c : cases) {
    WatchedList w(c.entries, c.index);
    TNetSales& list = *w.list;
    EXPECT_EQ(list.IsValidItem(), c.valid) << c.entries << " entries, index " << c.index;
    // WatchedList names its entries A, B, C with Info "info", so the current ID is 'A' plus the
    // index.
    EXPECT_EQ(list.GetCurrentID(), c.valid ? std::string(1, char('A' + c.index)) : "");
    EXPECT_EQ(list.GetCurrentInfo() != nullptr, c.valid);
    EXPECT_EQ(list.GetCurrentInfoText(), c.valid ? "info" : "");
    const TStrings lines = {"new"};
    // On an invalid index SetCurrentInfo changes nothing, and on no index does it notify.
    list.SetCurrentInfo(&lines);
    EXPECT_EQ(list.GetCurrentInfoText(), c.valid ? "new" : "");
    EXPECT_TRUE(w.seen.empty());
  }
}

TEST(NetSales, an_entry_added_with_empty_texts_has_one_empty_line) {
  TNetSales list;
  list.AddItem("", "");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0)->ID(), "");
  // An empty Info text still gives one line, not an empty list.
  EXPECT_EQ(list.Items(0)->Info, TStrings{""});
  EXPECT_EQ(list.GetCurrentInfoText(), "");
}

TEST(NetSales, the_current_info_is_the_entrys_own_and_can_be_replaced) {
  TNetSales list;
  list.AddItem("A", "first");
  // The pointer is into the entry's own lines: appending through it changes the joined text.
  TStrings* info = list.GetCurrentInfo();
  ASSERT_NE(info, nullptr);
  info->push_back("second");
  EXPECT_EQ(list.GetCurrentInfoText(), "first second");

  const TStrings lines = {"one ", "two"};
  // SetCurrentInfo copies the given lines into the entry; nullptr leaves them as they are.
  list.SetCurrentInfo(&lines);
  EXPECT_EQ(list.Items(0)->Info, lines);
  EXPECT_EQ(list.GetCurrentInfoText(), "one two");
  list.SetCurrentInfo(nullptr);
  EXPECT_EQ(list.Items(0)->Info, lines);
  // info still points at the entry's lines, now equal to lines, so copying them onto themselves
  // changes nothing.
  list.SetCurrentInfo(info);  // its own lines again
  EXPECT_EQ(list.Items(0)->Info, lines);
}

TEST(NetSales, an_entry_keeps_40_characters_of_its_id_and_joins_its_lines) {
  TNetSaleObject entry;
  EXPECT_EQ(entry.ID(), "");
  EXPECT_TRUE(entry.Info.empty());
  // SetID cuts 41 characters to 40, as AddItem and SetCurrentID do.
  entry.SetID(std::string(41, 'i'));
  EXPECT_EQ(entry.ID(), std::string(40, 'i'));
  entry.AddInfoLine("Fast");
  entry.AddInfoLine("grid");
  EXPECT_EQ(entry.Info, (TStrings{"Fast", "grid"}));
  EXPECT_EQ(entry.GetInfoText(), "Fast grid");
}

TEST(NetSales, destroying_a_list_with_entries_notifies_once_when_they_are_gone) {
  WatchedList w(3, 1);
  // Resetting destroys the list while the watcher still records; the one notification sees no
  // entries and index -1.
  w.list.reset();
  ASSERT_EQ(w.seen.size(), 1u);
  EXPECT_EQ(w.seen[0].count, 0);
  EXPECT_EQ(w.seen[0].itemIndex, -1);
}

TEST(NetSales, destroying_an_empty_list_is_silent) {
  WatchedList w(0, -1);
  // With no entries to remove, destruction does not notify.
  w.list.reset();
  EXPECT_TRUE(w.seen.empty());
}

}  // namespace
