#pragma once
// Reading single values for scripts: quillbox --get KEY... FILE and --list FILE. Keys
// are named as --set names them; values are printed as the wizard reads them, in
// UTF-8, control characters shown as \x1b.
#include <iosfwd>
#include <string>
#include <vector>

// Prints each KEY's value, one a line. A key FILE does not hold prints nothing and
// makes the status 1 (a line on err names it); a name that is no key, or FILE that
// cannot be read, makes it 2 with nothing printed.
int RunGetCommand(const std::vector<std::string>& keysThenFile, std::ostream& out,
                  std::ostream& err);

// Prints every key the wizard reads, "SECTION/KEY=VALUE", in the order Save writes them.
int RunListCommand(const std::string& file, std::ostream& out, std::ostream& err);
