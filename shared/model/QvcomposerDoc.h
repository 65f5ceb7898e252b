#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "interfaces/IQVPressing.h"
#include "model/DesignPage.h"
#include "platform/ComPtr.h"

namespace qv {

// The document of the main program without its windows: the one design page
// of the run, the modified flag and the printing engine kept for the whole run.
// What the windows do around it (recent files, the main frame's commands)
// comes in through the seams below.
class CQvcomposerDoc {
public:
    // Message numbers the document shows.
    static constexpr std::uint32_t kMsgSaveChanges = 9126;
    static constexpr std::uint32_t kMsgNoPrinter = 9135;
    // The message component's methods the document calls.
    enum class MessageKind { Box3, Box6 };
    // Shows a numbered message and returns the answer (Box6: 6 Yes, 7 No, 2 Cancel).
    using MessageFn =
        std::function<std::uint32_t(MessageKind kind, const QString& fileTitle, std::uint32_t id)>;
    // Stands in for the printing engine's IsPrinterInstalled and GetMargins
    // (left, top, right, bottom in millimetres) when set.
    struct PrinterInfo {
        std::function<bool()> isInstalled;
        std::function<void(double*, double*, double*, double*)> margins;
    };

    CQvcomposerDoc();
    ~CQvcomposerDoc();

    CDesignPage m_page;

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    QString GetTitle() const { return m_strTitle; }
    // A new title (a new file) also drops a name set with SetDesignName.
    void SetTitle(const QString& title) {
        m_strTitle = title;
        m_strDesignName.clear();
    }
    // The design's name as the user knows it, for the save prompt: the name
    // set for it (a template's caption in the catalogue), else its file's name
    // without folder and ending, else "Untitled design".
    QString GetDesignName() const;
    void SetDesignName(const QString& name) { m_strDesignName = name; }
    QString GetPathName() const { return m_strPathName; }

    // Title "qvcomposer", path name "noname.lqd"; the page keeps its contents.
    bool OnNewDocument();
    // Empties the page and loads the template; false on any load error (the
    // code is in GetLastLoadCode()), without a message.
    bool OnOpenDocument(const QString& path);
    int GetLastLoadCode() const { return m_nLastLoadCode; }
    // True when nothing is modified; otherwise asks (9126) and saves on "Yes"
    // through the save command; false on "Cancel" or when still modified.
    bool SaveModified();
    // Whether the engine reports an installed printer, asking nobody.
    bool PrinterInstalled() const;
    // True when the engine reports an installed printer; otherwise message 9135,
    // at most once while the printer-warning flag is armed.
    bool PrinterReady();
    // PrinterReady(), then the engine's margins in millimetres (left, top,
    // right, bottom); false without a printer, the values untouched.
    bool GetPrinterMargins(double* left, double* top, double* right, double* bottom);
    // The same without a message: for renders, which never show one.
    bool ReadPrinterMargins(double* left, double* top, double* right, double* bottom);
    // The printable area (page minus margins) or, without a printer, the whole page.
    void SetOutputRectFromPrinter();

    // The hidden developer edits of the loaded template; each saves it back at
    // once and returns the save's code.
    int AddAuxRect(double startX, double startY, double width, double height);
    int AddAuxLine(double startX, double startY, double endX, double endY);
    // Shape = 1 in the first layout item's block; -102 without a label-sheet item.
    int MakeFirstItemRound();

    // --- seams
    IQVPressing* GetPressing() const { return m_pPressing.get(); }
    void SetMessageFn(MessageFn fn) { m_message = std::move(fn); }
    void SetPrinterInfo(PrinterInfo info) { m_printer = std::move(info); }
    // The main window's "save design" command (47342).
    void SetSaveCommand(std::function<void()> fn) { m_saveCommand = std::move(fn); }
    // The application's printer-warning flag (armed at start); the document's own by default.
    void SetPrinterWarningFlag(int* flag) {
        m_pPrinterWarning = flag ? flag : &m_nOwnPrinterWarning;
    }

private:
    std::uint32_t Ask(MessageKind kind, std::uint32_t id);

    ComPtr<IQVPressing> m_pPressing;
    bool m_bModified = false;
    QString m_strTitle;
    QString m_strDesignName;
    QString m_strPathName;
    int m_nLastLoadCode = 0;
    MessageFn m_message;
    PrinterInfo m_printer;
    std::function<void()> m_saveCommand;
    int m_nOwnPrinterWarning = 1;
    int* m_pPrinterWarning = &m_nOwnPrinterWarning;
};

}  // namespace qv
