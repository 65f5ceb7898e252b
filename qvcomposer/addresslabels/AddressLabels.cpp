/*
 * Keeps the address list of the print step and feeds its records to the page view and to printing.
 * Use() loads a list, notes the page's contents generation and hands the view a callback; the view
 * then asks Cell() what each label shows, and ShowRecord() moves the record and redraws. Choose()
 * and Enter() both end in Use(), while Leave() takes the callback back and drops the list. The
 * path of each template's list is kept in the user settings under a hashed key.
 */
#include "AddressLabels.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "AddressListDialog.h"
#include "merge/MergeJob.h"
#include "model/DesignPage.h"
#include "platformui/MessageLayer.h"

namespace {

// Only marked for translation here; Caption() translates it at each call, when the language is
// already installed.
const char* const kCaption = QT_TRANSLATE_NOOP("CAddressLabels", "print");

QString Caption() {
    return QCoreApplication::translate("CAddressLabels", kCaption);
}

QSettings UserSettings() {
    return QSettings(QStringLiteral("tirvan_ag"), QStringLiteral("lumetrion"));
}

}  // namespace

CAddressLabels::CAddressLabels(PageFn page, QWidget* window, std::function<void()> refreshView,
                               ShowCellsFn showCells)
    : m_page(std::move(page)),
      m_pWindow(window),
      m_refresh(std::move(refreshView)),
      m_showCells(std::move(showCells)) {}

// The view's callback holds a pointer to this object, so it is taken back before the object goes.
// Whatever m_showCells reaches must still exist at this point.
CAddressLabels::~CAddressLabels() {
    if (m_filled && m_showCells) m_showCells({});
}

void CAddressLabels::ShowCells(bool on) {
    // Remembered before the reset, so that switching off calls the view only if it had been given
    // content.
    const bool shown = m_filled.has_value();
    m_filled.reset();
    if (on && m_list) {
        m_filled.emplace(*m_list);
        m_filled->collect(m_page());
    }
    if (!m_showCells) return;
    if (m_filled)
        m_showCells(
            [this](const qv::CDesignObject& object, int label) { return Cell(object, label); });
    else if (shown)
        m_showCells({});
}

// Picks the record for one label. Returning the object itself with false leaves it drawn as
// written, which is the answer whenever list, generation or sheet do not fit.
qv::CellObject CAddressLabels::Cell(const qv::CDesignObject& object, int label) {
    const qv::CDesignPage& page = m_page();
    // A page emptied or loaded since: its objects are drawn as they are.
    if (!m_list || !m_filled || page.GetContentsGeneration() != m_generation)
        return {&object, false};
    int rows = 0, cols = 0, first = 0, last = 0;
    double pitchX = 0, pitchY = 0;
    page.GetLabelSheet(&rows, &cols, &pitchX, &pitchY, &first, &last);
    // The page drawn once (labels not arranged): the record shown.
    if (label == 0) return m_filled->cell(object, 0, m_nShown);
    // Multiplied as long long so that large row and column counts cannot overflow int; the limit
    // then makes the cast to int below lossless.
    const long long labels = static_cast<long long>(rows) * cols;
    if (labels < 1 || labels > 1000000) return {&object, false};
    const qv::MergeJob::Sheet sheet =
        qv::MergeJob::sheetOf(int(labels), first, m_list->size(), m_nShown);
    return m_filled->cell(object, label, qv::MergeJob::recordOn(sheet, label));
}

// The path is made absolute first, so a relative and an absolute spelling of the same path share a
// key. The key keeps 16 hex digits, which is 64 bits of the hash.
QString CAddressLabels::SettingsKey(const QString& templatePath) {
    // A hash keeps separators and case of the path out of the key.
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(templatePath).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("AddressLists/") + QString::fromLatin1(hash);
}

// Writes the chosen path even when it then returns false, so callers may use it only after true.
// The list loaded here serves the check and the preview; it is not taken into use.
bool CAddressLabels::Ask(QString* path) {
    qv::MessageLayer::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CAddressLabels", "Choose an address list");
    const QString last = m_strPath.isEmpty() ? m_strFieldsPath : m_strPath;
    request.directory = last.isEmpty() ? QDir::homePath() : QFileInfo(last).absolutePath();
    request.filter = QCoreApplication::translate(
        "CAddressLabels", "Address lists (*.csv *.txt *.tsv *.vcf *.vcard);;All files (*)");
    request.objectName = QString::fromLatin1(kOpenDialogName);
    *path = qv::MessageLayer::getOpenFileName(m_pWindow, request);
    if (path->isEmpty()) return false;
    qv::AddressList list;
    QString error;
    if (!qv::AddressList::load(*path, &list, &error) || list.size() == 0) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            error.isEmpty() ? QCoreApplication::translate("CAddressLabels",
                                                          "The address list holds no address.")
                            : error,
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        return false;
    }
    CAddressListDialog dialog(list, *path, m_pWindow);
    return qv::MessageLayer::runModal(dialog) == QDialog::Accepted;
}

