#pragma once
// The file dialogs and the message dialogs, run through the dialog service.
#include <QObject>
#include <string>

#include "platform/services.h"

// A file dialog component: no place on the screen; Execute runs it.
class TCommonFileDialog : public QObject {
  Q_OBJECT
 public:
  TCommonFileDialog(QObject* owner, bool save);

  std::string FileName;  // UTF-8 path, or a pattern such as "*.inf"
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  unsigned Options = 0;

  // Runs the dialog; true when the user chose a file, which FileName then holds.
  bool Execute();

 private:
  bool FSave;
};

class TSaveDialog : public TCommonFileDialog {
  Q_OBJECT
 public:
  explicit TSaveDialog(QObject* owner) : TCommonFileDialog(owner, true) {}
};

class TOpenDialog : public TCommonFileDialog {
  Q_OBJECT
 public:
  explicit TOpenDialog(QObject* owner) : TCommonFileDialog(owner, false) {}
};

// A message dialog with an icon and caption for its kind ("Confirm" for a question);
// gives the button pressed.
int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int helpContext = 0);

// A plain message box with an OK button and the application's title as caption.
void ShowMessage(const std::string& text);
