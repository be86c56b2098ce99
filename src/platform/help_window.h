#pragma once
// The help window: shows a topic of a help file, an HTML document with one anchor
// named by each context number.
#include "platform/services.h"

class THelpWindowService : public THelpService {
 public:
  void Help(const std::string& helpFile, int command, long data) override;
};
