// The window's controls agree with the one table of the file's keys: each key has a
// control of its own, on the key's page and of the key's kind, and a drop-down list
// offers the key's choice items in their order.
#include <set>

#include "core/upload_info.h"
#include "harness.h"

namespace {

class UploadModelControls : public WindowTest {};

TEST_F(UploadModelControls, every_key_of_the_table_has_its_control_as_the_table_says) {
  OpenWindow();
  std::set<QWidget*> controls;
  for (const UploadKeyRow& key : kUploadKeys) {
    SCOPED_TRACE(key.Key);
    QWidget* control = w->ControlOfField(key.Field);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(controls.insert(control).second) << "a second field shown by the same control";
    EXPECT_TRUE(w->Notebook->Page(key.Page)->isAncestorOf(control));
    if (qobject_cast<TEdit*>(control)) {
      EXPECT_EQ(key.Kind, UploadKeyKind::Text);
    } else if (qobject_cast<TMemo*>(control)) {
      EXPECT_EQ(key.Kind, UploadKeyKind::Joined);
    } else if (auto* list = qobject_cast<TComboBox*>(control)) {
      EXPECT_EQ(key.Kind, UploadKeyKind::Choice);
      std::vector<std::string> items;
      for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
      EXPECT_EQ(items, ChoiceItems(key.Field));
    } else {
      EXPECT_NE(qobject_cast<TCheckBox*>(control), nullptr);
      EXPECT_EQ(key.Kind, UploadKeyKind::Flag);
    }
  }
}

}  // namespace
