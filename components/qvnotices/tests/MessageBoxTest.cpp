/*
 * Tests the message-box component through its interface, from the number passed in to the value
 * returned. Most tests install a handler with onDialog() that receives the finished dialog,
 * inspects or presses it and returns the answer, so no user is needed. Tables of methods, buttons
 * and expected values drive the parameterised tests, while single tests cover the modal loop, the
 * message log, a foreign thread and creation of the component. The counter dialogsShown tells
 * whether a dialog appeared at all.
 */
#include <set>
#include <thread>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MessageCatalogue.h"
#include "NoticesFixture.h"
#include "platform/Components.h"
#include "platformui/DialogStrip.h"

namespace {

// DisplayMsgBox1 is left out because it takes other parameters and shows no dialog; it has a test
// of its own.
enum class Method { Box2, Box3, Box4, Box5, Box6, Box7 };

// The result is also used as a test name, and GoogleTest accepts only letters, digits and
// underscores there.
const char* name(Method m) {
    switch (m) {
        case Method::Box2:
            return "DisplayMsgBox2";
        case Method::Box3:
            return "DisplayMsgBox3";
        case Method::Box4:
            return "DisplayMsgBox4";
        case Method::Box5:
            return "DisplayMsgBox5";
        case Method::Box6:
            return "DisplayMsgBox6";
        case Method::Box7:
            return "DisplayMsgBox7";
    }
    return "?";
}

// Gives the six methods one signature so that tables can choose among them. The file title reaches
// only Box6; the others ignore it.
qv::HRESULT call(IQVMessageBox& box, Method m, std::uint32_t id, std::uint32_t* ret,
                 const QString& fileTitle = QStringLiteral("Karte.lqd")) {
    switch (m) {
        case Method::Box2:
            return box.DisplayMsgBox2(id, ret);
        case Method::Box3:
            return box.DisplayMsgBox3(id, ret);
        case Method::Box4:
            return box.DisplayMsgBox4(id, ret);
        case Method::Box5:
            return box.DisplayMsgBox5(id, ret);
        case Method::Box6:
            return box.DisplayMsgBox6(fileTitle, id, ret);
        case Method::Box7:
            return box.DisplayMsgBox7(id, ret);
    }
    // Reached only for a value outside the enum; the tests expect S_OK, so they would fail on it.
    return qv::E_FAIL;
}

// Zero is free for this use, since the control ids in these tests are 1, 2, 6 and 7.
constexpr int kEscape = 0;  // "press" Escape instead of a button

struct Shape {
    Method method;
    int dialogId;
    int icon;  // of message 9107: 3 question where the dialog asks, else 1 information
    std::vector<std::pair<int, QString>> buttons;  // control id, text
    // This is the control id of the button that Enter presses, and so also the number the call
    // returns for it.
    int defaultResult;
};

// Box5 and Box7 have equal rows except for the method, because both use dialog 221. The first
// button of a row is the one the shape test presses, so for Box6 the call must return 6.
const Shape kShapes[] = {
    {Method::Box2, 218, 3, {{1, "Yes"}, {2, "No"}}, 1},
    {Method::Box3, 219, 1, {{1, "OK"}}, 1},
    {Method::Box4, 220, 3, {{1, "OK"}, {2, "Cancel"}}, 1},
    {Method::Box5, 221, 1, {{1, "OK"}}, 1},
    {Method::Box6, 222, 3, {{6, "Yes"}, {7, "No"}, {2, "Cancel"}}, 6},
    {Method::Box7, 221, 1, {{1, "OK"}}, 1},
};

struct Press {
    Method method;
    int control;  // kEscape for the Escape key
    std::uint32_t expected;
};

// GoogleTest finds these printers by argument-dependent lookup, so they have to stand in the
// namespace of the types they print. Without them a failed case would be shown as raw bytes.
void PrintTo(Method m, std::ostream* os) {
    *os << name(m);
}
void PrintTo(const Shape& s, std::ostream* os) {
    *os << name(s.method) << " dialog " << s.dialogId;
}
void PrintTo(const Press& p, std::ostream* os) {
    *os << name(p.method) << " control " << p.control << " -> " << p.expected;
}

}  // namespace

