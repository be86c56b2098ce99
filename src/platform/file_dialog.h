#pragma once
// The real file dialog. Its rules are checked inside the dialog, which stays open and
// says why when a name breaks one: a folder that must exist, a file that must exist or
// may be created, a file that may be replaced.
#include <QFileDialog>

#include "platform/services.h"

class TFileDialogWidget : public QFileDialog {
  Q_OBJECT
 public:
  TFileDialogWidget(QWidget* parent, const TFileDialogRequest& request);

  // Runs the dialog; true with the chosen path in request.FileName.
  static bool Run(TFileDialogRequest& request, QWidget* parent);

 public slots:
  void accept() override;

 private:
  // Whether the name may be taken, asking or telling the user where a rule says so.
  bool MayTake(const QString& path);
  int Warn(const QString& text, unsigned buttons);
  bool Ask(const QString& text);
  void Tell(const QString& text);

  unsigned FOptions;
};
