#pragma once
// A drop-down list: the user picks one of a fixed list of items and types nothing.
// Starts with no item selected. Finding an item compares the letters A to Z without
// regard to case and every other character exactly.
#include <QComboBox>
#include <string>

#include "platform/control.h"

class TComboBox : public TControl<QComboBox> {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent);

  bool Sorted = false;  // keeps items sorted without regard to case
  // The height of each item in the open list, in pixels.
  void SetItemHeight(int height);
  int ItemHeight() const { return FItemHeight; }
  void AddItem(const std::string& item);  // Windows-1252

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index < count() ? index : -1); }
  std::string Text() const;                    // the selected item's text, or empty
  int IndexOf(const std::string& text) const;  // -1 when no item matches
  void showPopup() override;

 private:
  int FItemHeight = 0;  // 0: the style's own
};