bool CAddressLabels::Choose(const QString& templatePath) {
    QString path;
    return Ask(&path) && Use(path, templatePath);
}

// Stores the path under the same key as Use(), so a later Enter() for this template takes the list
// into use. A list already in use stays, and its fields then decide the result.
bool CAddressLabels::ChooseForFields(const QString& templatePath) {
    QString path;
    if (!Ask(&path)) return false;
    m_strFieldsPath = path;
    if (!templatePath.isEmpty()) UserSettings().setValue(SettingsKey(templatePath), path);
    return !FieldNames(templatePath).isEmpty();
}

QStringList CAddressLabels::FieldNames(const QString& templatePath) {
    if (m_list) return m_list->fields;
    QString path = templatePath.isEmpty()
                       ? QString()
                       : UserSettings().value(SettingsKey(templatePath)).toString();
    // Reached without a template or without a remembered list; the last list chosen for its fields
    // stands in.
    if (path.isEmpty()) path = m_strFieldsPath;
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) return {};
    // Read again only when the file changed.
    if (path != m_fieldsCache.path || file.lastModified() != m_fieldsCache.modified) {
        qv::AddressList list;
        QString error;
        // Stored before loading, with no names: a file that cannot be read is not tried again
        // until its time or the path changes.
        m_fieldsCache = {path, file.lastModified(), {}};
        if (qv::AddressList::load(path, &list, &error)) m_fieldsCache.names = list.fields;
    }
    return m_fieldsCache.names;
}

bool CAddressLabels::Use(const QString& listPath, const QString& templatePath) {
    // Loaded into a local first, so a file that fails leaves the list in use untouched.
    qv::AddressList list;
    QString error;
    if (!qv::AddressList::load(listPath, &list, &error) || list.size() == 0) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            error.isEmpty() ? QCoreApplication::translate("CAddressLabels",
                                                          "The address list holds no address.")
                            : error,
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        return false;
    }
    m_list = std::move(list);
    m_strPath = listPath;
    if (!templatePath.isEmpty()) UserSettings().setValue(SettingsKey(templatePath), listPath);
    // Must be set before the view asks for cells, because Cell() fills nothing while the
    // generations differ.
    m_generation = m_page().GetContentsGeneration();
    ShowCells(true);
    ShowRecord(0);
    return true;
}

// A list already in use is kept. A remembered file that is gone is passed over silently, but one
// that exists and cannot be read brings up the message from Use().
void CAddressLabels::Enter(const QString& templatePath) {
    if (Active() || templatePath.isEmpty()) return;
    const QString remembered = UserSettings().value(SettingsKey(templatePath)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isFile()) Use(remembered, templatePath);
}

// Does not redraw; Clear() adds that. The remembered setting and the path chosen for field names
// both stay.
void CAddressLabels::Leave() {
    ShowCells(false);
    m_list.reset();
    m_strPath.clear();
    m_nShown = 0;
}

void CAddressLabels::Clear() {
    Leave();
    if (m_refresh) m_refresh();
}

void CAddressLabels::ShowRecord(int index) {
    // An empty list would give std::clamp an upper bound below its lower one, which is undefined.
    if (!m_list || m_list->size() == 0) return;
    // Next() and Previous() rely on this to stop at the ends: with 3 records, index 3 becomes 2
    // and -1 becomes 0.
    m_nShown = std::clamp(index, 0, m_list->size() - 1);
    if (m_refresh) m_refresh();
}

// No value means no list is in use and nothing was printed here; a page without a label sheet
// gives Cancelled after the message, so the two cases can be told apart.
std::optional<qv::PrintResult> CAddressLabels::Print(qv::PrintTarget& target,
                                                     const qv::PrintRequest& request,
                                                     int startLabel) {
    if (!m_list) return std::nullopt;
    if (!m_page().HasAdjustmentItem()) {
        qv::MessageLayer::messageBox(
            m_pWindow,
            QCoreApplication::translate("CAddressLabels",
                                        "Address labels need a template made for a label sheet. "
                                        "Choose \"no list\" to print the page as it is."),
            Caption(), qv::MB_OK | qv::MB_ICONWARNING);
        qv::PrintResult refused;
        refused.status = qv::PrintResult::Status::Cancelled;
        return refused;
    }
    const qv::PrintResult result =
        qv::MergeJob::Print(m_page(), target, request, *m_list, startLabel);
    // Keeps the record on view as it was and redraws the page after printing.
    ShowRecord(m_nShown);
    return result;
}
