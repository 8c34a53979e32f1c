// Running out of memory in the middle of a snapshot, an undo or a redo must
// leave the words and both stacks as they were. The test program's global
// operator new and the word arena's gate count allocations together and fail
// the n-th on request; they are off otherwise. Sanitizer builds own operator
// new themselves, so there the test is skipped.
#include "DocumentFakeView.h"
#include "model/WordArena.h"
#include "tests/model/DocumentTestSupport.h"

#include <cstdlib>
#include <functional>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KV_OWN_OPERATOR_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_OWN_OPERATOR_NEW 0
#endif
#endif
#ifndef KV_OWN_OPERATOR_NEW
#define KV_OWN_OPERATOR_NEW 1
#endif

namespace {
long g_allocationsBeforeFailure = -1; // -1: never fail

// Counts one allocation; false for the one that is to fail.
bool NextAllocationSucceeds()
{
    if (g_allocationsBeforeFailure == 0) {
        g_allocationsBeforeFailure = -1;
        return false;
    }
    if (g_allocationsBeforeFailure > 0)
        --g_allocationsBeforeFailure;
    return true;
}

int g_arenaFailures = 0;

bool NextArenaAllocationSucceeds()
{
    const bool succeeds = NextAllocationSucceeds();
    g_arenaFailures += succeeds ? 0 : 1;
    return succeeds;
}
} // namespace

#if KV_OWN_OPERATOR_NEW
void* operator new(std::size_t size)
{
    if (!NextAllocationSucceeds())
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {

struct ViewState {
    std::vector<UndoRedo*> undo;
    std::vector<UndoRedo*> redo;
    std::vector<Word*> words;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

ViewState StateOf(const CEngineView& view)
{
    return {{view.m_undoStack.begin(), view.m_undoStack.end()},
            {view.m_redoStack.begin(), view.m_redoStack.end()},
            {view.m_words.begin(), view.m_words.end()}};
}

// Fails the 0th, 1st, 2nd ... allocation of action until it runs through;
// after every failure the view must be exactly as before. Returns how many
// failures were tried.
int FailEachAllocationOf(CEngineView& view, const std::function<void()>& action)
{
    WordArena::SetAllocationGate(&NextArenaAllocationSucceeds);
    for (int failAt = 0;; ++failAt) {
        const ViewState before = StateOf(view);
        g_allocationsBeforeFailure = failAt;
        bool failed = false;
        try {
            action();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        g_allocationsBeforeFailure = -1;
        if (!failed) {
            WordArena::SetAllocationGate(nullptr);
            return failAt;
        }
        EXPECT_EQ(StateOf(view), before) << "allocation " << failAt;
    }
}

TEST(SnapshotOutOfMemory, StacksAndWordsStayAsTheyWere)
{
    if (!KV_OWN_OPERATOR_NEW)
        GTEST_SKIP() << "the sanitizer owns operator new";
    CMyDoc doc;
    DocumentFakeView view(doc);
    view.OnInitialUpdate(doc);
    for (int k = 0; k < 3; ++k) {
        AddWord(view.m_words, 3, 10.0f * static_cast<float>(k));
        view.PushUndoSnapshot();
    }
    view.OnUndo(); // something on the redo stack for the push to drop
    // Every word changed in place, as an edit leaves them: the push must copy
    // them all, and undo and redo must then copy them back.
    for (Word* word : view.m_words)
        word->m_letters[0]->m_x += 0.5f;

    EXPECT_GT(FailEachAllocationOf(view, [&] { view.PushUndoSnapshot(); }), 5);
    EXPECT_GT(g_arenaFailures, 0) << "the snapshot's words come from the arena";
    EXPECT_GT(FailEachAllocationOf(view, [&] { view.OnUndo(); }), 5);
    EXPECT_GT(FailEachAllocationOf(view, [&] { view.OnRedo(); }), 5);
    EXPECT_EQ(LetterXs(view.m_words), LetterXs(view.m_undoStack[view.m_undoStack.GetUpperBound()]->m_words));
}

} // namespace
