#pragma once
#include <string>

#include "core/text_lines.h"

// The longest value an INI key holds.
constexpr std::size_t kMaxValueLength = 255;

// Joins the lines of a multi-line text into one INI value of at most 255 characters.
// Lines are appended unchanged; between two lines goes one space, except where one of
// them is empty or a space already stands at the joint, so that text a memo wrapped at
// a space joins back to exactly the text that was typed.
std::string JoinLines(const TStrings& Lines);
