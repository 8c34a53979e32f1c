#pragma once
// Small fixtures for document tests: prompts answered from a script, a view
// that is only a word list, a scratch folder, and file bytes.
#include "model/DocumentView.h"
#include "model/MyDoc.h"
#include "platform/core/CArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Answers every question from fields the test sets, and records what it was
// asked.
class ScriptedPrompts : public DocumentPrompts {
public:
    Answer saveChangesAnswer = Answer::Cancel;
    std::optional<std::string> dialogPath; // nullopt: the dialog is cancelled
    bool replaceAnswer = false;

    int dialogsShown = 0;
    std::vector<std::string> replaceQuestions;
    std::vector<std::string> errors;
    SaveDialogRequest lastRequest;

    Answer AskSaveChanges(const CString&) override { return saveChangesAnswer; }
    bool AskSavePath(const SaveDialogRequest& request, CString& path) override
    {
        ++dialogsShown;
        lastRequest = request;
        if (!dialogPath)
            return false;
        path = CString::FromUtf8(*dialogPath);
        return true;
    }
    bool ConfirmReplace(const CString& path) override
    {
        replaceQuestions.push_back(path.ToUtf8());
        return replaceAnswer;
    }
    void ReportError(const CString& message) override { errors.push_back(message.ToUtf8()); }
};

// A view that is nothing but its words and its saved flag.
class WordsView : public DocumentView {
public:
    WordsView() = default;
    WordsView(const WordsView&) = delete;
    WordsView& operator=(const WordsView&) = delete;
    ~WordsView() { DestroyWords(words); }

    CArray<Word*, Word*>& GetViewWords() override { return words; }
    bool IsSaved() const override { return saved; }
    void SetSaved(bool value) override { saved = value; }

    CArray<Word*, Word*> words;
    bool saved = true;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("kv-doc-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline Bytes ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends one word of letterCount letters; letter k sits at x = first + k.
inline void AddWord(CArray<Word*, Word*>& words, int letterCount, float first = 0)
{
    auto* word = new Word;
    words.Add(word);
    for (int k = 0; k < letterCount; ++k) {
        auto* letter = new Letters;
        letter->m_glyph = 100 + k;
        letter->m_indexInWord = k;
        letter->m_wordIndex = words.GetUpperBound();
        letter->m_x = first + static_cast<float>(k);
        word->m_letters.Add(letter);
    }
}

// The bytes Serialize stores for these words, through a view holding copies.
inline Bytes StoredBytes(const CArray<Word*, Word*>& words)
{
    WordsView view;
    for (const Word* word : words)
        view.words.Add(CopyWord(*word));
    CMyDoc doc;
    doc.SetView(&view);
    std::ostringstream out(std::ios::binary);
    CArchive ar(out);
    doc.Serialize(ar);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

// The x of every letter, word by word: enough to tell documents apart.
inline std::vector<std::vector<float>> LetterXs(const CArray<Word*, Word*>& words)
{
    std::vector<std::vector<float>> result;
    for (const Word* word : words) {
        result.emplace_back();
        for (const Letters* letter : word->m_letters)
            result.back().push_back(letter->m_x);
    }
    return result;
}
