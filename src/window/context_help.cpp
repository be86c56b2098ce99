// F1 anywhere in the window asks for the help topic of the page on screen.
#include "window/form_ziq_main.h"
#include "platform/application.h"
#include "window/wizard_pages.h"

void TFormZIQMain::FormKeyDown(QObject*, WORD& Key, TShiftState) {
  if (Key != VK_F1) return;
  Application->HelpCommand(HELP_CONTEXT,
                           HelpContext(static_cast<TWizardPage>(Notebook->PageIndex())));
  Key = 0;
}
