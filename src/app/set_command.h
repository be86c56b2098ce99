#pragma once
// quillbox --set KEY=VALUE [--set KEY=VALUE ...] --output OUT [--json] [FILE]: an upload
// information file written without a window, for release scripts. It starts from FILE
// read as Open reads it (or from empty fields), sets each field in turn as the window
// would take it typed, writes OUT with the whole-file save the window's Save uses, with
// the "Uploader" section of the user's uploader profile (or else FILE's own), and then
// checks OUT as --check does.
#include <iosfwd>
#include <string>
#include <vector>

// Runs the command on the operands after the first "--set". Exit status 0 when OUT is
// written and the check finds nothing, 1 when it finds something, 2 when nothing was
// written (a usage error, FILE unreadable, a refused KEY or VALUE, no uploader
// profile, a failed write), with one line on err saying why.
int RunSetCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err);
