/*
 * For each letter asked about, lists the forms that no word of the results shows. A letter's form
 * comes only from its position in the word's text: a word of one character is isolated, the first
 * character initial, the last final and any other medial. ClassifyForScan decides which forms each
 * letter is expected to show.
 */
#include "LetterForms.h"

#include "engine/TextScan.h"

#include <set>
#include <utility>

namespace {

enum LetterForm { FormIsolated, FormInitial, FormMedial, FormFinal };

} // namespace

std::vector<std::string> MissingForms(const std::vector<WordResult>& all, const std::u16string& letters)
{
    std::set<std::pair<char16_t, LetterForm>> seen;
    for (const WordResult& r : all)
        for (std::size_t i = 0; i < r.text.size(); ++i) {
            // Depends only on the index in the text, not on whether the neighbouring letters
            // actually join.
            const LetterForm form = r.text.size() == 1 ? FormIsolated
                                    : i == 0           ? FormInitial
                                    : i + 1 == r.text.size() ? FormFinal
                                                             : FormMedial;
            seen.insert({r.text[i], form});
        }
    static const char* const kNames[] = {"isolated", "initial", "medial", "final"};
    std::vector<std::string> missing;
    for (const char16_t letter : letters) {
        // Letters that are neither joining nor non-joining are expected only alone.
        std::vector<LetterForm> forms{FormIsolated};
        if (ClassifyForScan(letter) == ScanClass::Joining)
            forms = {FormIsolated, FormInitial, FormMedial, FormFinal};
        else if (ClassifyForScan(letter) == ScanClass::NonJoining)
            forms = {FormIsolated, FormFinal};
        for (const LetterForm form : forms)
            if (!seen.count({letter, form}))
                missing.push_back(Utf8(std::u16string(1, letter)) + " " + kNames[form]);
    }
    return missing;
}
