#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

namespace {

// The filter a dialog passes on, in Qt's form.
QString AskedFilter(const QString& frameworkFilter)
{
    QString asked;
    const FileDialogHook previous = SetFileDialogHook([&](const FileDialogRequest& request) {
        asked = request.filter;
        return std::nullopt;
    });
    CFileDialog(false, {}, {}, 0, frameworkFilter).DoModal();
    SetFileDialogHook(previous);
    return asked;
}

} // namespace

TEST(FileDialogTest, FilterNamesEachPatternOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        // A name that ends with its own patterns keeps them once.
        {"PhotoShop (*.png)|*.png|All Files (*.*)|*.*||", "PhotoShop (*.png);;All Files (*.*)"},
        {"ZenvFile(*.kvel)|*.kvel||", "ZenvFile(*.kvel)"},
        {"Pictures (*.a;*.b)|*.a;*.b||", "Pictures (*.a *.b)"},
        // A name without them, or with other ones, gets the real patterns.
        {"Documents|*.kvel||", "Documents (*.kvel)"},
        {"Pictures (*.png)|*.png;*.emf||", "Pictures (*.png) (*.png *.emf)"},
        {"", ""},
    };
    for (const auto& [framework, qt] : cases)
        EXPECT_EQ(AskedFilter(framework), qt) << framework;
}
