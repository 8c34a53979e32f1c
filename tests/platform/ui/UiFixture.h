/*
 * UiTest builds a fresh application for each test and tears it down after: SetUp installs the
 * resource tables and the message box hook before it makes the application, its template and the
 * main frame, and TearDown undoes them in about the reverse order. The template's factories keep
 * the latest frame, view and command object in fixture fields, so tests can reach them after
 * opening a document. The test classes expose their protected message maps through Map() so tests
 * can bind handlers, and the handlers Record makes append to m_log.
 */
#pragma once
// A small application on the framework layer, made of test classes: a main
// frame, a template with a document, a frame and a view, and one command map
// per routing stage that records which stage handled a command. Message
// boxes are captured.
#include "QtTestApplication.h"

#include "platform/core/CDocument.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocumentCommands.h"
#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// kTestMenu serves as the main frame's menu and the program title; kTestDocumentMenu as the
// template's menu, accelerator table and document string.
inline constexpr unsigned kTestMenu = 500;
inline constexpr unsigned kTestDocumentMenu = 501;
inline constexpr unsigned kRouted = 40000; // bound at every stage that the test asks for

// Which stages a test command is bound at, and what they record.
struct RouteLog {
    std::vector<std::string> calls;
};

class TestDocument : public CDocument {
protected:
    // Saving reports success without writing anything, so the save paths in tests touch no file.
    bool DoFileSave() override { return true; }
};

class TestView : public CView {
public:
    CMessageMap& Map() { return MessageMap(); }

protected:
    void OnDraw(CDC* pDC) override { pDC->Painter().fillRect(viewport()->rect(), Qt::white); }
};

class TestChildFrame : public CMDIChildWndEx {
public:
    CMessageMap& Map() { return MessageMap(); }
};

class TestDocumentCommands : public CDocumentCommands {
public:
    using CDocumentCommands::CDocumentCommands;
    CMessageMap& Map() { return MessageMap(); }
};

class TestMainFrame : public CMDIFrameWndEx {
public:
    CMessageMap& Map() { return MessageMap(); }
};

class TestApp : public CWinAppEx {
public:
    CMessageMap& Map() { return MessageMap(); }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(m_configDir.isValid());
        // Each test's settings land in its own temporary folder.
        qputenv("XDG_CONFIG_HOME", m_configDir.path().toUtf8());
        m_resources.menus = {
            {kTestMenu, {{"&File", {{57600, "&New"}}}}},
            {kTestDocumentMenu, {{"&Test", {{kRouted, "Routed"}}}}},
        };
        m_resources.accelerators = {{kTestDocumentMenu, {{"Ctrl+R", kRouted}}}};
        // The second field, TestDoc, is the base of the titles TestDoc1, TestDoc2 and so on that
        // the tests expect.
        m_resources.strings = {{kTestMenu, "Test Program"}, {kTestDocumentMenu, "\nTestDoc\n\n\n\n\n"}};
        AfxSetResourceTables(&m_resources);
        // Every message box is recorded and answered with 1; the earlier hook is kept for TearDown
        // to put back.
        m_previousHook = SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages.push_back(text.toStdString());
            return 1;
        });

        m_app = std::make_unique<TestApp>();
        CMultiDocTemplate::Classes classes;
        classes.createDocument = [] { return std::make_unique<TestDocument>(); };
        // Each factory keeps a pointer to the latest object it made in a fixture field.
        classes.createFrame = [this] { return m_lastFrame = new TestChildFrame; };
        classes.createView = [this] { return m_lastView = new TestView; };
        classes.createDocumentCommands = [this](CDocument& document, CMDIChildWndEx& frame) {
            auto commands = std::make_unique<TestDocumentCommands>(document, frame);
            m_lastDocumentCommands = commands.get();
            return commands;
        };
        m_app->AddDocTemplate(std::make_unique<CMultiDocTemplate>(kTestDocumentMenu, std::move(classes)));
        m_mainFrame = new TestMainFrame;
        ASSERT_TRUE(m_mainFrame->LoadFrame(kTestMenu));
        // Registered as the application's main window; the close test expects this to be cleared
        // when the window goes.
        m_app->m_pMainWnd = m_mainFrame;
        m_mainFrame->show();
    }

    void TearDown() override
    {
        // The frame goes before the application; a test that already closed or deleted it sets
        // m_mainFrame to null, so this delete does nothing.
        delete m_mainFrame;
        m_app.reset();
        // Runs the deleteLater calls queued during teardown before the hook and tables are put
        // back below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageBoxHook(m_previousHook);
        AfxSetResourceTables(nullptr);
    }

    // A handler at a stage that records the stage's name.
    std::function<void()> Record(const std::string& stage)
    {
        // The stage name is captured by value, but the handler still needs the fixture alive for
        // m_log.
        return [this, stage] { m_log.calls.push_back(stage); };
    }

    QTemporaryDir m_configDir;
    ResourceTables m_resources;
    MessageBoxHook m_previousHook;
    std::vector<std::string> m_messages;
    std::unique_ptr<TestApp> m_app;
    // Deleted in TearDown; a test that destroys it itself must set this to null.
    TestMainFrame* m_mainFrame = nullptr;
    TestChildFrame* m_lastFrame = nullptr;
    TestView* m_lastView = nullptr;
    TestDocumentCommands* m_lastDocumentCommands = nullptr;
    RouteLog m_log;
};
