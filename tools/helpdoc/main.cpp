// helpdoc: the user guide's Markdown -> Help_Varselind.pdf, with the shortcut
// table made from the accelerator table.
#include "tools/helpdoc/GuidePdf.h"
#include "tools/helpdoc/ShortcutTable.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kv_helpdoc <guide.md> <output.pdf>\n"
                             "Pictures are looked for relative to the guide's folder.\n");
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kv_helpdoc: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString folder = QFileInfo(args[1]).absolutePath();
    QStringList missing;
    const QString markdown = PrepareGuideMarkdown(QString::fromUtf8(source.readAll()),
                                                  ShortcutTableMarkdown(ShortcutRows()), folder, missing);
    for (const QString& picture : missing)
        std::fprintf(stderr, "kv_helpdoc: picture not taken yet: %s\n", qPrintable(picture));

    // Written beside the output and renamed, so a failure leaves no half-written guide.
    const QString partial = args[2] + QStringLiteral(".part");
    if (!WriteGuidePdf(markdown, folder, partial)) {
        QFile::remove(partial);
        std::fprintf(stderr, "kv_helpdoc: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    QFile::remove(args[2]);
    if (!QFile::rename(partial, args[2])) {
        std::fprintf(stderr, "kv_helpdoc: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
