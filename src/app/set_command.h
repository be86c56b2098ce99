#pragma once
// quillbox --set KEY=VALUE --unset KEY ... --output OUT [FILE]: an upload information
// file written without a window, for release scripts. It starts from FILE read as Open
// reads it (or from empty fields), makes each change in turn as the window would take
// it typed, writes OUT with the whole-file save the window's Save uses, with the
// "Uploader" section of the uploader profile (--profile FILE, the user's profile, or
// else FILE's own), and then checks what it wrote as --check does. --output - writes
// standard output, and the findings go to standard error; --dry-run writes nothing
// and lists the changes it would make.
#include <iosfwd>

struct CommandLine;

// Exit status 0 when OUT is written and nothing but notes was found, 1 when problems
// or warnings were, 2 when nothing was written (FILE or the profile unreadable, a
// refused KEY or VALUE, no uploader profile, a failed write), with a line on err
// saying why.
int RunWriteCommand(const CommandLine& command, std::ostream& out, std::ostream& err);
