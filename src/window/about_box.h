#pragma once
// The About box: credits and the program's name and version line.
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"

class TFormAbout : public TDialogForm {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* owner);

  TPanel* Panel1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TBitBtn* BitBtn1;

  void BitBtn1Click(QObject* Sender);
};

// The About box while it shows; nothing otherwise.
extern TFormAbout* FormAbout;
