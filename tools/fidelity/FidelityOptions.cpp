#include "FidelityOptions.h"

#include <QString>

#include <map>
#include <variant>

namespace {

double Number(const std::string& key, const std::string& value)
{
    bool ok = false;
    const double number = QString::fromStdString(value).toDouble(&ok);
    if (!ok)
        throw UsageError(key + " takes a number, not \"" + value + "\"");
    return number;
}

// Where an option's value goes: a path, a number, one more word of a list of
// exceptions, or letters (spaces dropped).
using Field = std::variant<std::string FidelityOptions::*, double FidelityOptions::*,
                           std::set<std::u16string> FidelityOptions::*, std::u16string FidelityOptions::*>;

const std::map<std::string, Field>& ValueOptions()
{
    using O = FidelityOptions;
    static const std::map<std::string, Field> options{
        {"--font", &O::font},
        {"--outlines", &O::outlines},
        {"--corpus", &O::corpus},
        {"--given", &O::given},
        {"--table", &O::table},
        {"--sheet", &O::sheet},
        {"--letters", &O::letters},
        {"--min-median", &O::minMedian},
        {"--min-mean", &O::minMean},
        {"--floor", &O::floor},
        {"--designed-floor", &O::designedFloor},
        {"--max-dot", &O::maxDot},
        {"--max-given-dot-median", &O::maxGivenDotMedian},
        {"--max-shared-ink", &O::maxShared},
        {"--min-gap-share", &O::minGapShare},
        {"--allow", &O::allowed},
        {"--allow-mark", &O::allowedMarks},
        {"--allow-shared", &O::allowedShared},
        {"--every-form", &O::everyForm},
    };
    return options;
}

void Set(FidelityOptions& o, const std::string& key, const Field& field, const std::string& value)
{
    if (const auto path = std::get_if<std::string FidelityOptions::*>(&field))
        o.*(*path) = value;
    else if (const auto number = std::get_if<double FidelityOptions::*>(&field))
        o.*(*number) = Number(key, value);
    else if (const auto words = std::get_if<std::set<std::u16string> FidelityOptions::*>(&field))
        (o.*(*words)).insert(QString::fromUtf8(value).toStdU16String());
    else
        o.*std::get<std::u16string FidelityOptions::*>(field) = QString::fromUtf8(value).remove(' ').toStdU16String();
}

} // namespace

FidelityOptions ParseFidelityOptions(const std::vector<std::string>& args)
{
    FidelityOptions o;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& key = args[k];
        const auto option = ValueOptions().find(key);
        if (option == ValueOptions().end())
            throw UsageError("unknown option " + key);
        if (k + 1 == args.size())
            throw UsageError(key + " needs a value");
        Set(o, key, option->second, args[++k]);
    }
    if (o.font.empty() || o.outlines.empty() || o.corpus.empty())
        throw UsageError("--font, --outlines and --corpus are required");
    return o;
}

std::string FidelityUsage()
{
    return "usage: kv_fidelity --font FILE --outlines FILE --corpus FILE [options]\n";
}
