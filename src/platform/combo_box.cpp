#include "platform/combo_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

#include "core/letters_az.h"
#include "platform/text.h"

namespace {
// The style's own item delegate, with every item of one fixed height.
class TFixedHeightDelegate : public QAbstractItemDelegate {
 public:
  TFixedHeightDelegate(QAbstractItemDelegate* styled, int height, QObject* parent)
      : QAbstractItemDelegate(parent), styled_(styled), height_(height) {
    styled_->setParent(this);
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    styled_->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(styled_->sizeHint(option, index).width(), height_);
  }
  QAbstractItemDelegate* Styled() const { return styled_; }
  int Height() const { return height_; }

 private:
  QAbstractItemDelegate* styled_;
  int height_;
};

}  // namespace

TComboBox::TComboBox(QWidget* parent) : TControl<QComboBox>(parent) {
  setEditable(false);
  setCurrentIndex(-1);
}

void TComboBox::SetItemHeight(int height) {
  FItemHeight = height;
}

// The open list is made when it first opens (making it with the window would cost a list
// view for every drop-down list); it gets its item height then.
void TComboBox::showPopup() {
  QAbstractItemDelegate* styled = itemDelegate();
  auto* fixed = dynamic_cast<TFixedHeightDelegate*>(styled);
  if (FItemHeight > 0 && (!fixed || fixed->Height() != FItemHeight))
    setItemDelegate(new TFixedHeightDelegate(fixed ? fixed->Styled() : styled, FItemHeight, this));
  TControl<QComboBox>::showPopup();
}

void TComboBox::AddItem(const std::string& item) {
  int at = count();
  if (Sorted) {
    at = 0;
    while (at < count() && CompareLettersAZ(ToAnsi(itemText(at)), item) <= 0) ++at;
  }
  insertItem(at, FromAnsi(item));
  setCurrentIndex(-1);
}

std::string TComboBox::Text() const {
  return currentIndex() < 0 ? std::string() : ToAnsi(itemText(currentIndex()));
}

int TComboBox::IndexOf(const std::string& text) const {
  for (int i = 0; i < count(); ++i)
    if (SameLettersAZ(ToAnsi(itemText(i)), text)) return i;
  return -1;
}
