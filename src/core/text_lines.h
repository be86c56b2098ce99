#pragma once
// A list of text lines: the lines of a memo or of a NetSales entry's description.
// Text is single-byte Windows-1252, one char a character.
#include <string>
#include <vector>

using TStrings = std::vector<std::string>;
