#pragma once
// quillbox --check [--json] FILE...: the upload check on upload information files,
// without a window. Each file is read as Open reads it, with its "Uploader" section
// besides; what the window could not keep of it is named as after an Open.
#include <iosfwd>
#include <string>
#include <vector>

// Checks each file in turn; findings go to out, a file that cannot be read is named on
// err with the reason (and with --json in the array too). The status is the worst of
// the files': 2 for one that cannot be read, 1 for problems or warnings, else 0.
int RunCheckCommand(const std::vector<std::string>& files, bool json, std::ostream& out,
                    std::ostream& err);
