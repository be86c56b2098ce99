// The drop-down lists show their items 17 pixels high.
#include <QAbstractItemView>
#include <QApplication>

#include "harness.h"

namespace {
class DropDownList : public WindowTest {};
}  // namespace

TEST_F(DropDownList, every_list_opens_with_items_17_pixels_high) {
  OpenWindow();
  struct List {
    int page;
    // A pointer to member, so that one loop can reach each list field of the window.
    TComboBox* TFormZIQMain::*list;
  };
  for (const List& l : {List{3, &TFormZIQMain::FileStatus}, List{3, &TFormZIQMain::FullSource},
                        List{3, &TFormZIQMain::FileCategory}, List{4, &TFormZIQMain::DescrFile}}) {
    TComboBox* list = w->*l.list;
    SCOPED_TRACE(list->objectName().toStdString());
    GoToPage(l.page);
    Focus(list);
    PressKey(list, Qt::Key_Down, Qt::AltModifier);  // opens the list
    QAbstractItemView* items = list->view();
    // The popup can show after the key press has returned, so the test waits up to five seconds
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return items->isVisible(); }, 5000));
    for (int row = 0; row < list->count(); ++row)
      EXPECT_EQ(items->visualRect(list->model()->index(row, 0)).height(), 17) << "row " << row;
    // Escape closes the list, so the next list starts with no popup open.
    PressKey(items, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !items->isVisible(); }, 5000));
  }
}