// WithParamInterface adds the table parameter to the existing fixture, which keeps its component
// and dialog handler.
class MessageBoxPress : public NoticesTest, public ::testing::WithParamInterface<Press> {};

TEST_P(MessageBoxPress, ReturnsTheValueOfTheButton) {
    const Press p = GetParam();
    onDialog([&](QDialog& d) {
        if (p.control == kEscape) {
            // The key goes through the dialog's own handling and ends it by reject(), so result()
            // holds the number that a real Escape would give.
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        }
        return press(d, p.control);
    });
    // The starting value is no possible answer, so a call that leaves the out parameter alone
    // fails the comparison below.
    std::uint32_t ret = 12345;
    EXPECT_EQ(call(*box.get(), p.method, 9126, &ret), qv::S_OK);
    EXPECT_EQ(ret, p.expected);
    EXPECT_EQ(dialogsShown, 1);
}

// Each button of each method appears once, and Escape once per method. Box3, Box5 and Box7 have no
// button with id 2, yet Escape must still give 2 there.
INSTANTIATE_TEST_SUITE_P(
    EveryButton, MessageBoxPress,
    ::testing::Values(Press{Method::Box2, 1, 1}, Press{Method::Box2, 2, 2},
                      Press{Method::Box2, kEscape, 2}, Press{Method::Box3, 1, 1},
                      Press{Method::Box3, kEscape, 2}, Press{Method::Box4, 1, 1},
                      Press{Method::Box4, 2, 2}, Press{Method::Box4, kEscape, 2},
                      Press{Method::Box5, 1, 1}, Press{Method::Box5, kEscape, 2},
                      Press{Method::Box6, 6, 6}, Press{Method::Box6, 7, 7},
                      Press{Method::Box6, 2, 2}, Press{Method::Box6, kEscape, 2},
                      Press{Method::Box7, 1, 1}, Press{Method::Box7, kEscape, 2}));

class MessageBoxShape : public NoticesTest, public ::testing::WithParamInterface<Shape> {};

// Message 9107 is the same for all methods, so differences between the cases come from the
// template alone. The checks run inside the handler, because the dialog no longer exists once the
// call has returned.
TEST_P(MessageBoxShape, ShowsTemplateIconTextAndButtons) {
    const Shape& s = GetParam();
    onDialog([&](QDialog& d) {
        // The name joins template and message number, for example "qvnotices-218-9107", so a
        // dialog can be told apart by its name alone.
        EXPECT_EQ(d.objectName(), QStringLiteral("qvnotices-%1-9107").arg(s.dialogId));
        EXPECT_EQ(d.property("qvDialogId").toInt(), s.dialogId);
        EXPECT_EQ(d.property("qvIconType").toInt(), s.icon);
        EXPECT_EQ(d.property("qvDefaultResult").toInt(), s.defaultResult);
        EXPECT_EQ(d.property("qvMessageText").toString(), *qvnotices::MessageCatalogue::text(9107));
        EXPECT_EQ(d.parentWidget(), nullptr);
        // A framed window titled with the program's name.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("lumetrion"));
        EXPECT_FALSE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(d.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_TRUE(d.isModal());
        EXPECT_FALSE(d.testAttribute(Qt::WA_QuitOnClose));

        auto* text = d.findChild<QLabel*>(QStringLiteral("control204"));
        // The pointer is tested first in these conditions, so a missing control makes the test
        // fail and not crash.
        EXPECT_TRUE(text && text->text() == *qvnotices::MessageCatalogue::text(9107));
        EXPECT_TRUE(text && text->alignment() == Qt::AlignCenter);
        auto* icon = d.findChild<QLabel*>(QStringLiteral("control205"));
        EXPECT_TRUE(icon && !icon->pixmap().isNull());
        auto* strip = d.findChild<qv::DialogStrip*>();
        EXPECT_TRUE(strip && strip->color() == QColor(255, 0, 0));

        // Id and label are joined into one string, such as "control1 Yes", so a label on the wrong
        // button is noticed. Comparing whole sets also catches an extra button; the order of the
        // buttons is not checked.
        std::set<QString> want, got;
        for (const auto& [id, label] : s.buttons)
            want.insert(QStringLiteral("control%1 %2").arg(id).arg(label));
        for (QPushButton* b : d.findChildren<QPushButton*>())
            got.insert(b->objectName() + ' ' + b->text());
        EXPECT_EQ(got, want);
        auto* def = d.findChild<QPushButton*>(QStringLiteral("control%1").arg(s.defaultResult));
        EXPECT_TRUE(def && def->isDefault());
        // Both directions are tested: dialog 222 must have the label for the file title, and the
        // others must not have one.
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("control214")) != nullptr, s.dialogId == 222);
        return press(d, s.buttons.front().first);
    });
    std::uint32_t ret = 0;
    EXPECT_EQ(call(*box.get(), s.method, 9107, &ret), qv::S_OK);
    EXPECT_EQ(ret, std::uint32_t(s.buttons.front().first));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, MessageBoxShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(name(info.param.method)); });

