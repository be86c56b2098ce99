/*
 * Centres each form and dialog box on its screen when the program shows it. It runs the
 * close-query handler before the main window closes. It also lets a window hold the keyboard focus
 * taken from a control that is being disabled: HoldFocusFrom records that control's place, and
 * focusNextPrevChild resumes Tab from there while the window itself still has the focus.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "platform/application.h"

TForm::TForm(QWidget* parent) : TControl<QWidget>(parent, Qt::Window) {}

TForm::~TForm() {
  // A close that arrives while the form is being destroyed then skips the close-query handler.
  FDestroying = true;
}

namespace {
void CentreOnScreen(QWidget* window, QShowEvent* event) {
  if (event->spontaneous()) return;  // shown again by the window system: left where it is
  if (QScreen* screen = window->screen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}
}  // namespace

void TForm::showEvent(QShowEvent* event) {
  CentreOnScreen(this, event);
  QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery && !FDestroying) {
    bool canClose = true;
    bool answered = false;
    // If the handler does not run to its end, answered stays false and the close is ignored, the
    // same as a refusal.
    Application->Run([&] {
      OnCloseQuery(this, canClose);
      answered = true;
    });
    if (!answered || !canClose) {
      event->ignore();
      return;
    }
  }
  QWidget::closeEvent(event);
}

void ReleaseFocusBeforeDisabling(QWidget* control) {
  QWidget* window = control->window();
  QWidget* focus = window->focusWidget();
  // Nothing happens unless the focus is on the control or on one of its children.
  if (!focus || (focus != control && !control->isAncestorOf(focus))) return;
  if (auto* form = dynamic_cast<TForm*>(window))
    form->HoldFocusFrom(control);
  else
    focus->clearFocus();
}

void TForm::HoldFocusFrom(QWidget* control) {
  FTabPlace = control;
  setFocus(Qt::OtherFocusReason);
}

namespace {
bool IsTabStop(const QWidget* window, QWidget* widget) {
  return widget != window && window->isAncestorOf(widget) && widget->isVisible() &&
         widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}
}  // namespace

bool TForm::focusNextPrevChild(bool next) {
  QWidget* place = FTabPlace;
  // The remembered place applies only while the window itself has the focus and still contains
  // that control; otherwise Qt's normal tab order is used.
  if (!place || focusWidget() != this || !isAncestorOf(place))
    return QWidget::focusNextPrevChild(next);
  // Walks the focus chain in the chosen direction from the remembered control until it comes back
  // round to it, skipping hidden, disabled and non-tab controls.
  for (QWidget* w = next ? place->nextInFocusChain() : place->previousInFocusChain(); w != place;
       w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (IsTabStop(this, w)) {
      FTabPlace = nullptr;
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;  // no control takes the focus: the window keeps it
}

void TDialogForm::showEvent(QShowEvent* event) {
  CentreOnScreen(this, event);
  QDialog::showEvent(event);
}

// QDialog's own keys (Escape rejects, Return presses the default button) are left out.
void TDialogForm::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
}
