#pragma once
// A small opened document built in code for the editing operations: words of
// letters with 10 x 20 boxes, the opened state as the base undo record, and
// views of the words to compare; EditingTest is the same as a test fixture.
#include "DocumentFakeView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

struct EditingDocument {
    // A letter's place and state as the tests compare them.
    using Place = std::tuple<float, float, float, float, bool, bool>; // x, y, markX, markY, deleted, locked
    using Places = std::vector<std::vector<Place>>;

    // Appends a word to the document about to be opened, one letter at each
    // x (top y), with a mark 5 units above each letter.
    void AddWord(std::initializer_list<float> xs, float y = 100)
    {
        auto* word = new Word;
        doc.m_loadedWords.Add(word);
        int index = 0;
        for (const float x : xs) {
            auto* letter = new Letters;
            letter->m_glyph = 1;
            letter->m_size = 0.04f;
            letter->m_metrics.width = 10;
            letter->m_metrics.height = 20;
            letter->m_wordIndex = doc.m_loadedWords.GetUpperBound();
            letter->m_indexInWord = index++;
            letter->m_x = x;
            letter->m_y = y;
            letter->m_hasMark = true;
            letter->m_markGlyph = GlyphIdDot;
            letter->m_markSize = 0.04f;
            letter->m_markX = x;
            letter->m_markY = y - 5;
            word->m_letters.Add(letter);
        }
    }

    // The view's initial update: the built words become the base record.
    void Open()
    {
        doc.m_loadedFromFile = true;
        view.OnInitialUpdate(doc);
    }

    Letters& At(int word, int letter) { return *view.m_words[word]->m_letters[letter]; }

    // Selects whole words the way a word selection leaves them, recorded
    // for undo as every selection command records it.
    void SelectWords(std::initializer_list<int> words)
    {
        for (const int w : words)
            for (Letters* letter : view.m_words[w]->m_letters)
                letter->m_selected = letter->m_markSelected = true;
        view.m_hasSelection = true;
        view.RecordSelection();
    }

    static Places PlacesOf(const CArray<Word*, Word*>& words)
    {
        Places result;
        for (const Word* word : words) {
            result.emplace_back();
            for (const Letters* l : word->m_letters)
                result.back().emplace_back(l->m_x, l->m_y, l->m_markX, l->m_markY, l->m_deleted, l->m_locked);
        }
        return result;
    }
    Places Current() const { return PlacesOf(view.m_words); }
    Places UndoTop() const { return PlacesOf(view.m_undoStack[view.m_undoStack.GetUpperBound()]->m_words); }
    int Snapshots() const { return view.m_undoStack.GetSize(); }

    CMyDoc doc;
    DocumentFakeView view{doc};
};

class EditingTest : public ::testing::Test, public EditingDocument {};
