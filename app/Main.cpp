#include "app/MyApp.h"

#include <cstdio>
#include <string_view>

namespace {

const char kHelp[] =
    "usage: varselind [DOCUMENT.kvel]\n"
    "Starts the editor, with the document open when one is named. Start it in the folder that holds\n"
    "the glyph folder MetaFiles (the build folder; bash scripts/run.sh does so). Its settings are in\n"
    "~/.config/Varselind/Varselind.ini, or under $XDG_CONFIG_HOME. Qt's own options are taken too\n"
    "(-platform NAME, -style NAME, ...).\n"
    "  --help  this text\n";

} // namespace

// The one application object, from static initialisation to process exit.
CMyApp theApp;

int main(int argc, char** argv)
{
    // Answered before Qt starts, which needs a display.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kHelp, stdout);
        return 0;
    }
    return AfxWinMain(argc, argv);
}
