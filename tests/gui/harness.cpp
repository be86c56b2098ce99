/*
 * Gives each window test its own world: SetUp swaps the process-wide dialog, help, module and
 * sound services for scripted or recording ones and points XDG_STATE_HOME at a temporary folder.
 * It keeps raw pointers to the replacements so tests can script and inspect them. OpenWindow
 * builds the main window and publishes it through w and the global FormZIQMain, and the action
 * helpers drive it with QTest events. TearDown closes the window, checks that no window or script
 * is left over, then restores every saved service and the environment.
 */
#include "harness.h"

#include <QApplication>

#include "core/net_sales.h"
#include "person_input.h"
#include "support/file_bytes.h"

// Scripted answers are used first-in, first-out and the request is recorded either way; with none
// left, only a box offering OK is answered (mrOk), and any other question fails the test and gets
// mrCancel.
int ScriptedDialogs::MessageBox(const TMessageRequest& request) {
  messages.push_back(request);
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  if (request.Buttons & mbOK) return mrOk;
  ADD_FAILURE() << "unexpected question: " << request.Text;
  return mrCancel;
}

// Each call uses one queued entry; a nullopt entry means the user cancels, so the result is false
// and FileName is left as it was.
bool ScriptedDialogs::FileDialog(TFileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (fileNames.empty()) {
    ADD_FAILURE() << "unexpected file dialog";
    return false;
  }
  const std::optional<std::string> answer = fileNames.front();
  fileNames.pop_front();
  if (!answer) return false;
  request.FileName = *answer;
  return true;
}

void WindowTest::SetUp() {
  ASSERT_TRUE(programDir_.isValid() && scratchDir_.isValid() && stateDir_.isValid());
  // The optional tells an unset variable from an empty one, so TearDown can restore either
  // exactly.
  if (qEnvironmentVariableIsSet("XDG_STATE_HOME")) savedStateHome_ = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", stateDir_.path().toUtf8());
  auto scripted = std::make_unique<ScriptedDialogs>();
  // The pointer is taken before the move hands ownership to Services, and it stays usable until
  // TearDown puts the saved service back.
  dialogs = scripted.get();
  savedDialogs_ = Services::SetDialogs(std::move(scripted));
  auto recording = std::make_unique<RecordingHelp>();
  help = recording.get();
  savedHelp_ = Services::SetHelp(std::move(recording));
  // The module names a program inside the test's own program folder, so lookups beside the
  // program, such as the help file, stay in that folder.
  savedModule_ = Services::SetModule(std::make_unique<TModuleAt>(ProgramFolder() + "quillbox"));
  auto recordingSound = std::make_unique<RecordingSound>();
  sound = recordingSound.get();
  savedSound_ = Services::SetSound(std::move(recordingSound));
}

void WindowTest::TearDown() {
  person::EndModalWatches();
  // The main window is closed first so that it does not count as a window left open.
  CloseWindow();
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible()) << "a window was left open: " << top->objectName().toStdString();
  // These checks must come before SetDialogs below, which drops the scripted object that dialogs
  // points at.
  EXPECT_TRUE(dialogs->answers.empty()) << "scripted answers were not used";
  EXPECT_TRUE(dialogs->fileNames.empty()) << "scripted file names were not used";
  Services::SetDialogs(std::move(savedDialogs_));
  Services::SetHelp(std::move(savedHelp_));
  Services::SetModule(std::move(savedModule_));
  Services::SetSound(std::move(savedSound_));
  if (savedStateHome_)
    qputenv("XDG_STATE_HOME", *savedStateHome_);
  else
    qunsetenv("XDG_STATE_HOME");
}

std::string WindowTest::ProgramFolder() const {
  return programDir_.path().toStdString() + "/";
}

std::string WindowTest::StateFolder() const {
  return stateDir_.path().toStdString() + "/";
}

std::string WindowTest::TempPath(const std::string& name) const {
  return scratchDir_.path().toStdString() + "/" + name;
}

void WindowTest::WriteProfile(const std::string& bytes) {
  WriteBytes(ProfilePath(), bytes);
}

// A profile is written only when none exists, so one the test wrote earlier with WriteProfile is
// kept.
TFormZIQMain& WindowTest::OpenWindow(bool withProfile, FileSystem& files) {
  if (withProfile && !QFile::exists(QString::fromStdString(ProfilePath())))
    WriteProfile("[Uploader]\r\nAuthor name=A. Sample\r\nAuthor E-mail=\r\nAuthor URL=\r\n");
  window = std::make_unique<TFormZIQMain>(files);
  w = window.get();
  FormZIQMain = w;
  w->show();
  w->activateWindow();
  // EXPECT rather than ASSERT: the window is still returned if activation times out.
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  return *w;
}

void WindowTest::CloseWindow() {
  window.reset();
  w = nullptr;
  FormZIQMain = nullptr;
}

// A failed ASSERT returns only from this helper; the test itself goes on.
void WindowTest::Click(QWidget* widget) {
  ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not visible";
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void WindowTest::Focus(QWidget* widget) {
  widget->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString() << " takes no focus";
}

void WindowTest::Type(QWidget* widget, const QString& text) {
  if (!widget->hasFocus()) Focus(widget);
  QTest::keyClicks(widget, text);
}

void WindowTest::PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget, key, modifiers);
}

// Presses Next while below the page and Back while above it, each loop stopping once its button is
// disabled; the ASSERT then reports a page that the buttons cannot reach.
void WindowTest::GoToPage(int index) {
  while (w->Notebook->PageIndex() < index && w->NextBtn->isEnabled()) Click(w->NextBtn);
  while (w->Notebook->PageIndex() > index && w->BackBtn->isEnabled()) Click(w->BackBtn);
  ASSERT_EQ(w->Notebook->PageIndex(), index);
}

// The global qualifier is needed because this static member hides the free function of the same
// name.
std::string WindowTest::ReadBytes(const std::string& path) {
  return ::ReadBytes(path);
}

void WindowTest::WriteBytes(const std::string& path, const std::string& bytes) {
  ::WriteBytes(path, bytes);
}
