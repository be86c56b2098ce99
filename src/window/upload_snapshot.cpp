#include "window/upload_snapshot.h"

#include "core/net_sales.h"
#include "window/form_ziq_main.h"

TUploadSnapshot TakeUploadSnapshot(const TFormZIQMain& form, const TNetSales& list) {
  TUploadSnapshot values;
  for (const TEdit* edit : {form.FName, form.FileURL, form.Replaces, form.FileVersion, form.d10a,
                            form.d20a, form.d30a, form.c10a})
    values.push_back(edit->Text());
  for (const TComboBox* choice :
       {form.FileStatus, form.FullSource, form.FileCategory, form.DescrFile})
    values.push_back(std::to_string(choice->ItemIndex()));
  for (const TMemo* memo : {form.Description, form.AdditionalNote}) values.push_back(memo->Text());
  for (const TCheckBox* box : {form.d10cb, form.d20cb, form.d30cb, form.c10cb, form.Support})
    values.push_back(box->Checked() ? "Y" : "N");
  // Each entry with the number of its lines, so that entries cannot run together.
  values.push_back(std::to_string(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const TNetSaleObject* entry = list.Items(i);
    values.push_back(entry->ID());
    values.push_back(std::to_string(entry->Info.size()));
    values.insert(values.end(), entry->Info.begin(), entry->Info.end());
  }
  return values;
}
