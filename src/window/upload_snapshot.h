#pragma once
// The upload information as the window holds it: every field, choice and box of pages
// 2 to 9 and the NetSales entries. Any change the user makes to them gives another
// snapshot; changing a value and changing it back gives the same one.
#include <string>
#include <vector>

class TFormZIQMain;
class TNetSales;

using TUploadSnapshot = std::vector<std::string>;

TUploadSnapshot TakeUploadSnapshot(const TFormZIQMain& form, const TNetSales& list);
