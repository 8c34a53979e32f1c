/*
 * Tests the export quality dialog by driving it from inside its own modal loop. WithDialog queues
 * a callback, and the following OnExportQuality call opens the dialog and blocks. The callback
 * finds the slider and label by object name, acts on them, then ends the dialog with Escape or OK.
 * Each test then reads the stored setting back through the fixture.
 */
#include "FrameFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The settings key the dialog reads and writes; tests seed it with Store and check it with Stored.
const QString kQualityKey = QStringLiteral("qrv/exprt_q");

// Runs act on the quality dialog once it is shown; act ends it.
void WithDialog(const std::function<void(QWidget& dialog, QSlider& slider, QLabel& label)>& act)
{
    // A zero timer fires only once the modal loop runs, so WithDialog must be called before
    // OnExportQuality.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* slider = dialog->findChild<QSlider*>(QStringLiteral("slider"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("qualityText"));
        ASSERT_TRUE(slider && label);
        act(*dialog, *slider, *label);
    });
}

void PressOk(QWidget& dialog)
{
    // Buttons are matched by their visible text.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("OK"))
            button->click();
}

} // namespace

TEST_F(FrameTest, ExportQualityLabelFollowsTheThumbAndEscStoresNothing)
{
    CMainFrame& frame = MakeFrame();
    Store(kQualityKey, 300);
    WithDialog([](QWidget& dialog, QSlider& slider, QLabel& label) {
        EXPECT_EQ(label.text(), "300");
        EXPECT_EQ(slider.minimum(), 0);
        EXPECT_EQ(slider.maximum(), 1000);
        slider.setValue(750);
        EXPECT_EQ(label.text(), "750");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Returns after Escape; cancelling leaves the seeded 300 stored.
    frame.OnExportQuality();
    EXPECT_EQ(Stored(kQualityKey).toInt(), 300);
}

TEST_F(FrameTest, ExportQualityOkStoresTheThumbOrKeepsAStoredValueOutsideTheRange)
{
    CMainFrame& frame = MakeFrame();
    // Missing: the dialog opens on 400.
    WithDialog([](QWidget& dialog, QSlider& slider, QLabel& label) {
        EXPECT_EQ(label.text(), "400");
        slider.setValue(900);
        PressOk(dialog);
    });
    frame.OnExportQuality();
    EXPECT_EQ(Stored(kQualityKey).toInt(), 900);

    // 1500 lies above the slider's maximum of 1000; the label still shows 1500, and OK without
    // moving the thumb keeps it.
    Store(kQualityKey, 1500);
    WithDialog([](QWidget& dialog, QSlider& slider, QLabel& label) {
        EXPECT_EQ(label.text(), "1500");
        EXPECT_EQ(slider.value(), 1000) << "the thumb stands at the nearer end";
        PressOk(dialog);
    });
    frame.OnExportQuality();
    EXPECT_EQ(Stored(kQualityKey).toInt(), 1500);
}

TEST_F(FrameTest, ExportQualityNeedsADocumentWindow)
{
    MakeFrame();
    CCmdUI ui(ID_EXPORT_QUALITY);
    // With no document view open, the update handler disables the command and clears its check.
    m_frame->OnUpdateNeedsActiveView(&ui);
    EXPECT_FALSE(ui.IsEnabled());
    EXPECT_EQ(ui.GetCheck(), 0);
}
