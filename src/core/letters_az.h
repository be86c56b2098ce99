#pragma once
// Letters A to Z compared without regard to case, every other byte exactly: how key
// and section names match, how a drop-down list finds and sorts its items, and how the
// upload check compares names. (In Windows-1252 text, "E" with an accent and its small
// letter stay different, as they do for the archive's reader.)
#include <string>
#include <string_view>

// A small letter a to z as its capital; any other byte as it is.
constexpr char FoldLetterAZ(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Below zero, zero or above zero as a sorts before, with or after b, byte by byte
// (as unsigned) after folding; a shorter text sorts before a longer one it begins.
int CompareLettersAZ(std::string_view a, std::string_view b);

inline bool SameLettersAZ(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareLettersAZ(a, b) == 0;
}

// The text with every letter folded, as a key that matches without regard to case.
std::string FoldLettersAZ(std::string_view text);
