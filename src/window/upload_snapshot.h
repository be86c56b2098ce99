#pragma once
// The upload information as the window holds it: the values of pages 2 to 9 (the memos'
// texts as they stand) and the NetSales entries. Any change the user makes to them gives
// another snapshot; changing a value and changing it back gives the same one.
#include <string>
#include <vector>

class TFormZIQMain;

using TUploadSnapshot = std::vector<std::string>;

TUploadSnapshot TakeUploadSnapshot(const TFormZIQMain& form);
