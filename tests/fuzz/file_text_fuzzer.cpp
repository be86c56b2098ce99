// libFuzzer target: reading a file's bytes as Open does, in any encoding it takes.
#include <cstdlib>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!CheckFileTextDecode(data, size)) std::abort();
  return 0;
}
