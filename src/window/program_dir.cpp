/*
 * Gives the program's directory and its uploader profile location, both asked of the platform
 * services' module, the latter with the process's user folders.
 */
#include "window/program_dir.h"

#include "platform/services.h"

std::string ProgramDir() {
  return Services::ModuleDirectory();
}

ProfileLocation UploaderProfileLocation() {
  return FindProfileLocation(Services::Module().ModuleFileName(), UserFolders::OfProcess());
}
