// A memo's lines are the lines it shows: long text wraps into several lines at the
// memo's own width, whether or not its page was ever shown, and the wrapped lines
// join back to exactly the text that was typed. A word wider than the memo shows
// broken, but its pieces are one line.
#include <QTextBlock>
#include <QTextLayout>

#include "core/join_lines.h"
#include "upload_info_steps.h"

namespace {

class MemoLines : public WindowTest {};

// Two hundred characters of words, as a person would write a description.
const std::string kLongLine =
    "A fast grid control with printing, sorting, filtering and in-place editors. "
    "Works with any data set, keeps the column layout between runs and draws "
    "itself without flicker on every screen of every size.";

// The number of lines the memo's own text layout shows.
int ShownLineCount(TMemo* memo) {
  int count = 0;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
    count += block.layout()->lineCount();
  return count;
}

}  // namespace

TEST_F(MemoLines, a_long_line_counts_as_several_lines_on_a_page_never_shown) {
  OpenWindow();
  ASSERT_GE(kLongLine.size(), 200u);
  ASSERT_FALSE(w->Description->isVisible());
  w->Description->SetText(kLongLine);
  const TStrings lines = w->Description->Lines();
  EXPECT_GT(lines.size(), 1u);
  EXPECT_EQ(JoinLines(lines), kLongLine);
  // The same lines once the page shows, and the same number as the memo shows.
  GoToPage(4);
  EXPECT_EQ(w->Description->Lines(), lines);
  EXPECT_EQ(int(lines.size()), ShownLineCount(w->Description));
}

TEST_F(MemoLines, every_memo_wraps_at_its_own_width) {
  OpenWindow();
  // The NetSales memo lies on a panel that has never been shown.
  for (TMemo* memo : {w->Description, w->AdditionalNote, w->NetSalesInfo}) {
    memo->SetText(kLongLine);
    EXPECT_GT(memo->Lines().size(), 1u) << memo->objectName().toStdString();
    EXPECT_EQ(JoinLines(memo->Lines()), kLongLine) << memo->objectName().toStdString();
  }
}

TEST_F(MemoLines, typed_text_that_wraps_joins_back_to_the_typed_text) {
  OpenWindow();
  GoToPage(4);
  Type(w->Description, QString::fromStdString(kLongLine));
  const TStrings lines = w->Description->Lines();
  EXPECT_GT(lines.size(), 1u);
  EXPECT_EQ(int(lines.size()), ShownLineCount(w->Description));
  EXPECT_EQ(JoinLines(lines), kLongLine);
}

TEST_F(MemoLines, lines_ended_by_enter_are_lines_and_an_empty_last_line_is_not) {
  OpenWindow();
  GoToPage(4);
  Type(w->Description, "Fast");
  PressKey(w->Description, Qt::Key_Return);
  Type(w->Description, "grid");
  PressKey(w->Description, Qt::Key_Return);
  EXPECT_EQ(w->Description->Lines(), (TStrings{"Fast", "grid"}));
  PressKey(w->Description, Qt::Key_Return);
  EXPECT_EQ(w->Description->Lines(), (TStrings{"Fast", "grid", ""}));

  struct Case {
    std::string text;
    TStrings lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"abc", {"abc"}},
      {"abc\r\n", {"abc"}},
      {"abc\r\n\r\ndef", {"abc", "", "def"}},
      {"abc\r\n\r\n", {"abc", ""}},
  };
  for (const Case& c : cases) {
    w->Description->SetText(c.text);
    EXPECT_EQ(w->Description->Lines(), c.lines) << c.text;
  }
}

TEST_F(MemoLines, a_line_is_read_as_at_most_255_characters) {
  OpenWindow();
  // Blanks never wrap: they hang past the edge, so this is one line of 300.
  w->AdditionalNote->SetLines({std::string(300, ' ')});
  const TStrings lines = w->AdditionalNote->Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 255u);
}

TEST_F(MemoLines, a_non_breaking_space_stays_what_it_is) {
  OpenWindow();
  w->Description->SetText("100\xA0KB");
  EXPECT_EQ(w->Description->Text(), "100\xA0KB");
  EXPECT_EQ(w->Description->Lines(), TStrings{"100\xA0KB"});
  // Nor is a blank taken for one.
  w->Description->SetText("100 KB");
  EXPECT_EQ(w->Description->Text(), "100 KB");
}

TEST_F(MemoLines, an_address_is_never_broken_inside_wherever_the_line_ends) {
  OpenWindow();
  // Wherever the address falls, the memo breaks before it, not after a "/" in it, so
  // the saved value keeps it whole.
  for (int words = 0; words < 14; ++words) {
    std::string text;
    for (int i = 0; i < words; ++i) text += "grid ";
    text += "see https://www.example.net/grids/pro for details";
    w->Description->SetText(text);
    EXPECT_EQ(JoinLines(w->Description->Lines()), text) << words << " words before it";
  }
}

namespace {

// A web address wider than any of the memos, among words.
const char kAddress[] =
    "http://ziqora.example/components/grids/super-long-path/mygrid-documentation-and-samples.html";
const std::string kLongWordText = std::string("See ") + kAddress + " now.";

class LongWord : public UploadInfoTest {};

}  // namespace

TEST_F(LongWord, a_word_wider_than_the_memo_shows_broken_and_is_saved_whole) {
  struct Case {
    int page;
    TMemo* TFormZIQMain::*memo;
    std::string savedAs;  // the key line that holds the memo's value
  };
  const Case cases[] = {{4, &TFormZIQMain::Description, "\r\nDescription="},
                        {6, &TFormZIQMain::AdditionalNote, "\r\nNote="},
                        {9, &TFormZIQMain::NetSalesInfo, "\r\nInfo="}};
  for (const Case& c : cases) {
    OpenWithProfile();
    TMemo* memo = w->*c.memo;
    SCOPED_TRACE(memo->objectName().toStdString());
    GoToPage(c.page);
    if (memo == w->NetSalesInfo) Click(w->NSAddBtn);
    Type(memo, QString::fromStdString(kLongWordText));
    // The address is wider than the memo: it shows on several lines, which are one.
    const TStrings lines = memo->Lines();
    EXPECT_GT(ShownLineCount(memo), int(lines.size()));
    EXPECT_EQ(lines.front(), "See ");
    EXPECT_EQ(lines.at(1).rfind(kAddress, 0), 0u) << lines.at(1);
    EXPECT_EQ(JoinLines(lines), kLongWordText);
    const std::string path = TempPath(memo->objectName().toStdString() + ".inf");
    SaveAs(path);
    EXPECT_NE(ReadBytes(path).find(c.savedAs + kLongWordText + "\r\n"), std::string::npos)
        << ReadBytes(path);
    CloseWindow();
  }
}

TEST_F(LongWord, a_netsales_description_keeps_the_word_whole_when_its_entry_shows_again) {
  OpenWithProfile();
  GoToPage(9);
  Click(w->NSAddBtn);
  Type(w->NetSalesInfo, QString::fromStdString(kLongWordText));
  Click(w->NSAddBtn);
  Click(w->NSFirstBtn);
  // The entry keeps the memo's lines: the address is in one of them, whole.
  EXPECT_NE(w->NetSalesInfo->Text().find(kAddress), std::string::npos) << w->NetSalesInfo->Text();
  EXPECT_EQ(JoinLines(w->NetSalesInfo->Lines()), kLongWordText);
}