class MessageBoxNumbers : public NoticesTest, public ::testing::WithParamInterface<Method> {};

// Every number of the range and some beyond: a text shows a dialog, no text
// shows nothing and answers 65535.
TEST_P(MessageBoxNumbers, NumberWithoutTextGives65535AndNoDialog) {
    // The handler answers with the default button, which is 1 or 6 in these dialogs and so can't
    // be mistaken for 65535.
    onDialog([](QDialog& d) { return d.property("qvDefaultResult").toInt(); });
    std::vector<std::uint32_t> ids;
    // These are 241 numbers in a row, from below 9001 to above 9215, so both ends of the range and
    // the gaps within it are crossed. Four distant values follow.
    for (std::uint32_t id = 8990; id <= 9230; ++id) ids.push_back(id);
    for (std::uint32_t id : {0u, 9999u, 0xFFFFu, 0xFFFFFFFFu}) ids.push_back(id);
    for (std::uint32_t id : ids) {
        // The counter runs on through the loop, so each number is judged by its increase: one for
        // a text, none for a gap.
        const int before = dialogsShown;
        std::uint32_t ret = 0;
        ASSERT_EQ(call(*box.get(), GetParam(), id, &ret), qv::S_OK);
        // The catalogue itself decides what is expected, so this loop needs no change when a text
        // is added within the range.
        if (qvnotices::MessageCatalogue::text(id)) {
            EXPECT_EQ(dialogsShown, before + 1) << id;
            EXPECT_NE(ret, 65535u) << id;
        } else {
            EXPECT_EQ(dialogsShown, before) << id;
            EXPECT_EQ(ret, 65535u) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, MessageBoxNumbers,
                         ::testing::Values(Method::Box2, Method::Box3, Method::Box4, Method::Box5,
                                           Method::Box6, Method::Box7),
                         [](const auto& info) { return std::string(name(info.param)); });

TEST_F(NoticesTest, DisplayMsgBox1DoesNothing) {
    std::uint32_t ret = 4711;
    EXPECT_EQ(box->DisplayMsgBox1(QStringLiteral("text"), QStringLiteral("head"), 0x24, &ret),
              qv::S_OK);
    EXPECT_EQ(ret, 4711u);
    // A null out pointer succeeds here, while the other message methods refuse it with E_POINTER.
    EXPECT_EQ(box->DisplayMsgBox1(QString(), QString(), 0, nullptr), qv::S_OK);
    EXPECT_EQ(dialogsShown, 0);
}

// Both numbers have a text, so the null pointer is the only reason left for the refusal.
TEST_F(NoticesTest, MissingOutParameterIsRefusedWithoutDialog) {
    EXPECT_EQ(box->DisplayMsgBox2(9107, nullptr), qv::E_POINTER);
    EXPECT_EQ(box->DisplayMsgBox6(QStringLiteral("x"), 9126, nullptr), qv::E_POINTER);
    EXPECT_EQ(dialogsShown, 0);
}

// The exit prompt names the design as text under the question, not in a field.
TEST_F(NoticesTest, FileTitleShowsAsTextAndEscapeGivesCancel) {
    onDialog([](QDialog& d) {
        auto* title = d.findChild<QLabel*>(QStringLiteral("control214"));
        EXPECT_TRUE(title);
        // EXPECT_TRUE goes on after a failure, so the pointer is tested again. ASSERT_TRUE can't
        // be used in this lambda, because it returns without a value.
        if (title) {
            EXPECT_EQ(title->text(), QStringLiteral("Geburtstag"));
            EXPECT_EQ(title->textFormat(), Qt::PlainText);
            EXPECT_FALSE(title->isHidden());
        }
        EXPECT_TRUE(d.findChildren<QLineEdit*>().isEmpty());
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    std::uint32_t ret = 0;
    EXPECT_EQ(box->DisplayMsgBox6(QStringLiteral("Geburtstag"), 9126, &ret), qv::S_OK);
    EXPECT_EQ(ret, 2u);
}

TEST_F(NoticesTest, FileTitleMinusOneMeansNone) {
    onDialog([](QDialog& d) {
        auto* title = d.findChild<QLabel*>(QStringLiteral("control214"));
        // The label exists even without a title, but it is empty and hidden, so nothing of the
        // "-1" reaches the user.
        EXPECT_TRUE(title && title->text().isEmpty() && title->isHidden());
        return press(d, 7);
    });
    std::uint32_t ret = 0;
    EXPECT_EQ(box->DisplayMsgBox6(QStringLiteral("-1"), 9126, &ret), qv::S_OK);
    EXPECT_EQ(ret, 7u);
}

// The icon tells what the message is: a question where the dialog asks, else
// an error for a failure, a warning for something missing, information otherwise
// ("Printing error" through an OK dialog shows the error icon, not a question mark).
TEST_F(NoticesTest, IconMatchesTheMessage) {
    // Message 9113 appears twice: through Box5 it must show the error icon (2), through Box4 the
    // question icon (3). This shows that a template which asks overrides the kind of the message.
    const struct {
        Method method;
        std::uint32_t id;
        int icon;  // 1 information, 2 error, 3 question, 4 warning
        QStyle::StandardPixmap picture;
    } cases[] = {
        {Method::Box5, 9113, 2, QStyle::SP_MessageBoxCritical},     // printing error
        {Method::Box3, 9116, 2, QStyle::SP_MessageBoxCritical},     // error loading a file
        {Method::Box3, 9135, 4, QStyle::SP_MessageBoxWarning},      // no printer
        {Method::Box5, 9152, 4, QStyle::SP_MessageBoxWarning},      // nothing selected
        {Method::Box7, 9138, 1, QStyle::SP_MessageBoxInformation},  // deleting finished
        {Method::Box5, 9105, 1, QStyle::SP_MessageBoxInformation},  // how to select
        {Method::Box2, 9139, 3, QStyle::SP_MessageBoxQuestion},     // save the layout?
        {Method::Box6, 9126, 3, QStyle::SP_MessageBoxQuestion},     // save the design?
        {Method::Box4, 9113, 3, QStyle::SP_MessageBoxQuestion},     // OK/Cancel asks
    };
    for (const auto& c : cases) {
        // Zero is no valid icon number, so a handler that never ran is noticed. The images are
        // copied out of the dialog for the same reason of lifetime: they are compared after it is
        // gone.
        int icon = 0;
        QImage shown, expected;
        onDialog([&](QDialog& d) {
            icon = d.property("qvIconType").toInt();
            auto* label = d.findChild<QLabel*>(QStringLiteral("control205"));
            if (label) shown = label->pixmap().toImage();
            // The expected picture comes from the dialog's own style at 32 pixels, so the
            // comparison holds on whatever platform style the test runs with.
            expected = d.style()->standardIcon(c.picture, nullptr, &d).pixmap(32).toImage();
            return d.property("qvDefaultResult").toInt();
        });
        std::uint32_t ret = 0;
        ASSERT_EQ(call(*box.get(), c.method, c.id, &ret), qv::S_OK);
        EXPECT_EQ(icon, c.icon) << name(c.method) << ' ' << c.id;
        EXPECT_FALSE(shown.isNull()) << c.id;
        // Both images are brought to one pixel format first, since images of different formats may
        // count as unequal even when they look the same.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << name(c.method) << ' ' << c.id;
    }
}

// The real modal loop, with no window of the program open: Enter presses the
// default button, Escape ends with 2.
TEST_F(NoticesTest, RealModalLoopWithoutMainWindow) {
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    struct Case {
        Method method;
        Qt::Key key;
        std::uint32_t expected;
    };
    // Enter gives 1 for Box2 and Box4 but 6 for Box6, whose Yes button has another id. Escape
    // gives 2 even for Box3, which has only OK.
    const Case cases[] = {{Method::Box2, Qt::Key_Return, 1}, {Method::Box2, Qt::Key_Escape, 2},
                          {Method::Box6, Qt::Key_Return, 6}, {Method::Box6, Qt::Key_Escape, 2},
                          {Method::Box3, Qt::Key_Escape, 2}, {Method::Box4, Qt::Key_Return, 1}};
    for (const Case& c : cases) {
        bool wasShownModal = false;
        onDialog([&](QDialog& d) {
            // The timer is set before exec() and fires once the dialog's own event loop is
            // running; a key sent directly here would come before that loop. With the dialog as
            // its context, the timer is dropped if the dialog goes first.
            QTimer::singleShot(0, &d, [&] {
                QWidget* active = QApplication::activeModalWidget();
                wasShownModal = active == &d && d.isVisible();
                // The key goes to the window that is modal at that moment. If there is none it
                // still goes to the dialog, so exec() can end and the failure shows in
                // wasShownModal.
                QTest::keyClick(active ? active : &d, c.key);
            });
            // The handler runs the loop itself and passes on what done() was given, so the call
            // returns the number of a real key press.
            return d.exec();
        });
        std::uint32_t ret = 0;
        EXPECT_EQ(call(*box.get(), c.method, 9139, &ret), qv::S_OK);
        EXPECT_EQ(ret, c.expected) << name(c.method) << " key " << c.key;
        EXPECT_TRUE(wasShownModal) << name(c.method);
    }
}

// A process started with QV_MESSAGE_LOG answers by itself and leaves a line
// per dialog with its number and text.
TEST_F(NoticesTest, MessageLogAnswersWithTheDefaultButton) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("messages.log"));
    // The variable belongs to the whole process, so it is unset after the block; later tests would
    // otherwise be answered through the log too.
    qputenv("QV_MESSAGE_LOG", log.toLocal8Bit());
    {
        // Empty handlers take the place of the fixture's for this block, so the dialogs are
        // answered by the log and not by a test handler.
        qv::ScopedMessageHandler noHandlers({}, {});
        std::uint32_t r3 = 0, r6 = 0, r2 = 0, r9999 = 0;
        box->DisplayMsgBox3(9102, &r3);
        box->DisplayMsgBox6(QStringLiteral("a.lqd"), 9126, &r6);
        box->DisplayMsgBox2(9139, &r2);
        // Number 9999 has no text and leaves no line, so the four calls must produce exactly three
        // lines.
        box->DisplayMsgBox2(9999, &r9999);
        EXPECT_EQ(r3, 1u);
        EXPECT_EQ(r6, 6u);
        EXPECT_EQ(r2, 1u);
        EXPECT_EQ(r9999, 65535u);
    }
    qunsetenv("QV_MESSAGE_LOG");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // A line is "dialog:" with the object name, a tab and then the text. Only the first is
    // compared in full; for the others the start is enough to prove template, number and order.
    EXPECT_EQ(lines[0], QStringLiteral("dialog:qvnotices-219-9102\tvesko's lumetrion does not run "
                                       "with a resolution of less than 800x600 pixels. Please "
                                       "change the displaysettings of your PC."));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("dialog:qvnotices-222-9126\t")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("dialog:qvnotices-218-9139\t")));
}

