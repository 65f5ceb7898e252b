/*
 * Connects a merge list to step 6 of the frame: it creates one labels object, registers four
 * commands with their enabling conditions, puts their buttons in the step's bar, and hands
 * callbacks to the frame and the print step. The callbacks share that object by reference, which
 * works because a child object of the frame owns it. The commands that choose or put away a list
 * change it first and then update the print bar and the command states, since both read the list's
 * state. A step listener takes the list up on entering step 6 and gives it up on leaving.
 */
#include "AddressLabelsExtension.h"

#include <memory>

#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include "AddressLabels.h"
#include "ComposerDocument.h"
#include "PrintBar.h"
#include "PrintStep.h"
#include "frame/MainFrame.h"
#include "frame/StepBar.h"
#include "view/DesignView.h"

namespace {

// Keeps the address labels for the frame's lifetime.
class AddressLabelsHolder : public QObject {
public:
    AddressLabelsHolder(std::unique_ptr<CAddressLabels> labels, QObject* parent)
        : QObject(parent), m_labels(std::move(labels)) {}
    CAddressLabels& Labels() { return *m_labels; }

private:
    // Goes with this holder, which the frame deletes as its child, so after the frame's own
    // destructor body has run.
    std::unique_ptr<CAddressLabels> m_labels;
};

}  // namespace

void InstallAddressLabels(CMainFrame& frame, CPrintStep& printStep) {
    using namespace addresslabels;
    CComposerDocument& document = frame.GetDocument();
    CDesignView* view = frame.GetDesignView();
    auto refresh = [view] {
        view->SetDrawMode(qv::DrawMode::RebuildAll);
        view->Refresh(true);
    };
    // The view may go first when the frame closes: it is then left alone.
    auto showCells = [view = QPointer<CDesignView>(view)](qv::CellContent content) {
        if (view) view->SetCellContent(std::move(content));
    };
    // The page is passed as a function and looked up at each use, so the labels hold no reference
    // that a change of page could leave behind.
    auto* holder =
        new AddressLabelsHolder(std::make_unique<CAddressLabels>(
                                    [&document]() -> qv::CDesignPage& { return document.Page(); },
                                    &frame, refresh, showCells),
                                &frame);
    CAddressLabels& labels = holder->Labels();

    QStyle* style = frame.style();
    // QT_TRANSLATE_NOOP only marks a text for the translation files and returns it unchanged, so
    // these entries hold the source texts.
    const CommandSpec specs[] = {
        {ID_ADDRESS_LIST,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "address\nlist")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Commands", "print address labels: one address of a list (CSV or vCard) per label")),
         {},
         style->standardIcon(QStyle::SP_FileDialogContentsView)},
        {ID_PREVIOUS_ADDRESS, QStringLiteral(QT_TRANSLATE_NOOP("Commands", "previous\naddress")),
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "show the previous address of the list")),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp), style->standardIcon(QStyle::SP_ArrowLeft)},
        {ID_NEXT_ADDRESS, QStringLiteral(QT_TRANSLATE_NOOP("Commands", "next\naddress")),
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "show the next address of the list")),
         QKeySequence(Qt::CTRL | Qt::Key_PageDown), style->standardIcon(QStyle::SP_ArrowRight)},
        {ID_NO_ADDRESS_LIST,
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "no\nlist")),
         QStringLiteral(QT_TRANSLATE_NOOP("Commands", "print without the address list")),
         {},
         style->standardIcon(QStyle::SP_DialogCloseButton)},
    };
    // The specs go in before the buttons are made, because AddCommandButton below gets nothing but
    // the id.
    for (const CommandSpec& spec : specs) frame.AddCommand(spec);

    // The list decides how many labels print: the bar's count waits meanwhile.
    auto showListInBar = [&labels, bar = QPointer<CPrintBar>(&printStep.Bar())] {
        // Reads the state afresh, so it has to be called after the list has changed.
        if (bar) bar->SetAddressListInUse(labels.Active());
    };
    auto inStep6 = [&frame] { return frame.GetStep() == 6; };
    // The Active() test also protects the "next" condition below, which follows List() only when
    // this one holds.
    auto withList = [&frame, &labels] { return frame.GetStep() == 6 && labels.Active(); };
    frame.Commands().Add(
        ID_ADDRESS_LIST,
        [&frame, &labels, &document, showListInBar] {
            // If the choice leaves the list as it was, the two calls after it just repeat the
            // current state.
            labels.Choose(document.GetPathName());
            showListInBar();
            frame.UpdateCommandStates();
        },
        inStep6);
    frame.Commands().Add(
        ID_PREVIOUS_ADDRESS, [&labels] { labels.Previous(); },
        [withList, &labels] { return withList() && labels.Shown() > 0; });
    // Shown() counts from 0: with 30 records the last is 29, and 29 + 1 < 30 fails, so "next" is
    // off there, as "previous" is at 0.
    frame.Commands().Add(
        ID_NEXT_ADDRESS, [&labels] { labels.Next(); },
        [withList, &labels] { return withList() && labels.Shown() + 1 < labels.List()->size(); });
    frame.Commands().Add(
        ID_NO_ADDRESS_LIST,
        [&frame, &labels, showListInBar] {
            labels.Clear();
            showListInBar();
            frame.UpdateCommandStates();
        },
        withList);
    if (CStepBar* bar = frame.GetStepBar(6)) {
        for (int id : {ID_ADDRESS_LIST, ID_PREVIOUS_ADDRESS, ID_NEXT_ADDRESS, ID_NO_ADDRESS_LIST}) {
            QToolButton* button = bar->AddCommandButton(id);
            button->setIconSize(QSize(20, 20));
            // The print bar's fields need the room: the arrows and "no list"
            // show their pictures only (their texts stay tooltips and names).
            button->setToolButtonStyle(id == ID_ADDRESS_LIST ? Qt::ToolButtonTextUnderIcon
                                                             : Qt::ToolButtonIconOnly);
        }
    }
    // The text step's "insert field" lists the fields of the template's list.
    FieldSource fields;
    // The path is read at each call, so the fields follow the document's current name.
    fields.names = [&labels, &document] { return labels.FieldNames(document.GetPathName()); };
    fields.choose = [&labels, &document] { return labels.ChooseForFields(document.GetPathName()); };
    frame.SetFieldSource(std::move(fields));
    printStep.SetMergePrint(
        [&labels](qv::PrintTarget& target, const qv::PrintRequest& request, int startLabel) {
            return labels.Print(target, request, startLabel);
        });
    frame.AddStepListener(
        [&frame, &labels, &document, refresh, showListInBar](int oldStep, int newStep) {
            // A call with 6 as both old and new step does neither branch, so a list in use is not
            // entered twice.
            if (newStep == 6 && oldStep != 6) {
                labels.Enter(document.GetPathName());
            } else if (oldStep == 6 && newStep != 6 && labels.Active()) {
                // The list is left before the redraw, so that the view draws without it; with no
                // list in use there is nothing to redraw.
                labels.Leave();
                refresh();
            }
            // Needed after entering too, since Enter can take up a list remembered for the
            // template.
            showListInBar();
            frame.UpdateCommandStates();
        });
}
