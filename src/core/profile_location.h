#pragma once
// Where the program lies, and where its uploader profile lives. Standard library and
// POSIX only, so that the command line finds the profile without the window's libraries.
#include <string>

// The full path of the running program's file, as the system names it
// (/proc/self/exe); empty when the system does not say.
std::string RunningProgramFile();

// What the environment says about the user's folders. A test gives its own.
struct UserFolders {
  std::string ConfigHome;  // $XDG_CONFIG_HOME, empty when unset
  std::string StateHome;   // $XDG_STATE_HOME, empty when unset
  std::string Home;        // $HOME, else the user's home from the password database
  // The running process's.
  static UserFolders OfProcess();
};

// Where the uploader profile is read and saved. The program directory holds it while
// the user may create files there (a program run from its build folder or an unpacked
// folder: portable use). Otherwise it lives in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config) in a folder named for the program, so that a copy
// installed where its user cannot write still works; while the user has no profile
// there yet, an uploader.ini in the program directory (a default laid down at install)
// is read as the starting profile, and the first save goes to the user's folder.
//
// Anything standing at a place counts as a profile there, also what cannot be read (a
// folder in its place, a file of another user's): it is named, not taken for a first
// run, and a save asks before it replaces it.
struct ProfileLocation {
  std::string SavePath;  // where every save writes; the first-run message names it
  std::string LoadPath;  // the profile read at start; empty on a first run
  // Why the profile at LoadPath cannot be read, in the system's words ("Permission
  // denied", "Is a directory"); empty when it can, and on a first run. Reading it may
  // still fail: read it with ReadFileText.
  std::string LoadError;
  // Whether the user's own profile is saved: one at the path that saves write.
  bool Saved() const { return !LoadPath.empty() && LoadPath == SavePath; }
};

// The profile's location for the program at programFile, whose file name names its
// folder in the configuration folder.
ProfileLocation FindProfileLocation(const std::string& programFile, const UserFolders& user);

// The folder of the program's state, with its trailing "/": $XDG_STATE_HOME, else
// ~/.local/state, and in it a folder named for the program, as for the profile.
std::string StateFolder(const std::string& programFile, const UserFolders& user);

// Creates the folder of a file's path with its parents, as the first save into the
// configuration folder needs. Failures are left to the write that follows.
void CreateFolderFor(const std::string& path);

// Whether the user may create a file in a folder: the effective user's write and search
// permission, and a file system mounted for writing.
bool MayCreateFileIn(const std::string& folder);

// Whether anything stands at a path: a file, a folder, a device, or a name the user may
// not look at. A symbolic link that leads nowhere is nothing: a save writes its target.
bool SomethingAt(const std::string& path);
