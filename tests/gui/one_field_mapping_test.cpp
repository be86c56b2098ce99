// The window's mapping of its controls to the file's keys, one field at a time: a value
// given to one control is saved in that field's key and changes no other key, and a
// file (or, for the uploader's fields, the profile) holding the value in that key alone
// shows it in that control. Two fields swapped in the mapping show.
#include "support/one_field_values.h"
#include "upload_info_steps.h"

namespace {

// The file's bytes with one key of one section set to another value.
std::string WithValue(std::string file, const std::string& section, const std::string& key,
                      const std::string& value) {
  const std::size_t start = file.find("[" + section + "]\r\n");
  const std::size_t line = file.find("\r\n" + key + "=", start);
  if (start == std::string::npos || line == std::string::npos) {
    ADD_FAILURE() << section << "/" << key << " is not in the file";
    return file;
  }
  const std::size_t from = line + 2 + key.size() + 1;
  return file.replace(from, file.find("\r\n", from) - from, value);
}

// The value of one key of one section.
std::string ValueIn(const std::string& file, const std::string& section, const std::string& key) {
  const std::size_t start = file.find("[" + section + "]\r\n");
  const std::size_t line = file.find("\r\n" + key + "=", start);
  if (start == std::string::npos || line == std::string::npos) return "(missing)";
  const std::size_t from = line + 2 + key.size() + 1;
  return file.substr(from, file.find("\r\n", from) - from);
}

class OneFieldMapping : public UploadInfoTest {
 protected:
  QWidget* ControlOf(const OneFieldValue& row) {
    QWidget* control = w->findChild<QWidget*>(row.control);
    EXPECT_NE(control, nullptr) << row.control;
    return control;
  }

  // Turns to the control's page and gives it the row's value as a person would.
  void Give(const OneFieldValue& row) {
    QWidget* control = ControlOf(row);
    if (!control) return;
    for (int page = 0; page < w->Notebook->PageCount(); ++page)
      if (w->Notebook->Page(page)->isAncestorOf(control)) GoToPage(page);
    if (control == w->FileURL) Click(w->StoreOnlyLinkBtn);
    if (auto* edit = qobject_cast<TEdit*>(control))
      Retype(edit, QString::fromLatin1(row.value));
    else if (auto* list = qobject_cast<TComboBox*>(control))
      Choose(list, row.value);
    else if (auto* box = qobject_cast<TCheckBox*>(control))
      Click(box);
    else
      Type(control, QString::fromLatin1(row.value));  // a memo
  }

  // What the control shows, as the file would hold it.
  std::string Shown(const OneFieldValue& row) {
    QWidget* control = ControlOf(row);
    if (auto* edit = qobject_cast<TEdit*>(control)) return edit->Text();
    if (auto* memo = qobject_cast<TMemo*>(control)) return memo->Text();
    if (auto* list = qobject_cast<TComboBox*>(control)) return list->Text();
    if (auto* box = qobject_cast<TCheckBox*>(control)) return box->Checked() ? "Y" : "N";
    return "(no control)";
  }
};

}  // namespace

TEST_F(OneFieldMapping, a_value_given_to_one_control_is_saved_in_its_key_alone) {
  OpenWithProfile();
  const std::string nothingGiven = TempPath("nothing.inf");
  SaveAs(nothingGiven);
  const std::string baseline = ReadBytes(nothingGiven);
  ASSERT_FALSE(baseline.empty());

  for (const OneFieldValue& row : kOneFieldValues) {
    SCOPED_TRACE(std::string(row.section) + "/" + row.key + " from " + row.control);
    CloseWindow();
    OpenWindow();
    Give(row);
    const std::string path = TempPath("one.inf");
    SaveAs(path);
    EXPECT_EQ(ReadBytes(path), WithValue(baseline, row.section, row.key, row.value));
  }
}

TEST_F(OneFieldMapping, a_value_in_one_key_opens_in_its_control_alone) {
  OpenWithProfile();
  const std::string nothingGiven = TempPath("nothing.inf");
  SaveAs(nothingGiven);
  const std::string baseline = ReadBytes(nothingGiven);
  CloseWindow();

  for (const OneFieldValue& given : kOneFieldValues) {
    SCOPED_TRACE(std::string(given.section) + "/" + given.key + " into " + given.control);
    // Open reads the upload's keys; the uploader's come from the profile.
    const bool uploader = std::string(given.section) == "Uploader";
    const std::string file =
        WithValue(uploader ? kExampleProfile : baseline, given.section, given.key, given.value);
    WriteProfile(uploader ? file : kExampleProfile);
    OpenWindow();
    if (!uploader) {
      const std::string path = TempPath("one.inf");
      WriteBytes(path, file);
      OpenFile(path);
    }
    for (const OneFieldValue& row : kOneFieldValues) {
      if ((std::string(row.section) == "Uploader") == uploader) {
        EXPECT_EQ(Shown(row), ValueIn(file, row.section, row.key)) << row.control;
      }
    }
    CloseWindow();
  }
}
