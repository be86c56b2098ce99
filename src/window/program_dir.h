#pragma once
// Where the program lies, and where its uploader profile lives.
#include <string>

// The directory of the running program's file, with its trailing separator.
std::string ProgramDir();

// The folder of the uploader profile, with its trailing separator. The program
// directory while it already holds "uploader.ini" or the user may create files in it
// (a program run from its build folder or an unpacked folder); otherwise the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config) with a folder named for
// the program, so that a copy installed where its user cannot write still works.
std::string UploaderProfileDir();

// The uploader profile's path: its folder followed by "uploader.ini". Everything that
// reads or writes the profile asks here.
std::string UploaderProfilePath();

// Creates the folder of a file's path with its parents, as the first save into the
// configuration folder needs. Failures are left to the write that follows.
void CreateFolderFor(const std::string& path);

// Whether the user may create a file in a folder: the effective user's write and search
// permission, and a file system mounted for writing.
bool MayCreateFileIn(const std::string& folder);

// Whether a file (not a folder) exists at a path.
bool FileExists(const std::string& path);
