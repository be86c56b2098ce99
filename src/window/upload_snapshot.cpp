#include "window/upload_snapshot.h"

#include "core/upload_info.h"
#include "window/form_ziq_main.h"

TUploadSnapshot TakeUploadSnapshot(const TFormZIQMain& form) {
  const UploadInfo info = form.UploadInfoFromControls(TFormZIQMain::TMemoValues::AsTyped,
                                                      TFormZIQMain::TKeptLines::Without);
  TUploadSnapshot values;
  for (std::size_t i = 0; i < kUploadKeyCount; ++i)
    values.push_back(FileValue(info, kUploadKeys[i].Field));
  // Each entry as two values after their count, so that entries cannot run together.
  values.push_back(std::to_string(info.NetSales.size()));
  for (const NetSaleEntry& entry : info.NetSales) {
    values.push_back(entry.ID);
    values.push_back(entry.Info);
  }
  return values;
}
