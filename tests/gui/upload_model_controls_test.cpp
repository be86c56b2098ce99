// The window's controls agree with the one table of the file's keys: each key's control
// is on the key's page and of the key's kind, and a drop-down list offers the key's
// choice items in their order.
#include "core/upload_info.h"
#include "harness.h"

namespace {

class UploadModelControlsTest : public WindowTest {};

TEST_F(UploadModelControlsTest, every_key_of_the_table_has_its_control_as_the_table_says) {
  OpenWindow();
  for (const TUploadKey& key : kUploadKeys) {
    SCOPED_TRACE(key.Control);
    auto* control = w->findChild<QWidget*>(key.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(w->Notebook->Page(key.Page)->isAncestorOf(control));
    if (qobject_cast<TEdit*>(control)) {
      EXPECT_EQ(key.Kind, TUploadKeyKind::Text);
    } else if (qobject_cast<TMemo*>(control)) {
      EXPECT_EQ(key.Kind, TUploadKeyKind::Joined);
    } else if (auto* list = qobject_cast<TComboBox*>(control)) {
      EXPECT_EQ(key.Kind, TUploadKeyKind::Choice);
      std::vector<std::string> items;
      for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
      EXPECT_EQ(items, ChoiceItems(key.Field));
    } else {
      EXPECT_NE(qobject_cast<TCheckBox*>(control), nullptr);
      EXPECT_EQ(key.Kind, TUploadKeyKind::Flag);
    }
  }
}

}  // namespace
