#pragma once
// Basic types of our small class library: event handlers, modal results, message
// dialog kinds, text alignment and panel bevels.
#include <functional>

class QObject;

// An event handler: called with the object whose event fired.
using TNotifyEvent = std::function<void(QObject* Sender)>;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, combined as bits.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
constexpr unsigned mbYesNo = mbYes | mbNo;

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// Close-query handler of a form: CanClose may be set to false to keep the form open.
using TCloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;

// Help command: show the topic of a context number.
constexpr int HELP_CONTEXT = 1;
