/*
 * Checks how TNetSales reads and writes its NetSales_n sections through TIniFile and
 * WholeFileSave. Load writes the given bytes to a temp file and reads the list from them. Saved
 * commits a whole-file save and returns its bytes. WatchedList records each change notification
 * with the list's count and index, so each case also checks where the current entry ends and how
 * often it was told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/net_sales.h"
#include "core/whole_file_save.h"
#include "support/faulty_file_system.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "watched_list.h"

namespace {

class NetSalesIni : public testing::Test {
 protected:
  std::string Saved(WatchedList& w) {
    WholeFileSave save(path);
    w.list->SaveToIniFile(save.Ini());
    save.Commit();
    return ReadBytes(path);
  }

  void Load(WatchedList& w, const std::string& bytes) {
    WriteBytes(path, bytes);
    TIniFile ini(path);
    w.list->LoadFromIniFile(ini);
  }

  TempFolder folder;
  const std::string path = folder.File("upload.inf");
};

TEST_F(NetSalesIni, saving_writes_one_section_per_entry_and_makes_the_first_current) {
  // Each entry becomes one numbered section with ID, then Info, and the first entry is current
  // afterwards. Only lists of two or more notify, once, even when the first was already current,
  // as with two entries at index 0.
  const struct {
    int entries;
    int16_t current;
    std::string file;
    int notifications;
  } cases[] = {
      {0, -1, "", 0},
      {1, 0, "[NetSales_1]\r\nID=A\r\nInfo=info\r\n", 0},
      {3, 1,
       "[NetSales_1]\r\nID=A\r\nInfo=info\r\n[NetSales_2]\r\nID=B\r\nInfo=info\r\n"
       "[NetSales_3]\r\nID=C\r\nInfo=info\r\n",
       1},
      {2, 0, "[NetSales_1]\r\nID=A\r\nInfo=info\r\n[NetSales_2]\r\nID=B\r\nInfo=info\r\n", 1},
  };
  for (const auto& c : cases) {
    WatchedList w(c.entries, c.current);
    EXPECT_EQ(Saved(w), c.file) << c.entries << " entries";
    EXPECT_EQ(w.list->ItemIndex(), c.entries > 0 ? 0 : -1) << c.entries << " entries";
    EXPECT_EQ(static_cast<int>(w.seen.size()), c.notifications) << c.entries << " entries";
  }
}

TEST_F(NetSalesIni, an_entry_of_two_lines_is_saved_joined_and_read_back_as_one_line) {
  WatchedList saved(0, -1);
  saved.list->AddItem("GRID-PRO", "Professional edition");
  // The first line ends with a space, so the join adds none: "edition " and "with" give "edition
  // with".
  const TStrings lines = {"Professional edition ", "with printing."};
  saved.list->SetCurrentInfo(&lines);
  EXPECT_EQ(Saved(saved),
            "[NetSales_1]\r\nID=GRID-PRO\r\nInfo=Professional edition with printing.\r\n");

  WatchedList loaded;
  TIniFile ini(path);
  loaded.list->LoadFromIniFile(ini);
  ASSERT_EQ(loaded.list->Count(), 1);
  EXPECT_EQ(loaded.list->Items(0)->Info, TStrings{"Professional edition with printing."});
}

TEST_F(NetSalesIni, opening_reads_entries_by_the_table) {
  // Reading stops at the first gap in the numbering, at an ID of Nothing more in any case, or at a
  // section without ID. Section and key names match in any case, and an empty ID still counts as
  // an entry.
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> ids;
    std::vector<std::string> infos;
  } cases[] = {
      {"a file without netsales sections gives an empty list",
       "[ZIQ upload]\r\nFilename=a\r\n",
       {},
       {}},
      {"a gap in the numbering ends the list",
       "[NetSales_1]\r\nID=A\r\nInfo=a\r\n[NetSales_2]\r\nID=B\r\nInfo=b\r\n"
       "[NetSales_4]\r\nID=D\r\nInfo=d\r\n",
       {"A", "B"},
       {"a", "b"}},
      {"an ID of Nothing more in any case ends the list",
       "[NetSales_1]\r\nID=A\r\nInfo=a\r\n[NetSales_2]\r\nID=nOTHING mORE\r\nInfo=b\r\n"
       "[NetSales_3]\r\nID=C\r\nInfo=c\r\n",
       {"A"},
       {"a"}},
      {"a missing Info reads as Nothing more", "[NetSales_1]\r\nID=A\r\n", {"A"}, {"Nothing more"}},
      {"an empty ID is an entry and reading goes on",
       "[NetSales_1]\r\nID=\r\nInfo=a\r\n[netsales_2]\r\nid=B\r\ninfo=b\r\n",
       {"", "B"},
       {"a", "b"}},
      {"a long ID is cut to 40",
       "[NetSales_1]\r\nID=" + std::string(60, 'L') + "\r\nInfo=a\r\n",
       {std::string(40, 'L')},
       {"a"}},
      {"a section without ID ends the list", "[NetSales_1]\r\nInfo=a\r\n", {}, {}},
  };
  for (const auto& c : cases) {
    WatchedList w;
    Load(w, c.file);
    std::vector<std::string> infos;
    for (int i = 0; i < w.list->Count(); ++i) {
      // Each entry read holds its Info as one line, even when the file had no Info key.
      ASSERT_EQ(w.list->Items(i)->Info.size(), 1u) << c.what;
      infos.push_back(w.list->Items(i)->Info[0]);
    }
    EXPECT_EQ(w.IDs(), c.ids) << c.what;
    EXPECT_EQ(infos, c.infos) << c.what;
    EXPECT_EQ(w.list->ItemIndex(), c.ids.empty() ? -1 : 0) << c.what;
    // One notification if any entry was read, none for an empty list.
    EXPECT_EQ(w.seen.size(), c.ids.empty() ? 0u : 1u) << c.what;
  }
}

// Loading and saving go the way of the window's Open and Save: an entry's other lines
// come with it and go back after its keys, and a section the list leaves unread keeps
// nothing.
TEST_F(NetSalesIni, an_entry_keeps_the_other_lines_of_its_section_through_load_and_save) {
  WatchedList w;
  Load(w,
       "[ZIQ upload]\r\nFilename=a.zip\r\n"
       "[NetSales_1]\r\n; first\r\nID=A\r\nPrice=10\r\nInfo=a\r\n"
       "[NetSales_2]\r\nID=B\r\nInfo=b\r\nRegion=EU\r\n"
       "[NetSales_3]\r\nID=Nothing more\r\nLeft=out\r\n");
  // The section holding Nothing more is not an entry, so its Left=out is neither kept nor saved.
  ASSERT_EQ(w.IDs(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(w.list->Items(0)->Kept, (KeptLineList{"; first", "Price=10"}));
  EXPECT_EQ(w.list->Items(1)->Kept, (KeptLineList{"Region=EU"}));
  // Kept lines go back after ID and Info, in the order read; the list writes no ZIQ upload
  // section.
  EXPECT_EQ(Saved(w),
            "[NetSales_1]\r\nID=A\r\nInfo=a\r\n; first\r\nPrice=10\r\n"
            "[NetSales_2]\r\nID=B\r\nInfo=b\r\nRegion=EU\r\n");
}

TEST_F(NetSalesIni, an_entry_called_nothing_more_is_saved_but_ends_the_list_on_opening) {
  WatchedList saved(0, -1);
  saved.list->AddItem("A", "a");
  saved.list->AddItem("Nothing More", "b");
  saved.list->AddItem("C", "c");
  // The save writes all three entries, with Nothing More as NetSales_2; reading back stops there
  // and keeps only A.
  EXPECT_NE(Saved(saved).find("[NetSales_3]\r\nID=C\r\n"), std::string::npos);

  WatchedList loaded;
  TIniFile ini(path);
  loaded.list->LoadFromIniFile(ini);
  EXPECT_EQ(loaded.IDs(), (std::vector<std::string>{"A"}));
}

// However a save ends, the first entry is current and a list of two or more entries
// has notified once; the write error passes on as it was raised.
TEST_F(NetSalesIni, a_failed_write_while_saving_ends_like_a_completed_save) {
  // Each entry takes two writes, ID then Info. So failing write 4 of three entries leaves A's two
  // keys and B's ID. Failing write 1 leaves an empty file that still exists.
  const struct {
    int entries;
    int16_t current;
    int failingWrite;
    const char* fileLeft;
    std::size_t notifications;
  } cases[] = {
      {1, 0, 1, "", 0},
      {1, 0, 2, "[NetSales_1]\r\nID=A\r\n", 0},
      {3, 2, 1, "", 1},
      {3, 2, 4, "[NetSales_1]\r\nID=A\r\nInfo=info\r\n[NetSales_2]\r\nID=B\r\n", 1},
      {3, 1, 6,
       "[NetSales_1]\r\nID=A\r\nInfo=info\r\n[NetSales_2]\r\nID=B\r\nInfo=info\r\n"
       "[NetSales_3]\r\nID=C\r\n",
       1},
  };
  for (const auto& c : cases) {
    WatchedList w(c.entries, c.current);
    FaultyFileSystem files;
    files.failingWrite = c.failingWrite;
    // The new file is made through files, so files.created names it and it can be read before save
    // is destroyed at the end of the iteration.
    WholeFileSave save(path, files);
    try {
      w.list->SaveToIniFile(save.Ini());
      ADD_FAILURE() << "the save completed";
    } catch (const IniWriteError& error) {
      EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    // What the new file holds until the save that failed is given up.
    ASSERT_EQ(files.created.size(), 1u);
    EXPECT_EQ(ReadBytes(files.created[0]), c.fileLeft) << "write " << c.failingWrite;
    EXPECT_EQ(w.list->ItemIndex(), 0) << "write " << c.failingWrite;
    EXPECT_EQ(w.seen.size(), c.notifications) << "write " << c.failingWrite;
  }
}

TEST_F(NetSalesIni, opening_stops_at_the_most_entries_a_16_bit_index_reaches) {
  std::string file;
  // 32768 consecutively numbered sections, each with an ID, so only the index limit can stop the
  // reading.
  for (int n = 1; n <= 32768; ++n) {
    file += "[NetSales_" + std::to_string(n) + "]\r\nID=E" + std::to_string(n) + "\r\n";
  }
  WatchedList w;
  Load(w, file);
  // 32767 entries fill indices 0 to 32766, the most a 16-bit signed index reaches; the 32768th
  // section is not read.
  ASSERT_EQ(w.list->Count(), 32767);
  EXPECT_EQ(w.list->Items(32766)->ID(), "E32767");
  EXPECT_EQ(w.list->ItemIndex(), 0);
  EXPECT_EQ(w.seen.size(), 1u);
}

}  // namespace
