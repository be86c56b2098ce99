#pragma once
// Basic types of our small class library: event handlers, modal results, message
// dialog kinds, alignment and the virtual-key codes the program looks at.
#include <functional>

class QObject;

// An event handler: called with the object whose event fired.
using TNotifyEvent = std::function<void(QObject* Sender)>;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, combined as bits.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
constexpr unsigned mbYesNo = mbYes | mbNo;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// State of the Shift, Ctrl and Alt keys during a key press, combined as bits.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

using WORD = unsigned short;

constexpr WORD VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37,
               VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46, VK_F1 = 112;

// Key-down handler of a form: Key may be set to 0 to consume the key.
using TKeyEvent = std::function<void(QObject* Sender, WORD& Key, TShiftState Shift)>;

// Close-query handler of a form: CanClose may be set to false to keep the form open.
using TCloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;

// Help command: show the topic of a context number.
constexpr int HELP_CONTEXT = 1;
