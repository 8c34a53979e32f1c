#include "tools/helpdoc/GuidePdf.h"
#include "tools/helpdoc/ShortcutTable.h"

#include "res/Accelerators.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const AcceleratorTableResource& DocumentAccelerators()
{
    static const std::vector<AcceleratorTableResource> tables = AcceleratorTable();
    for (const AcceleratorTableResource& table : tables)
        if (table.id == IDR_DOCUMENT_TYPE)
            return table;
    throw std::runtime_error("no accelerator table for the document windows");
}

QString CommandFor(const std::vector<ShortcutRow>& rows, const QString& keys)
{
    for (const ShortcutRow& row : rows)
        if (row.keys == keys)
            return row.command;
    return {};
}

} // namespace

// One row per key, in the table's order, each naming a command.
TEST(ShortcutTable, HasOneNamedRowPerAcceleratorKey)
{
    const std::vector<ShortcutRow> rows = ShortcutRows();
    const AcceleratorTableResource& table = DocumentAccelerators();
    ASSERT_EQ(rows.size(), table.keys.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].keys.toStdString(), table.keys[i].keys);
        EXPECT_FALSE(rows[i].command.isEmpty()) << rows[i].keys.toStdString();
        EXPECT_FALSE(rows[i].command.startsWith(QStringLiteral("Command "))) << rows[i].keys.toStdString();
    }
}

// Where a name comes from: the document menu first (mnemonic and key text
// dropped), then the main toolbar, then the framework's own commands.
TEST(ShortcutTable, NamesCommandsByMenuThenToolbar)
{
    const std::vector<ShortcutRow> rows = ShortcutRows();
    const std::pair<const char*, const char*> cases[] = {
        {"Ctrl+Z", "Edit > Undo"},
        {"Shift+Del", "Edit > Cut"},
        {"Ctrl+O", "File > Open..."},
        {"Ctrl+D", "Edit > Deselect All"}, // the menu text's trailing blank is dropped
        {"Ctrl+T", "Toolbar: ReSize Selected Words"},
    };
    for (const auto& [keys, command] : cases)
        EXPECT_EQ(CommandFor(rows, QString::fromLatin1(keys)).toStdString(), command) << keys;
    EXPECT_TRUE(CommandFor(rows, QStringLiteral("F6")).startsWith(QStringLiteral("Next pane")));
}

TEST(GuideMarkdown, PutsInTheTableAndMarksMissingPictures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
    QFile taken(folder.filePath(QStringLiteral("images/taken.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    QStringList missing;
    const QString out = PrepareGuideMarkdown(QStringLiteral("# Keys\n\n<!-- shortcut-table -->\n\n"
                                                            "![Taken](images/taken.png)\n![Later](images/later.png)\n"),
                                             QStringLiteral("| a | b |\n"), folder.path(), missing);
    EXPECT_EQ(out, QStringLiteral("# Keys\n\n| a | b |\n\n\n![Taken](images/taken.png)\n*[Picture to come: Later]*\n"));
    EXPECT_EQ(missing, QStringList{QStringLiteral("images/later.png")});
}

// The guide the build wrote, read back by an independent reader: every key
// of the accelerator table stands on one line with its command.
TEST(GuidePdf, ShortcutTableInThePdfMatchesTheAcceleratorTable)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral(KV_HELP_PDF), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');

    for (const AcceleratorResource& key : DocumentAccelerators().keys) {
        const QString keys = QString::fromStdString(key.keys);
        const QString command = CommandFor(ShortcutRows(), keys);
        // The command's first words: a long name may wrap in its cell.
        const QString start = command.section(u' ', 0, 2);
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.trimmed().startsWith(keys + u' ') && line.contains(start);
        });
        EXPECT_TRUE(found) << keys.toStdString() << " / " << start.toStdString();
    }
}
