// libFuzzer target: loading the NetSales list from an INI file.
#include <cstdlib>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!CheckNetSalesLoad(data, size)) std::abort();
  return 0;
}
