#pragma once
// quillbox --check FILE...: the upload check on upload information files, without a
// window. Each file is read as Open reads it, with its "Uploader" section besides; what
// the window could not keep of it is named as after an Open, and each finding printed
// as "FILE: page N, <field>: <sentence>".
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the check.
enum TCheckStatus { csNothingFound = 0, csFound = 1, csUnreadable = 2 };

// Checks the files after "--check"; findings go to out, a file that cannot be read is
// named on err with the reason. The status is csUnreadable when any file could not be
// read (or none was given), else csFound when anything was found.
int RunCheckCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
