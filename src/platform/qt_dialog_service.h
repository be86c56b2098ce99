#pragma once
// The real dialogs that users see.
#include "platform/services.h"

class TQtDialogService : public TDialogService {
 public:
  int MessageBox(const TMessageRequest& request) override;
  bool FileDialog(TFileDialogRequest& request) override;
};
