#include "infofiles/core/join_lines.h"

#include <string_view>

namespace {

// One space between two lines of text; none where a space already stands at the
// joint or where a line is empty, so that a memo's wrapping at a space is undone
// exactly and an empty line adds nothing.
std::string_view Joint(const std::string& earlier, const std::string& later) {
  if (earlier.empty() || later.empty()) return {};
  if (earlier.back() == ' ' || later.front() == ' ') return {};
  return " ";
}

}  // namespace

std::string JoinLines(const TStrings& Lines) {
  std::string value;
  for (std::size_t i = 0; i < Lines.size() && value.size() < kMaxValueLength; ++i) {
    if (i > 0) value += Joint(Lines[i - 1], Lines[i]);
    // The cut after each line and its joint: a joint may be the 255th character.
    value.append(Lines[i], 0, kMaxValueLength - value.size());
  }
  return value;
}
