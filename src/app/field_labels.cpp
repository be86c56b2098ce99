/*
 * Gives each field's label from its row in the upload key table.
 */
#include "app/field_labels.h"

const char* FieldLabel(UploadField field) {
  return UploadKey(field).Label;
}
