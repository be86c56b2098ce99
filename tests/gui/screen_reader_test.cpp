// What a screen reader finds on the pages: every label's text, and every field named
// by the label that stands for it.
#include <QAccessible>

#include "harness.h"

namespace {
class ScreenReader : public WindowTest {
 protected:
  static QString NameOf(QWidget* widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    return found ? found->text(QAccessible::Name) : QString("(nothing)");
  }
};
}  // namespace

TEST_F(ScreenReader, every_field_has_the_name_of_its_label) {
  OpenWindow();
  const std::pair<QWidget*, QString> fields[] = {
      {w->AuthorName, "Author Name ( copyright owner ) :"},
      {w->AuthorEMail, "Author E-mail:"},
      {w->AuthorURL, "Author URL:"},
      {w->AuthorPrevName, "Previous AuthorName in ZIQ database:"},
      {w->FName, "File name:"},
      {w->FileURL, "File directory URL ( host + directory ):"},
      {w->Replaces, "Replaces:"},
      {w->FileVersion, "File version:"},
      {w->FileStatus, "File status:"},
      {w->FullSource, "Full Source included in archive:"},
      {w->FileCategory, "Category:"},
      {w->Description, "File description:"},
      {w->DescrFile, "Description file:"},
      {w->AdditionalNote, "Additional note"},
      {w->d10a, "Delphi 1.0x"},
      {w->d20a, "Delphi 2.0x"},
      {w->d30a, "Delphi 3.0"},
      {w->c10a, "C++Builder 1.0"},
      {w->NetSalesID, "Product ID:"},
      {w->NetSalesInfo, "Description:"},
      {w->NSAddBtn, "Add entry"},
      {w->NSDeleteBtn, "Delete entry"},
      {w->NSFirstBtn, "First entry"},
      {w->NSPriorBtn, "Previous entry"},
      {w->NSNextBtn, "Next entry"},
      {w->NSLastBtn, "Last entry"},
  };
  for (const auto& [field, name] : fields)
    EXPECT_EQ(NameOf(field), name) << field->objectName().toStdString();
}

TEST_F(ScreenReader, labels_read_as_static_text_and_point_to_their_field) {
  OpenWindow();
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w->Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->role(), QAccessible::StaticText);
  EXPECT_EQ(label->text(QAccessible::Name), "File name:");
  const auto labelled = label->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled[0].first->object(), w->FName);
  // Hints and titles read too, their lines without the blank ones around them.
  EXPECT_EQ(NameOf(w->Label23), "8+3\nin ZIQ small caps");
  EXPECT_EQ(NameOf(w->Label6), "File information\n( 1/3 )");
  // A label whose text the program changes reads its new text.
  GoToPage(9);
  Click(w->NSAddBtn);
  EXPECT_EQ(NameOf(w->NetSalesLabel), "Item 1 of 1 items total");
}
