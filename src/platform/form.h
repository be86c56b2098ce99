#pragma once
// A window of the program. With key preview on, the form's key-down event sees every
// key pressed in any of its controls before that control does; setting the key to 0
// consumes it (F1 with Shift, Ctrl or Alt included).
#include <QPointer>
#include <QWidget>

#include "platform/control.h"

class TForm : public TControl<QWidget> {
  Q_OBJECT
 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  bool KeyPreview = false;
  TKeyEvent OnKeyDown;
  // Asked before the window closes; setting CanClose to false keeps it open. An error
  // in the handler keeps it open too.
  TCloseQueryEvent OnCloseQuery;

  // Centres the window on the screen each time it is shown.
  bool CenterOnScreen = true;

  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  void SetClientSize(int width, int height) { resize(width, height); }

  // Shows the form modally and returns when it closes.
  int ShowModal();
  void Close() { close(); }

  // True from the start of the form's destruction: its controls' events reach no
  // handler any more.
  bool Destroying() const { return FDestroying; }

  // The window itself takes the keyboard focus from a control that is being disabled;
  // the next Tab or Shift+Tab goes on from that control's place in the tab order.
  void HoldFocusFrom(QWidget* control);

 protected:
  void BeginDestroy() { FDestroying = true; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool FDestroying = false;
  QPointer<QWidget> FTabPlace;  // where Tab goes on from while the window holds the focus
};

// The virtual-key code of a Qt key.
WORD VirtualKey(int qtKey);
