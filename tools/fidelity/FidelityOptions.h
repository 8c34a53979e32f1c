#pragma once
// kv_fidelity's command line.
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct FidelityOptions {
    std::string font, outlines; // the build's font and outline text unless given
    std::string corpus, given, table, sheet, letters;
    // Limits; a negative value is no limit.
    double minMedian = -1, minMean = -1, floor = -1, designedFloor = -1, maxDot = -1, maxShared = -1, minGapShare = -1,
           maxGivenDotMedian = -1, maxJoinGap = -1;
    // The words, as typed, excused from one limit each; allowedShared holds
    // each pair as "word next".
    std::set<std::u16string> allowed, allowedMarks, allowedShared, allowedJoinGaps;
    std::u16string everyForm;
    bool help = false; // --help: nothing else is read
};

// A command line that names an unknown option, lacks a value or the corpus, or gives a value that is not a number where one is wanted.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `args` without the program's name. Throws UsageError.
FidelityOptions ParseFidelityOptions(const std::vector<std::string>& args);

// The one-line usage, ending in a newline.
std::string FidelityUsage();
// Every option with its default, and the inputs of the build.
std::string FidelityHelp();
