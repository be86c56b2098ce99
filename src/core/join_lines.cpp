#include "core/join_lines.h"

#include <string_view>

namespace {

// One space before a line of text that follows text; none where a space already
// stands at the joint, so that a memo's wrapping at a space is undone exactly. An
// empty line adds nothing itself, but still parts the texts around it by one space:
// two paragraphs must not run together into one word.
std::string_view Joint(const std::string& valueSoFar, const std::string& later) {
  if (valueSoFar.empty() || later.empty()) return {};
  if (valueSoFar.back() == ' ' || later.front() == ' ') return {};
  return " ";
}

}  // namespace

std::string JoinLines(const TStrings& Lines) {
  std::string value;
  for (std::size_t i = 0; i < Lines.size() && value.size() < kMaxValueLength; ++i) {
    value += Joint(value, Lines[i]);
    // The cut after each line and its joint: a joint may be the 255th character.
    value.append(Lines[i], 0, kMaxValueLength - value.size());
  }
  return value;
}
