// libFuzzer target: reading an INI file.
#include <cstdlib>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!CheckIniRead(data, size)) std::abort();
  return 0;
}
