#include "FrameFixture.h"

#include "model/Word.h"

TEST_F(FrameTest, OpensMaximizedWhateverStyleWasAskedFor)
{
    CREATESTRUCT cs{WS_OVERLAPPEDWINDOW};
    CMainFrame frame(m_app->m_appLook);
    ASSERT_TRUE(frame.PreCreateWindow(cs));
    EXPECT_EQ(cs.style, 0x01CF8000u);
    MakeFrame();
    EXPECT_TRUE(m_frame->windowState() & Qt::WindowMaximized);
}

TEST_F(FrameTest, RemembersTheFirstPageSizeFromTheSettings)
{
    MakeFrame();
    EXPECT_EQ(m_frame->m_firstLaunchWidth, 1);
    EXPECT_EQ(m_frame->m_firstLaunchHeight, 1);
    Store(QStringLiteral("qrv/first_launch_width"), 1250);
    Store(QStringLiteral("qrv/first_launch_height"), 700);
    MakeFrame();
    EXPECT_EQ(m_frame->m_firstLaunchWidth, 1250);
    EXPECT_EQ(m_frame->m_firstLaunchHeight, 700);
}

// Without a glyph folder every picture fails, but the names are filled and
// the frame starts.
TEST_F(FrameTest, LoadsTheGlyphCatalogueWithoutGlyphFiles)
{
    MakeFrame();
    const GlyphCatalogue& catalogue = m_frame->GetGlyphCatalogue();
    EXPECT_TRUE(catalogue.HasImages());
    EXPECT_EQ(catalogue.GlyphName(1), "\"aain01");
    ASSERT_NE(catalogue.GlyphImage(1), nullptr);
    EXPECT_NE(catalogue.GlyphImage(1)->GetLastStatus(), ImageStatus::Ok);
    EXPECT_TRUE(catalogue.GlyphOutlines().empty());
}

// The clipboard's words belong to the frame: destroying the frame destroys
// them (the sanitizer build reports a leak otherwise).
TEST_F(FrameTest, FrameDestroysTheClipboardWords)
{
    MakeFrame();
    for (int i = 0; i < 3; ++i) {
        auto* word = new Word;
        word->m_letters.Add(new Letters);
        m_frame->m_clipboardWords.Add(word);
    }
    DestroyFrame();
}
