// helpdoc: the user guide's Markdown -> Help_Varselind.pdf, with the shortcut
// table made from the accelerator table; or that table written into the
// guide's Markdown itself.
#include "tools/helpdoc/GuidePdf.h"
#include "tools/helpdoc/ShortcutTable.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const char kUsage[] = "usage: kv_helpdoc <guide.md> <output.pdf>\n"
                      "       kv_helpdoc --write-table <guide.md>\n";
const char kHelp[] =
    "The first writes the PDF, with pictures looked for relative to the guide's folder;\n"
    "the second writes the shortcut table into the guide between its marker lines.\n"
    "Both draw without a window: run them with QT_QPA_PLATFORM=offscreen where there is no display.\n"
    "  --write-table  write the shortcut table into the guide\n"
    "  --help         this text\n";

// The guide's text with today's shortcut table between its markers, or
// nothing (and a message) when the guide cannot be read or has no markers.
std::optional<QString> GuideWithTable(const QString& path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kv_helpdoc: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    std::optional<QString> guide =
        WithShortcutTable(QString::fromUtf8(source.readAll()), ShortcutTableMarkdown(ShortcutRows()));
    if (!guide)
        std::fprintf(stderr, "kv_helpdoc: %s lacks the lines\n%s\n%s\nbetween which the shortcut table goes\n",
                     qPrintable(path), kShortcutTableBegin, kShortcutTableEnd);
    return guide;
}

// Rewrites the guide whole or not at all.
int WriteTable(const QString& path)
{
    const std::optional<QString> guide = GuideWithTable(path);
    if (!guide)
        return 1;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(guide->toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "kv_helpdoc: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

int WritePdf(const QString& guidePath, const QString& pdfPath)
{
    const std::optional<QString> guide = GuideWithTable(guidePath);
    if (!guide)
        return 1;
    const QString folder = QFileInfo(guidePath).absolutePath();
    QStringList missing;
    const QString markdown = PrepareGuideMarkdown(*guide, folder, missing);
    for (const QString& picture : missing)
        std::fprintf(stderr, "kv_helpdoc: picture not taken yet: %s\n", qPrintable(picture));

    // Written beside the output and renamed, so a failure leaves no half-written guide.
    const QString partial = pdfPath + QStringLiteral(".part");
    if (!WriteGuidePdf(markdown, folder, partial)) {
        QFile::remove(partial);
        std::fprintf(stderr, "kv_helpdoc: cannot write %s\n", qPrintable(pdfPath));
        return 1;
    }
    QFile::remove(pdfPath);
    if (!QFile::rename(partial, pdfPath)) {
        std::fprintf(stderr, "kv_helpdoc: cannot write %s\n", qPrintable(pdfPath));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The command line is read before Qt starts, which needs a display or
    // QT_QPA_PLATFORM: asking for help or a wrong command line needs neither.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    const bool writeTable = args.size() == 2 && args[0] == "--write-table";
    if (!writeTable && !(args.size() == 2 && !args[0].starts_with('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString second = QString::fromLocal8Bit(argv[2]);
    return writeTable ? WriteTable(second) : WritePdf(QString::fromLocal8Bit(argv[1]), second);
}
