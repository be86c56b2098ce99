#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

#include "platform/application.h"

WORD VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return WORD(VK_F1 + (qtKey - Qt::Key_F1));
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return WORD(qtKey);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Delete:
      return VK_DELETE;
    // Other keys get no code the program looks at: cutting a larger Qt key to its low
    // byte would make some of them (volume down, U+0470 ...) look like F1.
    default:
      return qtKey <= 0xFF ? WORD(qtKey) : WORD(0xFF);
  }
}

TForm::TForm(QWidget* parent) : TControl<QWidget>(parent, Qt::Window) {
  qApp->installEventFilter(this);
}

TForm::~TForm() {
  FDestroying = true;
  qApp->removeEventFilter(this);
}

// The window a widget belongs to, looking through popups (such as a drop-down list's
// open list) to the control that opened them.
static QWidget* OwningWindow(QWidget* widget) {
  QWidget* window = widget->window();
  while (window->windowType() == Qt::Popup && window->parentWidget())
    window = window->parentWidget()->window();
  return window;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (!isKey || !KeyPreview || !OnKeyDown || FDestroying) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only the key's first receiver in this window: the focused control, or the window.
  // The open list of a drop-down belongs to the window as its control does.
  if (!widget || OwningWindow(widget) != this) return false;
  QWidget* focus = QApplication::focusWidget();
  if (widget != (focus && OwningWindow(focus) == this ? focus : this)) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  WORD key = VirtualKey(keyEvent->key());
  if (event->type() == QEvent::ShortcutOverride) {
    // Keys that the form consumes must not trigger shortcuts (Shift+F1 is one).
    if (key == VK_F1) event->accept();
    return false;
  }
  TShiftState shift = 0;
  if (keyEvent->modifiers() & Qt::ShiftModifier) shift |= ssShift;
  if (keyEvent->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
  if (keyEvent->modifiers() & Qt::AltModifier) shift |= ssAlt;
  Application->Run([&] { OnKeyDown(this, key, shift); });
  return key == 0;
}

void TForm::showEvent(QShowEvent* event) {
  if (CenterOnScreen && !event->spontaneous()) {
    if (QScreen* screen = this->screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QWidget::showEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAlign(this);
}

void TForm::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery && !FDestroying) {
    bool canClose = true;
    bool answered = false;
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
  if (!place || focusWidget() != this || !isAncestorOf(place))
    return QWidget::focusNextPrevChild(next);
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

int TForm::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  QEventLoop loop;
  // The loop ends when the form hides, which closing does.
  struct HideWatch : QObject {
    QEventLoop* loop;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide) loop->quit();
      return false;
    }
  } watch;
  watch.loop = &loop;
  installEventFilter(&watch);
  if (isVisible()) loop.exec();
  removeEventFilter(&watch);
  return mrCancel;
}
