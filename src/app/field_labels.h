#pragma once
// Each field by the label the wizard's page shows beside it, as the command line names
// a field to a person ("File name", "Product ID").
#include "core/upload_info.h"

const char* FieldLabel(UploadField field);
