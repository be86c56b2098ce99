// Replays the fuzzers' corpus: every input they kept must still pass their checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../fuzz/fuzz_targets.h"
#include "support/file_bytes.h"

namespace {
// Feeds each file in the corpus folder under the test data directory to the check and counts them.
// The count makes an empty folder fail instead of passing with no check run.
void Replay(const char* corpus, bool (*check)(const uint8_t*, std::size_t)) {
  const std::filesystem::path folder = std::filesystem::path(ZIQ_TEST_DATA_DIR) / "fuzz" / corpus;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = ReadBytes(entry.path().string());
    // The checks take bytes as uint8_t, the fuzzers' signature, so the string's chars are
    // reinterpreted.
    EXPECT_TRUE(check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no corpus in " << folder;
}
}  // namespace

// Each corpus pairs with its own check, so adding a fuzz target needs a folder and a test here.
TEST(FuzzCorpus, every_kept_input_reads_and_rewrites_well) {
  Replay("ini_read_corpus", CheckIniRead);
}

TEST(FuzzCorpus, every_kept_input_loads_the_same_netsales_after_saving) {
  Replay("netsales_load_corpus", CheckNetSalesLoad);
}

TEST(FuzzCorpus, every_kept_input_decodes_to_a_text_that_encodes_back_or_is_refused) {
  Replay("file_text_corpus", CheckFileTextDecode);
}