// Off the widget thread no dialog can be built: the message goes through the
// message layer's plain message box instead, and the number mapping holds.
TEST_F(NoticesTest, OffTheWidgetThreadTheMessageLayerAnswers) {
    std::vector<QString> seen;
    qv::ScopedMessageHandler messages(
        [&](const qv::MessageRequest& r) {
            seen.push_back(r.text);
            // The handler notes the text and gives the default answer of the request, which for a
            // Yes/No box is the code for Yes.
            return r.defaultAnswer();
        },
        {});
    std::uint32_t r2 = 0, r6 = 0, r9999 = 0;
    std::thread worker([&] {
        box->DisplayMsgBox2(9107, &r2);
        box->DisplayMsgBox6(QStringLiteral("a"), 9126, &r6);
        box->DisplayMsgBox2(9999, &r9999);
    });
    // The results and the list are read only after the worker has ended, so they need no lock.
    worker.join();
    // Box2 must turn the Yes of the message box into 1, while Box6 passes it on as 6. The number
    // without text is answered before the message layer is asked, which is why two texts are seen
    // for three calls.
    EXPECT_EQ(r2, 1u);
    EXPECT_EQ(r6, 6u);
    EXPECT_EQ(r9999, 65535u);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], *qvnotices::MessageCatalogue::text(9107));
}

