#include "platform/notebook.h"

#include <QApplication>

#include "platform/application.h"

TPage::TPage(QWidget* parent, const QString& caption)
    : TControl<QWidget>(parent), FCaption(caption) {}

TNotebook::TNotebook(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
}

TPage* TNotebook::AddPage(const QString& caption) {
  auto* page = new TPage(this, caption);
  page->setGeometry(rect());
  page->setVisible(FPages.empty());
  FPages.push_back(page);
  return page;
}

QWidget* FirstFocusable(QWidget* container) {
  for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
    if (!container->isAncestorOf(w)) continue;
    if (w->isVisibleTo(container) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

void TNotebook::SetPageIndex(int index) {
  if (index == FPageIndex || index < 0 || index >= PageCount()) return;
  TPage* oldPage = FPages[std::size_t(FPageIndex)];
  TPage* newPage = FPages[std::size_t(index)];
  // The focus moves when it is on the page left or on the container itself, which
  // holds it after a turn to a page with no control that takes it.
  QWidget* focus = QApplication::focusWidget();
  const bool focusOnOldPage = focus && (focus == this || oldPage->isAncestorOf(focus));
  newPage->setVisible(true);
  if (focusOnOldPage) {
    QWidget* target = FirstFocusable(newPage);
    if (target)
      target->setFocus(Qt::OtherFocusReason);
    else {
      setFocusPolicy(Qt::ClickFocus);  // the container itself takes the focus
      setFocus(Qt::OtherFocusReason);
      setFocusPolicy(Qt::NoFocus);
    }
  }
  oldPage->setVisible(false);
  FPageIndex = index;
  Application->Fire(OnPageChanged, this);
}

void TNotebook::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (TPage* page : FPages) page->setGeometry(rect());
}
