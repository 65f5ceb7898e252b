// qvcomposer read through the accessibility bus (AT-SPI), as a screen reader
// reads it: the program runs on an X server of its own with a private session
// bus and the desktop's accessibility bus launcher, and the test walks the
// tree the program registers there.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "AccessibilityBus.h"
#include "AtspiTree.h"
#include "CatalogueFixture.h"
#include "TempInstallation.h"
#include "XvfbServer.h"

namespace {

using qv::testing::TempInstallation;
using Nodes = std::vector<AtspiTree::Node>;

constexpr int kWaitMs = 60000;

// Roles a user operates: each must say what it is.
const QStringList kNamedRoles = {QStringLiteral("push button"),  QStringLiteral("list item"),
                                 QStringLiteral("page tab"),     QStringLiteral("check box"),
                                 QStringLiteral("radio button"), QStringLiteral("combo box"),
                                 QStringLiteral("spin button"),  QStringLiteral("list")};

std::string Describe(const Nodes& nodes) {
    std::string out;
    for (const AtspiTree::Node& n : nodes)
        if (n.Has(AtspiTree::kShowing))
            out += (n.role + QStringLiteral(" '") + n.name + QStringLiteral("' in ") +
                    (n.parent >= 0
                         ? nodes[n.parent].role + QStringLiteral(" '") + nodes[n.parent].name + '\''
                         : QStringLiteral("the application")) +
                    '\n')
                       .toStdString();
    return out;
}

// The object of that role and name, a showing one where there are several
// (each step's bar has its own "continue").
const AtspiTree::Node* Find(const Nodes& nodes, const QString& role, const QString& name) {
    const AtspiTree::Node* found = nullptr;
    for (const AtspiTree::Node& n : nodes)
        if (n.role == role && n.name == name && (!found || n.Has(AtspiTree::kShowing))) found = &n;
    return found;
}

// The list whose items are the design's objects.
int PageList(const Nodes& nodes) {
    for (const AtspiTree::Node& n : nodes)
        if (n.role == QLatin1String("list item") && n.name.startsWith(QLatin1String("Text: ")) &&
            n.parent >= 0 && nodes[n.parent].role == QLatin1String("list"))
            return n.parent;
    return -1;
}

class AtspiTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* needed : {"qvcomposer", "qvsettings.so", "qvnotices.so"})
            if (!QFile::exists(TempInstallation::built(QString::fromLatin1(needed))))
                GTEST_SKIP() << needed << " is not built";
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        x = std::make_unique<XvfbServer>(1280, 1024, 24);
        ASSERT_TRUE(x->IsRunning()) << x->Error().toStdString();
        bus = std::make_unique<AccessibilityBus>(x->Display());
        if (!bus->IsRunning())
            GTEST_SKIP() << "the accessibility bus cannot start: " << bus->Error().toStdString();
        ASSERT_TRUE(fixture.HasMessages());
        ASSERT_TRUE(fixture.Installation().registerComponent(
            TempInstallation::built(QStringLiteral("qvsettings.so"))));
        tree = std::make_unique<AtspiTree>(bus->Address());
        ASSERT_TRUE(tree->IsConnected());
    }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(5000)) {
                program.kill();
                program.waitForFinished(5000);
            }
        }
        tree.reset();
        bus.reset();
        x.reset();
    }

    void Start(const QStringList& args) {
        QProcessEnvironment env = bus->Environment();
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("QV_MACHINE_REGISTRY"), fixture.Installation().registryFile());
        env.insert(QStringLiteral("QV_MESSAGE_LOG"), home.filePath(QStringLiteral("messages.log")));
        env.insert(QStringLiteral("QV_LANGUAGE"), QStringLiteral("C"));
        // Never left behind, whatever happens to the test.
        env.insert(QStringLiteral("QV_EXIT_AFTER_MS"), QString::number(3 * kWaitMs));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TempInstallation::built(QStringLiteral("qvcomposer")), args);
        ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    }

    // Walks the program's tree until `ready` holds for it (the program has
    // started and built its windows), or the wait runs out.
    Nodes WalkUntil(const std::function<bool(const Nodes&)>& ready) {
        QElapsedTimer clock;
        clock.start();
        Nodes nodes;
        while (clock.elapsed() < kWaitMs && program.state() == QProcess::Running) {
            const QString app = tree->FindApplication(QStringLiteral("qvcomposer"));
            if (!app.isEmpty()) {
                nodes = tree->Walk(app);
                if (ready(nodes)) return nodes;
            }
            QThread::msleep(300);
        }
        return nodes;
    }

    // Nothing inside a hidden object is announced as showing.
    static void ExpectHiddenStaysHidden(const Nodes& nodes) {
        for (const AtspiTree::Node& n : nodes) {
            if (n.Has(AtspiTree::kShowing) && n.parent >= 0) {
                const AtspiTree::Node& parent = nodes[n.parent];
                // Qt itself reports the rows of a closed combo box's list as
                // showing; the list around them says it is not.
                if (parent.parent >= 0 && nodes[parent.parent].role == QLatin1String("combo box"))
                    continue;
                EXPECT_TRUE(parent.Has(AtspiTree::kShowing))
                    << n.role.toStdString() << " '" << n.name.toStdString() << "' shows in hidden "
                    << parent.role.toStdString() << " '" << parent.name.toStdString() << "'";
            }
        }
    }

    // Every object a user operates that is showing has a name.
    static void ExpectNamed(const Nodes& nodes) {
        for (const AtspiTree::Node& n : nodes) {
            if (n.Has(AtspiTree::kShowing) && kNamedRoles.contains(n.role)) {
                EXPECT_FALSE(n.name.trimmed().isEmpty())
                    << n.role.toStdString() << " without a name under '"
                    << (n.parent >= 0 ? nodes[n.parent].name.toStdString() : std::string()) << "'";
            }
        }
    }

    QTemporaryDir home;
    CatalogueFixture fixture;
    std::unique_ptr<XvfbServer> x;
    std::unique_ptr<AccessibilityBus> bus;
    std::unique_ptr<AtspiTree> tree;
    QProcess program;
};