// What a user sees: the screenshots land in <build>/screenshots.
TEST_F(NoticesTest, ScreenshotsOfTheMessageDialogs) {
    struct Shot {
        Method method;
        std::uint32_t id;
    };
    // There is one picture per method. Box5 and Box7 share dialog 221 but show different messages,
    // so their files get different names and neither overwrites the other.
    const Shot shots[] = {{Method::Box2, 9139}, {Method::Box3, 9102}, {Method::Box4, 9107},
                          {Method::Box5, 9108}, {Method::Box6, 9126}, {Method::Box7, 9215}};
    for (const Shot& s : shots) {
        onDialog([&](QDialog& d) {
            // The dialog is shown and its pending events are handled first, so that the layout has
            // settled before the picture is taken and the label is measured.
            d.show();
            QApplication::processEvents();
            const QImage img = d.grab().toImage();
            EXPECT_TRUE(img.save(screenshotDir() + '/' + d.objectName() + ".png"));
            // The strip is pure red at its top, the text fits its label.
            EXPECT_EQ(img.pixelColor(5, 3), QColor(255, 0, 0));
            // A wrapped text needs more height the narrower its label is. If the label were lower
            // than the height needed for its actual width, lines would be cut off.
            auto* text = d.findChild<QLabel*>(QStringLiteral("control204"));
            EXPECT_TRUE(text && text->height() >= text->heightForWidth(text->width()))
                << d.objectName().toStdString();
            // The handler must still give an answer; the default button ends each dialog, whatever
            // template it has.
            return press(d, d.property("qvDefaultResult").toInt());
        });
        std::uint32_t ret = 0;
        EXPECT_EQ(call(*box.get(), s.method, s.id, &ret, QStringLiteral("Geburtstagskarte.lqd")),
                  qv::S_OK);
    }
}

// Callers create the component by class identifier as well as by ProgID.
TEST_F(NoticesTest, CreatedByClassIdentifierAndVersionIndependentProgId) {
    // Each way of creation fills its own pointer, so a failure of one is not hidden by the other.
    qv::ComPtr<IQVMessageBox> byClsid, byProgId;
    EXPECT_EQ(qv::Components::create(IQVMessageBox::kClsid, byClsid), qv::S_OK);
    EXPECT_EQ(
        qv::Components::create(QString::fromLatin1(IQVMessageBox::kIndependentProgId), byProgId),
        qv::S_OK);
    EXPECT_TRUE(byClsid && byProgId);
    std::uint32_t ret = 0;
    // A number without text is answered without a dialog, so this proves that the created object
    // works without a handler being installed.
    EXPECT_EQ(byClsid->DisplayMsgBox2(9999, &ret), qv::S_OK);
    EXPECT_EQ(ret, 65535u);
}
