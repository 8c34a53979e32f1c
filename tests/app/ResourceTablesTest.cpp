/*
 * Checks the application's resource tables against each other. Every accelerator in every table
 * must parse to a single key chord, and no chord may be bound twice. Every item of the document
 * menu that shows a key after a tab must have that same key bound to the same command in the
 * document accelerator table. Keys are compared as QKeySequence text, so two spellings that parse
 * to the same chord compare equal.
 */
#include "platform/ui/Resources.h"
#include "res/ApplicationResources.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QString>

#include <set>
#include <utility>

namespace {

// (key, command) pairs of accelerator table 130, keys in Qt's portable text.
std::set<std::pair<QString, unsigned>> DocumentAccelerators()
{
    std::set<std::pair<QString, unsigned>> keys;
    // Only tables with the document id are kept. Because the result is a set, a pair repeated in
    // the resource counts once.
    for (const AcceleratorTableResource& table : ApplicationResources().accelerators)
        if (table.id == IDR_DOCUMENT_TYPE)
            for (const AcceleratorResource& key : table.keys)
                keys.emplace(QKeySequence(QString::fromStdString(key.keys)).toString(), key.command);
    return keys;
}

} // namespace

TEST(ResourceTablesTest, EveryAcceleratorIsOneKeyAndNoKeyIsBoundTwice)
{
    std::set<QString> seen;
    std::size_t count = 0;
    for (const AcceleratorTableResource& table : ApplicationResources().accelerators)
        for (const AcceleratorResource& key : table.keys) {
            const QKeySequence sequence(QString::fromStdString(key.keys));
            EXPECT_EQ(sequence.count(), 1) << key.keys;
            // The parsed chord's text goes into seen, not the raw string, so two spellings of one
            // chord collide. The insert's second member is false on a repeat.
            EXPECT_TRUE(seen.insert(sequence.toString()).second) << key.keys;
            ++count;
        }
    // The total over all tables is pinned, so adding or removing any binding must change this
    // number too.
    EXPECT_EQ(count, 22u);
}

TEST(ResourceTablesTest, KeyShownInTheDocumentMenuIsTheOneThatRunsTheCommand)
{
    const auto accelerators = DocumentAccelerators();
    int shown = 0;
    for (const MenuResource& menu : ApplicationResources().menus) {
        if (menu.id != IDR_DOCUMENT_TYPE)
            continue;
        for (const PopupResource& popup : menu.popups)
            for (const MenuItemResource& item : popup.items) {
                const QString text = QString::fromStdString(item.text);
                // A key hint follows a tab in the item text, as in "&Save\tCtrl+S". Items without
                // a tab show no key and are skipped.
                const qsizetype tab = text.indexOf(u'\t');
                if (tab < 0)
                    continue;
                ++shown;
                const QString key = QKeySequence(text.mid(tab + 1)).toString();
                // Key and command id must match as a pair, so a hint naming a key that is bound to
                // another command fails.
                EXPECT_TRUE(accelerators.count({key, item.id})) << item.text;
            }
    }
    EXPECT_EQ(shown, 8);
}
