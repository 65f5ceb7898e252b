#pragma once

#include <cstdint>

#include <QString>

#include "platform/Unknown.h"

// The numbered message service of the suite (component qvnotices).
//
// Callers pass a catalogue number (9001 to 9215) and get back what the user
// pressed. Every member returns S_OK (E_OUTOFMEMORY when a string cannot be
// allocated); the outcome travels in the out-parameter. A number without a
// text in the catalogue shows nothing and answers kNoMessage.
//
// Every dialog runs through qv::MessageLayer::runModal. Its object name is
// "qvnotices-<dialog>-<number>" for messages (e.g. "qvnotices-219-9102"),
// "qvnotices-225" / "qvnotices-224" for password entry / confirmation and
// "qvnotices-223" for the print headline; the properties qvMessageText (the
// message text) and qvDefaultResult (the Enter answer) are set, so a process
// with QV_MESSAGE_LOG logs "dialog:qvnotices-219-9102<TAB><text>" and answers
// by itself. Tests that create this component answer its dialogs with a modal
// handler of qv::ScopedMessageHandler (buttons are named "control<id>").
class IQVMessageBox : public qv::IUnknown {
public:
    static constexpr qv::Guid kIid{"{685026BE-AC68-4DF6-A8C6-5B7BBC84FD10}"};
    // The class QVMessageBox that implements this interface.
    static constexpr qv::Guid kClsid{"{A7E9865B-D106-4A23-8DD0-C46BF3A19EAC}"};
    static constexpr const char* kProgId = "Qvnotices.QVMessageBox.1";
    static constexpr const char* kIndependentProgId = "Qvnotices.QVMessageBox";
    // Type library QVNOTICESLib 1.0 ("qvnotices 1.0 Type Library").
    static constexpr qv::Guid kLibId{"{8FAC2C5B-0481-46CE-8398-077D1567309A}"};

    // Answer for a catalogue number that has no text (no dialog was shown).
    static constexpr std::uint32_t kNoMessage = 0xFFFF;
    // Answer when the dialog could not be created (-1 as an unsigned number).
    static constexpr std::uint32_t kDialogFailed = 0xFFFFFFFFu;
    // Answers of the buttons.
    static constexpr std::uint32_t kOk = 1;      // "OK" or "Yes" of dialog 218
    static constexpr std::uint32_t kCancel = 2;  // "Cancel", "No" of dialog 218, Escape
    static constexpr std::uint32_t kYes = 6;     // "Yes" of the file-title dialog
    static constexpr std::uint32_t kNo = 7;      // "No" of the file-title dialog

    // Members in dispatch-id order (1 to 9).

    // Does nothing; RetVal is not written.
    virtual qv::HRESULT DisplayMsgBox1(const QString& bstrText, const QString& bstrHeadLine,
                                       std::uint32_t dwStyle, std::uint32_t* RetVal) = 0;
    // Yes/No message with the information icon: 1 "Yes", 2 "No" or Escape.
    virtual qv::HRESULT DisplayMsgBox2(std::uint32_t dwID, std::uint32_t* RetVal) = 0;
    // OK message with the error icon: 1 OK, 2 Escape.
    virtual qv::HRESULT DisplayMsgBox3(std::uint32_t dwID, std::uint32_t* RetVal) = 0;
    // OK/Cancel message with the question icon: 1 OK, 2 Cancel or Escape.
    virtual qv::HRESULT DisplayMsgBox4(std::uint32_t dwID, std::uint32_t* RetVal) = 0;
    // OK message (second layout) with the question icon: 1 OK, 2 Escape.
    virtual qv::HRESULT DisplayMsgBox5(std::uint32_t dwID, std::uint32_t* RetVal) = 0;
    // Password entry (at most 10 characters), with a confirmation dialog when
    // bShowConfirmDlg_ is not 0. Result 1 OK, 2 Cancel; bstrPW is set only for OK.
    virtual qv::HRESULT DisplayPWDlg(QString* bstrPW, std::uint32_t* Result,
                                     std::uint32_t bShowConfirmDlg_) = 0;
    // Print headline entry (at most 255 characters) starting with bstrIn_.
    // dwResult 1 OK, 2 Cancel; pbstrOut_ is set only for OK.
    virtual qv::HRESULT DisplayPrintTitleDlg(const QString& bstrIn_, QString* pbstrOut_,
                                             std::uint32_t* dwResult) = 0;
    // Yes/No/Cancel message with the information icon and the file title shown
    // in its own field: 6 "Yes", 7 "No", 2 "Cancel" or Escape.
    virtual qv::HRESULT DisplayMsgBox6(const QString& bstrFileTitle, std::uint32_t dwID,
                                       std::uint32_t* RetVal) = 0;
    // OK message (second layout) with the information icon: 1 OK, 2 Escape.
    virtual qv::HRESULT DisplayMsgBox7(std::uint32_t dwID, std::uint32_t* RetVal) = 0;

protected:
    ~IQVMessageBox() = default;
};
