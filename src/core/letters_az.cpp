/*
 * Compares and folds text byte by byte, mapping only a to z onto A to Z. Bytes compare as
 * unsigned, so those above 127 sort after ASCII.
 */
#include "core/letters_az.h"

int CompareLettersAZ(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(FoldLetterAZ(a[i]));
    const auto y = static_cast<unsigned char>(FoldLetterAZ(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // A common prefix decides by length: "ab" against "ABC" gives -1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string FoldLettersAZ(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldLetterAZ(c);
  return folded;
}
