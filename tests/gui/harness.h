#pragma once
// What the window tests share: scripted dialogs, a recording help service, a program
// folder of their own, a fresh main window per test, and a person's actions on it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "window/form_ziq_main.h"

// Gives the next scripted answer to each dialog and records what was asked.
class ScriptedDialogs : public TDialogService {
 public:
  std::deque<int> answers;                           // for questions: mrYes, mrNo, ...
  std::deque<std::optional<std::string>> fileNames;  // nullopt: the user cancels
  std::vector<TMessageRequest> messages;
  std::vector<TFileDialogRequest> fileDialogs;

  int MessageBox(const TMessageRequest& request) override;
  bool FileDialog(TFileDialogRequest& request) override;
};

class RecordingHelp : public THelpService {
 public:
  struct Request {
    std::string helpFile;
    int command;
    long data;
  };
  std::vector<Request> requests;
  void Help(const std::string& helpFile, int command, long data) override {
    requests.push_back({helpFile, command, data});
  }
};

// Counts the warning beeps of controls that refuse a key.
class RecordingSound : public TSoundService {
 public:
  int beeps = 0;
  void Beep() override { ++beeps; }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's folder (with its trailing separator) and the profile in it.
  std::string ProgramFolder() const;
  std::string ProfilePath() const { return ProgramFolder() + "uploader.ini"; }
  // A path in a scratch folder of the test.
  std::string TempPath(const std::string& name) const;
  // The test's own $XDG_STATE_HOME, where drafts go, with its trailing separator.
  std::string StateFolder() const;

  void WriteProfile(const std::string& bytes);
  // Creates and shows the main window; with a profile unless the test made none. The
  // window reads and writes files through `files`.
  TFormZIQMain& OpenWindow(bool withProfile = true, FileSystem& files = RealFileSystem());
  void CloseWindow();

  // A person's actions.
  void Click(QWidget* widget);
  void Type(QWidget* widget, const QString& text);  // focuses the widget first
  void Focus(QWidget* widget);
  void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void GoToPage(int index);  // presses Next and Back as a person would

  static std::string ReadBytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);

  ScriptedDialogs* dialogs = nullptr;
  RecordingHelp* help = nullptr;
  RecordingSound* sound = nullptr;
  std::unique_ptr<TFormZIQMain> window;
  TFormZIQMain* w = nullptr;  // the window, for short

 private:
  QTemporaryDir programDir_;
  QTemporaryDir scratchDir_;
  QTemporaryDir stateDir_;  // never the user's own: drafts of the tests stay here
  std::optional<QByteArray> savedStateHome_;
  std::unique_ptr<TDialogService> savedDialogs_;
  std::unique_ptr<THelpService> savedHelp_;
  std::unique_ptr<TModuleService> savedModule_;
  std::unique_ptr<TSoundService> savedSound_;
};