// Step 1: the catalogue is a list of named categories, showing; the step's
// buttons are named push buttons.
TEST_F(AtspiTreeTest, TheCatalogueListsItsCategoriesByName) {
    Start({});
    const Nodes nodes = WalkUntil([](const Nodes& n) {
        const AtspiTree::Node* cell =
            Find(n, QStringLiteral("list item"), QStringLiteral("Einladungen"));
        return cell && cell->Has(AtspiTree::kShowing);
    });
    const AtspiTree::Node* first =
        Find(nodes, QStringLiteral("list item"), QStringLiteral("Einladungen"));
    ASSERT_NE(first, nullptr) << Describe(nodes);
    ASSERT_GE(first->parent, 0);
    EXPECT_EQ(nodes[first->parent].role, "list");
    int cells = 0;
    for (const AtspiTree::Node& n : nodes)
        if (n.parent == first->parent) {
            ++cells;
            EXPECT_EQ(n.role, "list item");
            EXPECT_TRUE(n.Has(AtspiTree::kShowing)) << n.name.toStdString();
            EXPECT_FALSE(n.name.isEmpty());
            EXPECT_FALSE(n.name.endsWith(QLatin1String(".lqd"))) << n.name.toStdString();
        }
    EXPECT_EQ(cells, 7) << Describe(nodes);
    for (const char* category : {"Leere Seite", "Kalender", "Eigene Vorlagen", "Fototassen"})
        EXPECT_NE(Find(nodes, QStringLiteral("list item"), QString::fromUtf8(category)), nullptr)
            << category;
    const AtspiTree::Node* next =
        Find(nodes, QStringLiteral("push button"), QStringLiteral("continue"));
    ASSERT_NE(next, nullptr) << Describe(nodes);
    EXPECT_TRUE(next->Has(AtspiTree::kShowing));
    ExpectNamed(nodes);
    ExpectHiddenStaysHidden(nodes);
}

// Step 3 with a design: the page is a list whose items are the design's
// objects, named and described in millimetres; the step's buttons are named;
// the hidden catalogue's cells are not announced as showing.
TEST_F(AtspiTreeTest, ThePageListsTheDesignsObjects) {
    Start({fixture.Path(QStringLiteral("qvdata/drv/userdrv/Brief.lqd"))});
    const Nodes nodes = WalkUntil([](const Nodes& n) { return PageList(n) >= 0; });
    const int page = PageList(nodes);
    ASSERT_GE(page, 0) << "no page list with a text in:\n" << Describe(nodes);
    EXPECT_TRUE(nodes[page].Has(AtspiTree::kShowing));
    EXPECT_FALSE(nodes[page].name.isEmpty());
    const AtspiTree::Node* text =
        Find(nodes, QStringLiteral("list item"), QStringLiteral("Text: Brief"));
    ASSERT_NE(text, nullptr) << Describe(nodes);
    EXPECT_EQ(text->parent, page);
    EXPECT_TRUE(text->description.contains(QLatin1String("mm"))) << text->description.toStdString();
    for (const char* button : {"back", "continue", "Exit"}) {
        const AtspiTree::Node* b =
            Find(nodes, QStringLiteral("push button"), QString::fromUtf8(button));
        EXPECT_TRUE(b && b->Has(AtspiTree::kShowing)) << button << '\n' << Describe(nodes);
    }
    // The catalogue's cells are there but not showing.
    for (const AtspiTree::Node& n : nodes) {
        if (n.name == QLatin1String("Einladungen")) {
            EXPECT_FALSE(n.Has(AtspiTree::kShowing)) << n.role.toStdString();
        }
    }
    ExpectNamed(nodes);
    ExpectHiddenStaysHidden(nodes);
}

}  // namespace
