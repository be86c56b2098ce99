#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/net_sales.h"

// A list that counts its notifications and what it looked like at each.
struct WatchedList {
  WatchedList() {
    list->OnChange = [this, expected = list.get()](TNetSales* sender) {
      EXPECT_EQ(sender, expected);
      seen.push_back({sender->Count(), sender->ItemIndex()});
    };
  }
  WatchedList(const WatchedList&) = delete;
  WatchedList& operator=(const WatchedList&) = delete;
  // Entries "A", "B", ... with the given one current, before any notification counts.
  WatchedList(int entries, int16_t current) : WatchedList() {
    for (int i = 0; i < entries; ++i) list->DoAddItem(std::string(1, char('A' + i)), "info");
    list->SetItemIndex(current);
    seen.clear();
  }
  std::vector<std::string> IDs() const {
    std::vector<std::string> ids;
    for (int i = 0; i < list->Count(); ++i) ids.push_back(list->Items(i)->ID());
    return ids;
  }

  struct Seen {
    int count;
    int16_t itemIndex;
  };
  std::vector<Seen> seen;  // declared first: the list notifies while it is destroyed
  std::unique_ptr<TNetSales> list = std::make_unique<TNetSales>();
};
