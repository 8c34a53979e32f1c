/*
 * Reads glyph outlines from a text file one line at a time, taking the id and d attributes out of
 * each line and turning the d data into a QPainterPath. ParsePathData drives PathDataReader, a
 * cursor over the string that skips spaces and commas and reads command letters and numbers in
 * turn. A line that fails is recorded as a problem, and reading goes on with the next line.
 */
#include "OutlineText.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace {

// Holds only a reference to the data, so the string must outlive the reader. Every read skips
// separators first.
class PathDataReader {
public:
    explicit PathDataReader(const std::string& data) : m_data(data) {}

    void SkipSeparators()
    {
        while (m_pos < m_data.size() && (std::isspace(static_cast<unsigned char>(m_data[m_pos])) || m_data[m_pos] == ','))
            ++m_pos;
    }
    bool AtEnd()
    {
        SkipSeparators();
        return m_pos >= m_data.size();
    }
    bool AtCommand()
    {
        SkipSeparators();
        return m_pos < m_data.size() && std::isalpha(static_cast<unsigned char>(m_data[m_pos]));
    }
    // Precondition: AtCommand() has just returned true, so the position is in range.
    char Command() { return m_data[m_pos++]; }
    // On a parse failure the position is left where it was. std::from_chars takes no leading '+',
    // so "+5" fails here.
    bool Number(double& value)
    {
        SkipSeparators();
        const char* first = m_data.data() + m_pos;
        const auto [end, error] = std::from_chars(first, m_data.data() + m_data.size(), value);
        if (error != std::errc())
            return false;
        m_pos += static_cast<std::size_t>(end - first);
        return true;
    }
    bool Point(QPointF& point)
    {
        double x = 0;
        double y = 0;
        if (!Number(x) || !Number(y))
            return false;
        point = {x, y};
        return true;
    }

private:
    const std::string& m_data;
    std::size_t m_pos = 0;
};

// The value of attribute `name` in `line`, or empty.
std::string Attribute(const std::string& line, const char* name)
{
    // The leading space keeps an attribute such as "stemid=" from matching "id". The value runs to
    // the next quote, and a missing closing quote gives empty.
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t start = line.find(key);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + key.size();
    const std::size_t end = line.find('"', from);
    return end == std::string::npos ? std::string() : line.substr(from, end - from);
}

} // namespace

bool ParsePathData(const std::string& data, QPainterPath& path)
{
    PathDataReader reader(data);
    // The command carries over from one loop turn to the next, so numbers with no letter before
    // them repeat it: "C" followed by twelve numbers draws two curves. Data that starts with a
    // number reaches default with command 0 and fails.
    char command = 0;
    while (!reader.AtEnd()) {
        if (reader.AtCommand())
            command = reader.Command();
        QPointF a, b, c;
        switch (command) {
        case 'M':
            if (!reader.Point(a))
                return false;
            path.moveTo(a);
            command = 'L'; // further pairs are line-tos
            break;
        case 'L':
            if (!reader.Point(a))
                return false;
            path.lineTo(a);
            break;
        case 'C':
            if (!reader.Point(a) || !reader.Point(b) || !reader.Point(c))
                return false;
            path.cubicTo(a, b, c);
            break;
        case 'Z':
        case 'z':
            path.closeSubpath();
            command = 0; // a number after Z is an error
            break;
        // Relative lowercase commands other than z, and any other letter, end the parse with
        // false.
        default:
            return false;
        }
    }
    return true;
}

OutlineText ReadOutlineText(const std::string& fileName)
{
    OutlineText text;
    std::ifstream in(fileName);
    if (!in) {
        text.problems.push_back("cannot read " + fileName);
        return text;
    }
    std::string line;
    // Every line is counted, skipped ones too, so a problem names the line as it stands in the
    // file.
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        const std::string stem = Attribute(line, "id");
        QPainterPath path;
        if (stem.empty() || !ParsePathData(Attribute(line, "d"), path)) {
            text.problems.push_back(fileName + ":" + std::to_string(lineNumber) + ": not a path this tool reads");
            continue;
        }
        // Nonzero winding fills overlapping contours of the same direction together, where Qt's
        // default odd-even rule would leave their overlap hollow.
        path.setFillRule(Qt::WindingFill);
        // A stem seen twice keeps the later line's path.
        text.paths[stem] = path;
    }
    return text;
}
