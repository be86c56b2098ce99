#pragma once
// quillbox --check [--json] FILE...: the upload check on upload information files,
// without a window. Each file is read as Open reads it, with its "Uploader" section
// besides; what the window could not keep of it is named as after an Open, and its
// findings printed one a line, "FILE: page N, <field>: <sentence>", or with --json as
// one JSON array.
#include <iosfwd>
#include <string>
#include <vector>

class TFindingsPrinter;

// Exit statuses of the check.
enum TCheckStatus { csNothingFound = 0, csFound = 1, csUnreadable = 2 };

// Checks the files after "--check"; findings go to out, a file that cannot be read is
// named on err with the reason. The status is csUnreadable when any file could not be
// read (or none was given), else csFound when anything was found.
int RunCheckCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);

// Checks one file and prints its findings; its status as above.
int CheckUploadFile(const std::string& path, TFindingsPrinter& printer, std::ostream& err);

// Why a file cannot be read as an upload information file, or empty when it can. Open
// itself reads a missing file as one without keys; the commands say so instead.
std::string WhyNotUploadFile(const std::string& path);
