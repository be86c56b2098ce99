#pragma once
// The page container: shows one page at a time and has no tabs of its own, so only the
// program turns its pages.
#include <QString>
#include <vector>

#include "platform/control.h"

class TPage : public TControl<QWidget> {
  Q_OBJECT
 public:
  TPage(QWidget* parent, const QString& caption);
  QString Caption() const { return FCaption; }

 private:
  QString FCaption;
};

class TNotebook : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TNotebook(QWidget* parent);

  TPage* AddPage(const QString& caption);
  TPage* Page(int index) const { return FPages.at(std::size_t(index)); }
  int PageCount() const { return int(FPages.size()); }

  int PageIndex() const { return FPageIndex; }
  // An index equal to the current one or out of range does nothing and raises no
  // event. Otherwise the page shows, the focus moves from the page left to the first
  // control of the new page that takes it, the index is stored, and then the
  // page-changed event fires.
  void SetPageIndex(int index);

  TNotifyEvent OnPageChanged;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<TPage*> FPages;
  int FPageIndex = 0;
};

// The first control of a container, in tab order, that can take the focus now.
QWidget* FirstFocusable(QWidget* container);
