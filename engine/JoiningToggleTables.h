#pragma once
// The glyph tables of ToggleJoiningWithNext: a letter's kashida form when its
// join with the next letter is made, and its plain form when it is undone.
#include <span>

// Glyphs first..last (a letter without a join) take kashidaForm.
struct JoinMadeRow {
    int first;
    int last;
    int kashidaForm;
};

// Glyphs first..last (a letter with a join) take the plain form that fits the
// follower: before an upright stroke or before a tooth.
struct JoinUndoneRow {
    int first;
    int last;
    int beforeUpright;
    int beforeTooth;
};

std::span<const JoinMadeRow> JoinMadeRows();
std::span<const JoinUndoneRow> JoinUndoneRows();

// Follower codes that count as upright strokes; every other code is a tooth.
std::span<const int> UprightFollowerCodes();
