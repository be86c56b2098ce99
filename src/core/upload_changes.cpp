#include "core/upload_changes.h"

std::vector<UploadChange> ListUploadChanges(const UploadInfo&, const UploadInfo&) {
  return {};
}
