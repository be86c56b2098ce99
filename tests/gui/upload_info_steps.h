#pragma once
// What the Save, Open and Clear tests share: the example upload information file and
// the person's steps that fill the wizard with it, save it, open a file and clear.
#include <QStringList>
#include <string>

#include "harness.h"
#include "support/example_files.h"

class UploadInfoTest : public WindowTest {
 protected:
  // Starts with the example profile, or with the given one.
  void OpenWithProfile(const std::string& profile = kExampleProfile);
  // Starts the window as the program does with FILE on its command line.
  void StartWith(const std::optional<std::string>& file);
  // Writes the example upload information file into the test's folder; gives its path.
  std::string ExampleFile();

  // Fills every upload field with the example's values, page by page, as a person
  // would: typing, picking list items with the arrow keys, ticking boxes, adding a
  // NetSales entry. Ends on the last page.
  void FillExampleFields();

  // Picks an item of a drop-down list with the keyboard.
  void Choose(TComboBox* list, const std::string& item);
  // Types any text, also characters that have no key of their own, as a keyboard
  // layout that has them would send them.
  void TypeText(QWidget* widget, const QString& text);
  // Empties an edit with the keyboard and types a new text.
  void Retype(TEdit* edit, const QString& text);

  // Presses Save on the last page; the save dialog answers with the path, or is
  // cancelled when there is none.
  void SaveAs(const std::optional<std::string>& path);
  // Presses "Read stored *.inf file" on the welcome page; over unsaved changes the
  // question whether to save them first gets saveChanges; the open dialog answers with
  // the path, or is cancelled when there is none. Reading turns no page; the test's
  // page is shown again afterwards.
  void OpenFile(const std::optional<std::string>& path,
                std::optional<int> saveChanges = std::nullopt);
  // Drags files over a control of the window and drops them there, as a file manager
  // does; gives whether the window took the drop.
  bool Drop(QWidget* target, const QStringList& paths);
  // Presses "Clear fields" on the last page and answers the question.
  void ClearFields(int answer);

  // The file name the last save dialog started with.
  std::string LastProposal() const;

  // Every upload field holds the example's values (as they come back from a file).
  void ExpectExampleFields();
  // Every upload field is as at start, but for DescrFile's selection.
  void ExpectClearedFields(int descrFileIndex);
};
