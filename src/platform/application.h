#pragma once
// The application object: title, help file, help requests, and the error display
// through which every event handler runs.
#include <exception>
#include <string>

#include "platform/vcl_types.h"

class TApplication {
 public:
  std::string Title;     // shown as the caption of the application's own message boxes
  std::string HelpFile;  // a bare file name, looked up beside the program, then in share/

  // Passes a help request to the help service with the full path of the help file.
  bool HelpCommand(int Command, long Data);

  // Shows an error as the application's error message: stop icon, OK button, the
  // title as caption, and a full stop added when the message has none.
  void ShowException(const std::exception& error);

  // Runs an event handler; an error raised in it ends the handler and is shown,
  // and the program goes on. No exception leaves this call.
  template <typename Handler>
  void Run(Handler&& handler) noexcept {
    try {
      handler();
    } catch (const std::exception& error) {
      ShowException(error);
    } catch (...) {
      ShowUnknownException();
    }
  }

  // Calls an event handler, if one is assigned, through Run.
  void Fire(const TNotifyEvent& handler, QObject* sender) noexcept;

 private:
  void ShowUnknownException() noexcept;
};

extern TApplication* const Application;

// The message box of the application's errors, with the given text.
void ShowErrorBox(const std::string& message);
