#include "platform/application.h"

#include <QCoreApplication>
#include <QWidget>
#include <stdexcept>

#include "platform/form.h"
#include "platform/services.h"

namespace {
TApplication theApplication;

// Events of a window that is being destroyed reach no handler: its controls are
// going away one by one.
bool WindowIsGoing(QObject* sender) {
  auto* widget = qobject_cast<QWidget*>(sender);
  if (!widget) return false;
  auto* form = dynamic_cast<TForm*>(widget->window());
  return form && form->Destroying();
}
}  // namespace

TApplication* const Application = &theApplication;

bool TApplication::HelpCommand(int Command, long Data) {
  const std::string helpFile = Services::ModuleDirectory() + HelpFile;
  Services::Help().Help(helpFile, Command, Data);
  return true;
}

void ShowErrorBox(const std::string& message) {
  TMessageRequest request;
  request.Text = message;
  if (request.Text.empty() || request.Text.back() != '.') request.Text += '.';
  request.Caption = Application->Title;
  request.Icon = TMsgDlgType::mtError;
  request.Buttons = mbOK;
  try {
    Services::Dialogs().MessageBox(request);
  } catch (...) {
    // The error display itself must never fail the event loop.
  }
}

void TApplication::ShowException(const std::exception& error) {
  ShowErrorBox(error.what());
}

void TApplication::ShowUnknownException() noexcept {
  ShowErrorBox("Unknown error");
}

void TApplication::Fire(const TNotifyEvent& handler, QObject* sender) noexcept {
  if (!handler || WindowIsGoing(sender)) return;
  Run([&] { handler(sender); });
}
