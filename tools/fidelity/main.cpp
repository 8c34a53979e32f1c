// kv_fidelity: composes a corpus with ComposeText, draws each word with the
// glyph outlines and holds it against the same word shaped by HarfBuzz with
// the Nastaliq font the glyph set is made from. `kv_fidelity --help` lists
// the options, their defaults and the build's inputs.
#include "CorpusSummary.h"
#include "FidelityOptions.h"
#include "FontWords.h"
#include "LimitChecks.h"
#include "ResultTables.h"
#include "WordMeasures.h"
#include "WorstWordsSheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ids of the rows kept exactly as designed: the first number of each line.
std::set<int> GivenRows(const std::string& path)
{
    std::set<int> ids;
    if (path.empty())
        return ids;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            ids.insert(std::atoi(line.c_str()));
    return ids;
}

void WriteOutputs(const FidelityOptions& o, const std::vector<WordResult>& all, const std::string& summary)
{
    if (!o.table.empty())
        WriteTable(all, summary, o.table);
    if (!o.letters.empty())
        WriteLetters(all, o.letters);
    if (!o.sheet.empty())
        WriteWorstWordsSheet(all, o.sheet);
}

int Run(const FidelityOptions& o)
{
    const FontWords fontWords(o.font);
    const std::string outlines = ReadFile(o.outlines);
    const std::set<int> given = GivenRows(o.given);
    const std::vector<WordResult> all = MeasureCorpus(fontWords, outlines, given, ReadFile(o.corpus));
    const CorpusSummary summary = Summarise(all);
    const std::string summaryText = SummaryText(summary);
    std::fputs(summaryText.c_str(), stdout);
    WriteOutputs(o, all, summaryText);
    const QStringList broken = BrokenLimits(o, all, summary);
    for (const QString& line : broken)
        std::printf("FAIL: %s\n", line.toUtf8().constData());
    return broken.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    try {
        const FidelityOptions options = ParseFidelityOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(FidelityHelp().c_str(), stdout);
            return 0;
        }
        return Run(options);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "kv_fidelity: %s\n%s", e.what(), FidelityUsage().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv_fidelity: %s\n", e.what());
        return 2;
    }
}
