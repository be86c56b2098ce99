/*
 * Gives the global Application its title and help file name.
 */
#include "window/application_setup.h"

#include "platform/application.h"

void SetUpApplication() {
  Application->Title = "ZIQ inf file creater";
  Application->HelpFile = "QUILLBOX.HLP";
}
