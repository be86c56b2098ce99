// What a person can type or paste into the fields: each field's maximum length, a
// line break counting two in a memo, pastes cut to fit, and only characters that a
// Windows-1252 file can hold. Text that the program puts in is never cut.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

#include "harness.h"
#include "person_input.h"

namespace {

struct Field {
  const char* name;
  int page;
  int limit;
};

// Every field the user types into, with its page and maximum length.
const Field kEdits[] = {
    {"AuthorName", 1, 80}, {"AuthorEMail", 1, 80},
    {"AuthorURL", 1, 100}, {"AuthorPrevName", 1, 100},
    {"FName", 2, 20},      {"FileURL", 2, 100},
    {"Replaces", 2, 40},   {"FileVersion", 3, 20},
    {"d10a", 7, 40},       {"d20a", 7, 40},
    {"d30a", 7, 40},       {"c10a", 7, 40},
    {"NetSalesID", 9, 40},
};
const Field kMemos[] = {
    {"Description", 4, 250},
    {"AdditionalNote", 6, 255},
    {"NetSalesInfo", 9, 255},
};

class TypingLimits : public WindowTest {
 protected:
  // Opens the window with every field reachable: the previous-name field shows
  // (the profile has one), and the link panel and the NetSales panel are opened.
  void OpenWithAllFields() {
    WriteProfile("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor name was=A. Smith\r\n");
    OpenWindow();
  }
  // Goes to the field's page and makes its panel show.
  void Reach(const Field& field) {
    GoToPage(field.page);
    if (field.page == 2 && !w->LinkPanel->isVisible()) Click(w->StoreOnlyLinkBtn);
    if (field.page == 9 && !w->NSPanel->isVisible()) Click(w->NSAddBtn);
  }
  QWidget* Control(const Field& field) { return w->findChild<QWidget*>(field.name); }
  void Paste(QWidget* control, const QString& text) {
    QApplication::clipboard()->setText(text);
    if (!control->hasFocus()) Focus(control);
    PressKey(control, Qt::Key_V, Qt::ControlModifier);
  }
};

std::string Repeat(char c, int n) {
  return std::string(std::size_t(n), c);
}

}  // namespace

TEST_F(TypingLimits, typing_into_an_edit_stops_at_its_maximum_length) {
  OpenWithAllFields();
  for (const Field& field : kEdits) {
    Reach(field);
    auto* edit = qobject_cast<TEdit*>(Control(field));
    ASSERT_NE(edit, nullptr) << field.name;
    edit->Clear();
    Type(edit, QString(field.limit + 7, 'k'));
    EXPECT_EQ(edit->Text(), Repeat('k', field.limit)) << field.name;
  }
}

TEST_F(TypingLimits, typing_into_a_memo_stops_at_its_maximum_length) {
  OpenWithAllFields();
  for (const Field& field : kMemos) {
    Reach(field);
    auto* memo = qobject_cast<TMemo*>(Control(field));
    ASSERT_NE(memo, nullptr) << field.name;
    Type(memo, QString(field.limit + 7, 'm'));
    EXPECT_EQ(memo->Text(), Repeat('m', field.limit)) << field.name;
  }
}

TEST_F(TypingLimits, a_line_break_typed_into_a_memo_counts_two) {
  OpenWindow();
  GoToPage(4);
  // 249 characters leave room for one more character but not for a break.
  Type(w->Description, QString(249, 'a'));
  PressKey(w->Description, Qt::Key_Return);
  EXPECT_EQ(w->Description->Text(), Repeat('a', 249));
  Type(w->Description, "b");
  EXPECT_EQ(w->Description->Text(), Repeat('a', 249) + "b");

  w->Description->Clear();
  Type(w->Description, QString(248, 'a'));
  PressKey(w->Description, Qt::Key_Return);
  Type(w->Description, "b");
  EXPECT_EQ(w->Description->Text(), Repeat('a', 248) + "\r\n");
}

