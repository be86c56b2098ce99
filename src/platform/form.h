#pragma once
// The windows of the program: the main window, which asks before it closes, and the
// modal boxes it opens. Each shows centred on its screen.
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/control.h"

class TForm : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // Asked before the window closes; setting CanClose to false keeps it open. An error
  // in the handler keeps it open too.
  TCloseQueryEvent OnCloseQuery;

  // True from the start of the form's destruction: its controls' events reach no
  // handler any more.
  bool Destroying() const { return FDestroying; }

  // The window itself takes the keyboard focus from a control that is being disabled;
  // the next Tab or Shift+Tab goes on from that control's place in the tab order.
  void HoldFocusFrom(QWidget* control);

 protected:
  void BeginDestroy() { FDestroying = true; }
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool FDestroying = false;
  QPointer<QWidget> FTabPlace;  // where Tab goes on from while the window holds the focus
};

// A modal box, run by QDialog::exec. Unlike Qt's dialogs it shows centred on the screen
// rather than over its owner, and Escape does not close it: only its own buttons do.
class TDialogForm : public TControl<QDialog> {
  Q_OBJECT
 public:
  explicit TDialogForm(QWidget* owner) : TControl<QDialog>(owner) {}

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
