#pragma once
// Text from files and arguments made safe for where the command line prints it: a
// terminal must never get a raw control character (an ESC from a file's value would
// recolour it), and JSON must be UTF-8 with its own escapes.
#include <string>

// The text (UTF-8, or bytes that may not be) for a terminal or a log: control
// characters shown as \x1b (C1 controls as \u009b), bytes that are not UTF-8 as \xff.
std::string ShownText(const std::string& text);

// The text as a JSON string, quotes included: control characters escaped (\u001b), a
// byte that is not part of UTF-8 text (a name from an older system) as U+FFFD.
std::string JsonString(const std::string& text);
