#pragma once
// The eleven pages of the wizard by name, in the order of the page container, and the
// help topic of each.

enum TWizardPage : int {
  pgWelcome,
  pgUploaderInfo,
  pgFileInfo1,
  pgFileInfo2,
  pgFileInfo3,
  pgCompatibility,
  pgAdditionalInformation,
  pgOtherFiles,
  pgZIQSupport,
  pgNetSales,
  pgCreate,
};

// The context number of the page's topic in the help file.
constexpr int HelpContext(TWizardPage page) {
  return 1000 + 10 * page;
}