TEST_F(TypingLimits, a_paste_into_an_edit_is_cut_to_fit) {
  OpenWindow();
  GoToPage(2);
  Type(w->FName, "abc");
  Paste(w->FName, "0123456789abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(w->FName->Text(), "abc0123456789abcdefg");
  // Pasting over a selection makes room for what it replaces.
  PressKey(w->FName, Qt::Key_A, Qt::ControlModifier);
  Paste(w->FName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(w->FName->Text(), "ABCDEFGHIJKLMNOPQRST");
  // A paste into a full edit changes nothing.
  Paste(w->FName, "more");
  EXPECT_EQ(w->FName->Text(), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(TypingLimits, a_paste_of_several_lines_into_an_edit_takes_the_first_line) {
  OpenWindow();
  GoToPage(2);
  Paste(w->Replaces, "mygrid10.zip\r\nmygrid11.zip\nmore");
  EXPECT_EQ(w->Replaces->Text(), "mygrid10.zip");
}

TEST_F(TypingLimits, a_paste_into_a_memo_is_cut_to_fit_counting_each_break_two) {
  OpenWindow();
  GoToPage(4);
  Type(w->Description, QString(240, 'a'));
  Paste(w->Description, "line one\r\nline two");
  // 240 + 8 + a break (2) = 250.
  EXPECT_EQ(w->Description->Text(), Repeat('a', 240) + "line one\r\n");
}

TEST_F(TypingLimits, text_the_program_sets_stays_whole_beyond_the_limit) {
  OpenWindow();
  GoToPage(2);
  const std::string longName = Repeat('n', 35);
  w->FName->SetText(longName);
  EXPECT_EQ(w->FName->Text(), longName);
  // Typing on does not add to it; deleting still works.
  PressKey(w->FName, Qt::Key_End);
  Type(w->FName, "x");
  EXPECT_EQ(w->FName->Text(), longName);
  PressKey(w->FName, Qt::Key_Backspace);
  EXPECT_EQ(w->FName->Text(), Repeat('n', 34));

  const std::string longText = Repeat('d', 240) + "\r\n" + Repeat('e', 60);
  w->Description->SetText(longText);
  EXPECT_EQ(w->Description->Text(), longText);
  w->Description->SetLines({Repeat('f', 255), Repeat('g', 100)});
  EXPECT_EQ(w->Description->Text(), Repeat('f', 255) + "\r\n" + Repeat('g', 100));
}

TEST_F(TypingLimits, only_characters_a_windows_1252_file_holds_are_accepted) {
  OpenWindow();
  GoToPage(2);
  person::TypeAny(w->FName, QString::fromUtf8("caf\u00e9 \u20ac\u0416\U0001F600!"));
  EXPECT_EQ(w->FName->Text(), "caf\xE9 \x80!");  // é and € are in Windows-1252
  Paste(w->Replaces, QString::fromUtf8("a\u0416b\U0001F600c\u2026"));
  EXPECT_EQ(w->Replaces->Text(), "abc\x85");

  GoToPage(4);
  person::TypeAny(w->Description, QString::fromUtf8("\u00e9\u0416\u20ac\U0001F600"));
  EXPECT_EQ(w->Description->Text(), "\xE9\x80");
  Paste(w->Description, QString::fromUtf8("x\u0416y"));
  EXPECT_EQ(w->Description->Text(), "\xE9\x80xy");
}

TEST_F(TypingLimits, a_refused_character_raises_no_change_event) {
  OpenWindow();
  GoToPage(1);
  int changes = 0;
  TNotifyEvent original = w->AuthorName->OnChange;
  w->AuthorName->OnChange = [&](QObject* sender) {
    ++changes;
    original(sender);
  };
  w->AuthorName->Clear();
  changes = 0;
  Type(w->AuthorName, QString(80, 'z'));
  EXPECT_EQ(changes, 80);
  Type(w->AuthorName, "z");
  person::TypeAny(w->AuthorName, QString::fromUtf8("\u0416"));
  EXPECT_EQ(changes, 80);
  PressKey(w->AuthorName, Qt::Key_Backspace);
  person::TypeAny(w->AuthorName, QString::fromUtf8("\u0416"));
  EXPECT_EQ(changes, 81);
  EXPECT_EQ(w->AuthorName->Text(), Repeat('z', 79));
}

TEST_F(TypingLimits, composed_input_obeys_the_same_rules_as_typed_keys) {
  OpenWindow();
  GoToPage(4);
  auto commit = [](QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
  };
  Focus(w->Description);
  commit(w->Description, QString::fromUtf8("\u00e9"));
  commit(w->Description, QString::fromUtf8("\u0416"));
  EXPECT_EQ(w->Description->Text(), "\xE9");
  Type(w->Description, QString(248, 'a'));
  commit(w->Description, "bc");
  EXPECT_EQ(w->Description->Text(), "\xE9" + Repeat('a', 248) + "b");

  GoToPage(2);
  Focus(w->FName);
  commit(w->FName, QString::fromUtf8("\u00e9\u0416"));
  EXPECT_EQ(w->FName->Text(), "\xE9");
}

// A control character that got into a field would break its line in the file, or (a
// NUL) make every save of it fail: none is kept, whether typed, pasted, dropped or
// composed. Return in a memo
// and a line break pasted into one stay line breaks.
TEST_F(TypingLimits, control_characters_typed_pasted_or_composed_are_left_out) {
  OpenWithAllFields();
  QString controls = "a";
  for (const char16_t c : {0x00, 0x01, 0x07, 0x08, 0x09, 0x0B, 0x0C, 0x1B, 0x1F, 0x7F})
    controls += QChar(c) + QString("b");
  const std::string kept = "abbbbbbbbbb";
  auto commit = [](QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
  };
  auto drop = [](QWidget* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  };
  std::vector<Field> fields(std::begin(kEdits), std::end(kEdits));
  fields.insert(fields.end(), std::begin(kMemos), std::end(kMemos));
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    Reach(field);
    QWidget* control = Control(field);
    auto* edit = qobject_cast<TEdit*>(control);
    auto* memo = qobject_cast<TMemo*>(control);
    ASSERT_TRUE(edit || memo);
    auto text = [&] { return edit ? edit->Text() : memo->Text(); };
    auto clear = [&] { edit ? edit->Clear() : memo->SetText(""); };

    clear();
    person::TypeAny(control, controls);
    EXPECT_EQ(text(), kept) << "typed";
    clear();
    Paste(control, controls);
    EXPECT_EQ(text(), kept) << "pasted";
    clear();
    Focus(control);
    drop(memo ? memo->viewport() : control, controls);
    EXPECT_EQ(text(), kept) << "dropped";
    clear();
    Focus(control);
    commit(control, controls);
    EXPECT_EQ(text(), kept) << "composed";
  }

  // In a memo, only a line break goes in as itself.
  GoToPage(4);
  w->Description->SetText("");
  Paste(w->Description, QString("a\r\nb\rc\nd") + QChar(0) + "e");
  EXPECT_EQ(w->Description->Text(), "a\r\nb\r\nc\r\nde");
}
