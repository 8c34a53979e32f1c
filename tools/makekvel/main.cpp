// makekvel: a .kvel document from UTF-8 text, composed as typing it would
// (kHelp below).
#include "engine/EngineView.h"
#include "model/MyDoc.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

const char kUsage[] = "usage: makekvel <out.kvel> <text.txt>\n";
const char kHelp[] =
    "Composes the UTF-8 text with the engine and stores it as a .kvel document, the way the editor\n"
    "would after typing it with a right click at the page's top right.\n"
    "  --help  this text\n";

// The engine with no window; the size stays the view's default.
class ComposingView : public CEngineView {
protected:
    // The engine's hooks for scale, redraw and the modified mark do nothing, since there is no
    // window or user edit.
    void UpdateGlyphScale() override {}
    void InvalidateView() override {}
    void MarkDocumentModified() override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The text is read in binary so its UTF-8 bytes reach FromUtf8 unchanged.
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "makekvel: cannot read %s\n", argv[2]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    CMyDoc document;
    ComposingView view;
    // Ties the view to the document before any composing.
    view.OnInitialUpdate(document);
    // Stands in for the right click at the page's top right that kHelp describes, where composed
    // typing starts.
    view.m_contextPoint = {1300.0f, 150.0f};
    // The whole file is composed in a single call.
    view.ComposeText(CString::FromUtf8(text.str()));
    // A failed save ends with exit code 1, the same as an unreadable text file.
    if (!document.OnSaveDocument(CString::FromUtf8(argv[1]))) {
        std::fprintf(stderr, "makekvel: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
