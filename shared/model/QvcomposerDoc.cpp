/*
 * Opens a template into the page, settles unsaved changes and fits the page's output rectangle to
 * the printer. Messages and printer queries go first to the callbacks set on the document, and to
 * the components only when those are not set. Setting a title clears a name given by hand, so a
 * caller has to set that name after opening.
 */
#include "model/QvcomposerDoc.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "interfaces/IQVMessageBox.h"
#include "model/AuxLine.h"
#include "model/AuxRect.h"
#include "model/SheetItem.h"
#include "model/TemplateCodes.h"
#include "platform/Components.h"

namespace qv {
CQvcomposerDoc::CQvcomposerDoc() {
    // Without the engine the document works as with no printer installed.
    Components::create(QString::fromLatin1(IQVPressing::kIndependentProgId), m_pPressing);
}

CQvcomposerDoc::~CQvcomposerDoc() = default;

QString CQvcomposerDoc::GetDesignName() const {
    // A name made of blanks counts as unset and falls through to the title.
    if (!m_strDesignName.simplified().isEmpty()) return m_strDesignName.simplified();
    // The title is "qvcomposer - <path>"; "Bester_Papa.lqd" is "Bester Papa".
    static const QString prefix = QStringLiteral("qvcomposer - ");
    QString name;
    // A title without the prefix, such as a new document's, leaves the name empty. Only the last
    // ending is dropped: "a.b.lqd" becomes "a.b".
    if (m_strTitle.startsWith(prefix)) {
        name = QFileInfo(m_strTitle.mid(prefix.size())).completeBaseName();
        name.replace('_', ' ');
        name = name.simplified();
    }
    return name.isEmpty() ? QCoreApplication::translate("CQvcomposerDoc", "Untitled design") : name;
}

bool CQvcomposerDoc::OnNewDocument() {
    SetTitle(QStringLiteral("qvcomposer"));
    m_strPathName = QStringLiteral("noname.lqd");
    m_bModified = false;
    return true;
}

bool CQvcomposerDoc::OnOpenDocument(const QString& path) {
    // The page is emptied first, so a failed load does not bring the old design back, while title,
    // path name and modified flag keep their earlier values.
    m_page.DeleteContents();
    m_nLastLoadCode = m_page.Load(path);
    if (m_nLastLoadCode != TemplateCode::kOk) return false;
    SetTitle(QStringLiteral("qvcomposer - ") + path);
    m_strPathName = path;
    m_bModified = false;
    return true;
}

std::uint32_t CQvcomposerDoc::Ask(MessageKind kind, std::uint32_t id) {
    // The save prompt names the design, not the window.
    const QString fileTitle = GetDesignName();
    if (m_message) return m_message(kind, fileTitle, id);
    ComPtr<IQVMessageBox> box;
    std::uint32_t answer = 0;
    if (failed(Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), box)))
        return answer;
    if (kind == MessageKind::Box6)
        box->DisplayMsgBox6(fileTitle, id, &answer);
    else
        box->DisplayMsgBox3(id, &answer);
    return answer;
}

bool CQvcomposerDoc::SaveModified() {
    if (!m_bModified) return true;
    const std::uint32_t answer = Ask(MessageKind::Box6, kMsgSaveChanges);
    if (answer == IQVMessageBox::kYes) {
        if (m_saveCommand) m_saveCommand();
        // The save command returns nothing, so success shows only in a cleared modified flag. With
        // no command set, Yes ends in false.
        return !m_bModified;
    }
    return answer != IQVMessageBox::kCancel;
}

bool CQvcomposerDoc::PrinterInstalled() const {
    // An absent engine has no printer.
    if (m_printer.isInstalled) return m_printer.isInstalled();
    if (!m_pPressing) return false;
    // Starting at 0 makes a call that fills in nothing read as no printer.
    std::uint32_t result = 0;
    m_pPressing->IsPrinterInstalled(&result);
    return result == 1;
}

bool CQvcomposerDoc::PrinterReady() {
    if (PrinterInstalled()) return true;
    // The flag may be shared through SetPrinterWarningFlag; clearing it then silences the message
    // for its other users too.
    if (*m_pPrinterWarning) {
        Ask(MessageKind::Box3, kMsgNoPrinter);
        *m_pPrinterWarning = 0;
    }
    return false;
}

bool CQvcomposerDoc::GetPrinterMargins(double* left, double* top, double* right, double* bottom) {
    return PrinterReady() && ReadPrinterMargins(left, top, right, bottom);
}

bool CQvcomposerDoc::ReadPrinterMargins(double* left, double* top, double* right, double* bottom) {
    if (!PrinterInstalled()) return false;
    if (m_printer.margins)
        m_printer.margins(left, top, right, bottom);
    else if (m_pPressing)
        m_pPressing->GetMargins(left, top, right, bottom);
    return true;
}

void CQvcomposerDoc::SetOutputRectFromPrinter() {
    const double w = m_page.GetPageWidth(), h = m_page.GetPageHeight();
    double left = 0, top = 0, right = 0, bottom = 0;
    if (GetPrinterMargins(&left, &top, &right, &bottom)) {
        // Margins become edges: a 210 x 297 page with margins 5, 6, 7, 8 gives the rectangle 5, 6,
        // 203, 289.
        m_page.SetOutputRect(left, top, w - right, h - bottom);
    } else {
        m_page.SetOutputRect(0, 0, w, h);
    }
}

int CQvcomposerDoc::AddAuxRect(double startX, double startY, double width, double height) {
    auto rect = std::make_unique<CAuxRect>();
    rect->m_para.Left = startX;
    rect->m_para.Top = startY;
    rect->m_para.LabelWidth = width;
    rect->m_para.LabelHeight = height;
    // The block holds the size and the far edges, which must agree: start 10 and width 50 give
    // Right 60.
    rect->m_para.Right = startX + width;
    rect->m_para.Bottom = startY + height;
    m_page.AddItem(std::move(rect));
    return m_page.Save(m_page.GetPathName());
}

int CQvcomposerDoc::AddAuxLine(double startX, double startY, double endX, double endY) {
    auto line = std::make_unique<CAuxLine>();
    line->m_para.Left = startX;
    line->m_para.Top = startY;
    line->m_para.Right = endX;
    line->m_para.Bottom = endY;
    m_page.AddItem(std::move(line));
    return m_page.Save(m_page.GetPathName());
}

int CQvcomposerDoc::MakeFirstItemRound() {
    CLayoutItem* first = m_page.GetItem(0);
    // The cast below is unchecked: any kind that does not derive from CSheetItem has to be turned
    // away here, as the disc mark is.
    if (!first || first->Kind() == CLayoutItem::kDiscMark) return TemplateCode::kReadFailed;
    static_cast<CSheetItem*>(first)->m_para.Shape = 1;
    return m_page.Save(m_page.GetPathName());
}

}  // namespace qv
