#include "tools/helpdoc/GuidePdf.h"
#include "tools/helpdoc/ShortcutTable.h"

#include "res/Accelerators.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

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

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The keys in the order of the menu items they run (a command's key shown in
// its menu first), then the toolbar-only command; the pane keys F6 and
// Shift+F6, which do nothing in a window of one pane, are left out.
TEST(ShortcutTable, KeysInMenuOrderLeavingOutKeysThatDoNothing)
{
    const QStringList expected{
        "Ctrl+N", "Ctrl+O", "Ctrl+S",                                            // File
        "Alt+A", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+X", "Shift+Del", "Ctrl+C",      // Edit
        "Ctrl+Ins", "Ctrl+V", "Shift+Ins", "Alt+Z", "Alt+C", "Alt+X", "Ctrl+A",
        "Ctrl+D", "Alt+V", "Alt+B",
        "Ctrl+T", // the main toolbar alone
    };
    QStringList keys;
    for (const ShortcutRow& row : ShortcutRows())
        keys << row.keys;
    EXPECT_EQ(keys.join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString());
}

// Each listed key is one of the accelerator table's, listed once, and named.
TEST(ShortcutTable, ListsEachBoundKeyOnceWithItsName)
{
    std::set<QString> bound;
    for (const AcceleratorResource& key : DocumentAccelerators().keys)
        bound.insert(QString::fromStdString(key.keys));
    std::set<QString> listed;
    for (const ShortcutRow& row : ShortcutRows()) {
        EXPECT_TRUE(bound.contains(row.keys)) << row.keys.toStdString();
        EXPECT_TRUE(listed.insert(row.keys).second) << row.keys.toStdString() << " listed twice";
        EXPECT_FALSE(row.command.isEmpty()) << row.keys.toStdString();
    }
}

// Where a name comes from: the document menu first (mnemonic and key text
// dropped), then the main toolbar.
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
}

namespace {

struct TableInGuideCase {
    const char* why;
    const char* markdown;
    const char* expected; // nullptr: the guide is refused
};
const TableInGuideCase kTableInGuideCases[] = {
    {"an old table is replaced, the text around it kept",
     "# Keys\n<!-- shortcut-table: written by kv_helpdoc --write-table -->\n\n| old |\n\n<!-- end of shortcut-table -->\nAfter\n",
     "# Keys\n<!-- shortcut-table: written by kv_helpdoc --write-table -->\n\n| new |\n\n<!-- end of shortcut-table -->\nAfter\n"},
    {"an empty place is filled",
     "<!-- shortcut-table: written by kv_helpdoc --write-table -->\n<!-- end of shortcut-table -->",
     "<!-- shortcut-table: written by kv_helpdoc --write-table -->\n\n| new |\n\n<!-- end of shortcut-table -->"},
    {"no end line", "<!-- shortcut-table: written by kv_helpdoc --write-table -->\n| old |\n", nullptr},
    {"the end before the beginning",
     "<!-- end of shortcut-table -->\n<!-- shortcut-table: written by kv_helpdoc --write-table -->\n", nullptr},
    {"no marker at all", "# Keys\n", nullptr},
};

} // namespace

TEST(GuideMarkdown, TableGoesBetweenItsMarkerLines)
{
    for (const TableInGuideCase& row : kTableInGuideCases) {
        const std::optional<QString> out = WithShortcutTable(QString::fromUtf8(row.markdown), QStringLiteral("| new |\n"));
        if (!row.expected) {
            EXPECT_FALSE(out) << row.why;
            continue;
        }
        ASSERT_TRUE(out) << row.why;
        EXPECT_EQ(out->toStdString(), row.expected) << row.why;
        EXPECT_EQ(WithShortcutTable(*out, QStringLiteral("| new |\n")), out) << row.why << ": written twice";
    }
}

// The guide in the source tree, which the README links, holds the table the
// accelerator data gives today.
TEST(GuideMarkdown, CommittedGuideHoldsTodaysShortcutTable)
{
    const QString guide = ReadText(QStringLiteral(KV_GUIDE_MD));
    ASSERT_FALSE(guide.isEmpty()) << KV_GUIDE_MD;
    const std::optional<QString> current = WithShortcutTable(guide, ShortcutTableMarkdown(ShortcutRows()));
    ASSERT_TRUE(current) << KV_GUIDE_MD << " lacks the shortcut table's marker lines";
    EXPECT_EQ(current->toStdString(), guide.toStdString())
        << "the shortcut table in " << KV_GUIDE_MD << " is out of date: cmake --build build --target guide_table";
}

TEST(GuideMarkdown, MarksMissingPictures)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
    QFile taken(folder.filePath(QStringLiteral("images/taken.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    QStringList missing;
    const QString out = PrepareGuideMarkdown(
        QStringLiteral("# Pictures\n\n![Taken](images/taken.png)\n![Later](images/later.png)\n"), folder.path(), missing);
    EXPECT_EQ(out, QStringLiteral("# Pictures\n\n![Taken](images/taken.png)\n*[Picture to come: Later]*\n"));
    EXPECT_EQ(missing, QStringList{QStringLiteral("images/later.png")});
}

// The guide the build wrote, read back by an independent reader: every key
// of the table stands on one line with its command, and no key left out of
// the table starts a line.
TEST(GuidePdf, ShortcutTableInThePdfMatchesTheAcceleratorTable)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral(KV_HELP_PDF), QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n');
    auto lineStartsWith = [&](const QString& keys, const QString& command) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.trimmed().startsWith(keys + u' ') && line.contains(command);
        });
    };

    const std::vector<ShortcutRow> rows = ShortcutRows();
    for (const ShortcutRow& row : rows) {
        // The command's first words: a long name may wrap in its cell.
        const QString start = row.command.section(u' ', 0, 2);
        EXPECT_TRUE(lineStartsWith(row.keys, start)) << row.keys.toStdString() << " / " << start.toStdString();
    }
    for (const AcceleratorResource& key : DocumentAccelerators().keys) {
        const QString keys = QString::fromStdString(key.keys);
        if (CommandFor(rows, keys).isEmpty()) {
            EXPECT_FALSE(lineStartsWith(keys, {})) << keys.toStdString() << " is left out of the table";
        }
    }
}
