// A key that a text control refuses (a character Windows-1252 cannot hold, or one past
// the typing limit) beeps, in one-line edits as in memos.
#include "person_input.h"
#include "upload_info_steps.h"

namespace {
class RefusedKeyBeep : public UploadInfoTest {};
}  // namespace

TEST_F(RefusedKeyBeep, edits_and_memos_beep_for_each_refused_character) {
  struct Case {
    int page;
    const char* control;
    QString typed;
    int beeps;
  };
  const QString twentyOne = QString(21, 'x');
  const Case cases[] = {
      {2, "FName", twentyOne, 1},
      {2, "Replaces", QString::fromUtf8("a\u03A9b\u4E2D"), 2},
      {2, "Replaces", QString::fromUtf8("\u20AC"), 0},  // the euro sign is in Windows-1252
      {4, "Description", QString::fromUtf8("a\u03A9b"), 1},
  };
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    auto* control = w->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    GoToPage(c.page);
    Focus(control);
    sound->beeps = 0;
    person::TypeAny(control, c.typed);
    EXPECT_EQ(sound->beeps, c.beeps);
  }
  EXPECT_EQ(w->FName->Text(), std::string(20, 'x'));
  EXPECT_EQ(w->Replaces->Text(), "ab\x80");
  EXPECT_EQ(w->Description->Text(), "ab");
}
